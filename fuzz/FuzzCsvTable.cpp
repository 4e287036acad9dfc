// CSV import of a table: decoding, separator detection, the CSV reader and the
// import plan, on any bytes. What imports exports again and imports to the same cells.

#include "import/CsvTable.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"

#include <QByteArray>
#include <cstdlib>

namespace {

Table imported(const QByteArray &bytes, const MessageTable &messages)
{
    Table table(Knx::Layout);
    const TableCsvImport plan =
        planTableCsvImport(table, decodeImportBytes(bytes, QStringLiteral("f"), messages), CsvImportMode::Replace, messages);
    applyCellChanges(table, plan.changes);
    return table;
}

bool sameRowsInUse(const Table &a, const Table &b)
{
    const int end = endRow(a);
    if (endRow(b) != end)
        return false;
    for (int row = 1; row < end; ++row) {
        if (!std::ranges::equal(a.row(row), b.row(row)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MessageTable messages;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Table first(Knx::Layout);
    try {
        first = imported(bytes, messages);
    } catch (const GatewrightError &) {
        return 0; // refused with a reason: nothing else to check
    }
    if (!sameRowsInUse(first, imported(exportTableCsv(first, QLatin1Char(';')), messages)))
        std::abort();
    return 0;
}
