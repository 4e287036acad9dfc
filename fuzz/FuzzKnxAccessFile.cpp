// KNX_SetAccess.xml: the loader and the dialog's validation, first failure and all.

#include "FuzzFiles.h"

#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MessageTable messages;
    Table table(Knx::Layout);
    try {
        Load_KNX_Access(table, fuzzFile("KNX_SetAccess.xml", data, size));
    } catch (const GatewrightError &) {
        // the rows loaded so far stay and are validated as the dialog would
    }
    const QList<RowFailure> all = knxFailures(table, FailuresWanted::All);
    if (Controllo_dati(table, messages).isEmpty() != all.isEmpty())
        std::abort();
    return 0;
}
