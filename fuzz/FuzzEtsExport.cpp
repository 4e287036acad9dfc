// ETS group address exports: format detection, the CSV variants and the XML form,
// then the plan into an empty KNX table, on any bytes.

#include "import/EtsExport.h"
#include "import/EtsPlan.h"
#include "import/GroupAddressValue.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MessageTable messages;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    EtsExport read;
    try {
        read = readEtsExport(decodeImportBytes(bytes, QStringLiteral("f"), messages), QStringLiteral("f"), messages);
    } catch (const GatewrightError &) {
        return 0;
    }
    for (const EtsGroupAddress &a : read.addresses) {
        if (groupAddressValue(a.address) != a.value)
            std::abort();
    }
    // Every address fits into an empty table as a new row of its own.
    const Table knx(Knx::Layout);
    const QList<EtsGroupAddress> chosen = read.addresses.mid(0, Knx::Rows);
    const EtsPlan plan =
        planEtsImport(chosen, knx, std::vector<bool>(Knx::MemoryBytes, false), EtsPlanOptions{}, messages);
    if (plan.newRows != chosen.size() || plan.rows.size() != size_t(chosen.size()))
        std::abort();
    return 0;
}
