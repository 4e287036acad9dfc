/*
 * Writes a table as CSV and plans a CSV import into it, leaving the table unchanged because it is
 * only read. planTableCsvImport parses the text, maps each header field to a table column through
 * mapHeader, and checks that every column without a load default is present and that the rows fit.
 * It then turns each data line into CellChange entries through addChange. Problems that do not
 * stop the import are collected as warnings beside the changes.
 */
#include "import/CsvTable.h"

#include "import/CsvReader.h"
#include "import/TableHeaders.h"
#include "platform/GatewrightError.h"
#include "platform/Text.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"
#include "tables/Table.h"

namespace {

// The table column each header field names (0: none), warning about unknown names.
std::vector<int> mapHeader(const Table &table, const CsvRecord &header, const MessageTable &messages,
                           ImportWarnings &warnings)
{
    static const MessageTable english; // built-in texts: the grid's English headers
    // headerMessages is indexed from 0, so column col uses entry col - 1.
    const std::span<const int> headerMessages = gridHeaderMessages(table.layout());
    std::vector<int> columns;
    for (qsizetype f = 0; f < header.fields.size(); ++f) {
        const QString name = strip(header.fields[f]);
        int found = 0;
        // A field matches the attribute name or the English grid header, ignoring ASCII case; the
        // first matching column wins.
        for (int col = 1; col <= table.columnCount() && !found; ++col) {
            if (equalIgnoringAsciiCase(name, QLatin1StringView(table.column(col).attribute))
                || equalIgnoringAsciiCase(name, english[headerMessages[size_t(col - 1)]]))
                found = col;
        }
        // Only a known column can be named twice; unknown fields map to 0 and may repeat.
        if (found && std::ranges::find(columns, found) != columns.end()) {
            throw GatewrightError(
                messages[Msg::CsvDuplicateColumn].arg(header.line).arg(f + 1).arg(header.fields[f]));
        }
        if (!found)
            warnings.append({header.line, messages[Msg::CsvUnknownColumn].arg(header.line).arg(f + 1).arg(header.fields[f])});
        // Unknown fields push 0 as well, so index f of the result stays the header's field f.
        columns.push_back(found);
    }
    return columns;
}

bool isItem(const Column &column, const QString &text)
{
    if (text.isEmpty())
        return true; // an untouched cell
    if (column.kind == ColumnKind::CheckBox)
        return text == QLatin1String("Y") || text == QLatin1String("N");
    // A drop-down without items is the Position column, which the dialog fills.
    return column.kind != ColumnKind::DropDown || column.items.isEmpty() || column.items.contains(text);
}

void addChange(const Table &table, int row, int col, const QString &text, std::vector<CellChange> &changes)
{
    // A cell whose text already matches produces no change, so the result lists real differences
    // only.
    if (table.cell(row, col) != text)
        changes.push_back({row, col, text});
}

} // namespace

QByteArray exportTableCsv(const Table &table, QChar separator)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    for (int col = 1; col <= table.columnCount(); ++col) {
        if (col > 1)
            text += separator;
        text += QLatin1StringView(table.column(col).attribute);
    }
    text += lineEnd;
    // Rows 1 to endRow - 1 are written; rows from endRow on are left out.
    const int end = endRow(table);
    for (int row = 1; row < end; ++row) {
        for (int col = 1; col <= table.columnCount(); ++col) {
            if (col > 1)
                text += separator;
            text += csvField(table.cell(row, col), separator);
        }
        text += lineEnd;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

TableCsvImport planTableCsvImport(const Table &table, const QString &text, CsvImportMode mode,
                                  const MessageTable &messages)
{
    const QList<CsvRecord> records = parseCsv(text, detectCsvSeparator(text), messages);
    if (records.isEmpty())
        throw GatewrightError(messages[Msg::CsvNoHeader]);
    TableCsvImport result;
    const std::vector<int> fileColumns = mapHeader(table, records.first(), messages, result.warnings);

    // Where each table column comes from: a field of the line, or the loader's default.
    std::vector<qsizetype> fieldOf(size_t(table.columnCount()) + 1, -1);
    for (size_t f = 0; f < fileColumns.size(); ++f) {
        if (fileColumns[f])
            fieldOf[size_t(fileColumns[f])] = qsizetype(f);
    }
    for (int col = 1; col <= table.columnCount(); ++col) {
        // A column the file lacks is allowed only when the layout gives a non-null default for a
        // missing attribute.
        if (fieldOf[size_t(col)] < 0 && !table.column(col).loadDefault)
            throw GatewrightError(messages[Msg::CsvMissingColumn].arg(QLatin1StringView(table.column(col).attribute)));
    }

    // The first record is the header, so a file with only a header plans no rows.
    result.rowCount = int(records.size()) - 1;
    result.firstRow = mode == CsvImportMode::Replace ? 1 : endRow(table);
    // Example: 100 table rows and Append with endRow 91 give room for 10, and an 11-row file
    // throws.
    const int room = table.rowCount() - result.firstRow + 1;
    if (result.rowCount > room)
        throw GatewrightError(messages[Msg::CsvNoRoom].arg(result.rowCount).arg(room));

    const int key = table.layout().keyColumn;
    for (int k = 0; k < result.rowCount; ++k) {
        const CsvRecord &record = records[k + 1];
        // Every data line must carry exactly as many fields as the header, unknown columns
        // included.
        if (record.fields.size() != qsizetype(fileColumns.size())) {
            throw GatewrightError(
                messages[Msg::CsvFieldCount].arg(record.line).arg(record.fields.size()).arg(fileColumns.size()));
        }
        const int row = result.firstRow + k;
        for (int col = 1; col <= table.columnCount(); ++col) {
            const Column &column = table.column(col);
            const qsizetype f = fieldOf[size_t(col)];
            // A column absent from the file takes the loader's default text on every line.
            const QString cell = f >= 0 ? record.fields[f] : QString::fromLatin1(column.loadDefault);
            // An unlisted value only warns; the cell is still written as given.
            if (!isItem(column, cell)) {
                result.warnings.append({record.line, messages[Msg::CsvNotAnItem].arg(record.line).arg(
                                                         QLatin1StringView(column.attribute), cell)});
            }
            addChange(table, row, col, cell, result.changes);
        }
        // When the key column is absent from the file, fieldOf[key] is -1, value(-1) yields an
        // empty string, and every line gets this warning.
        if (strip(record.fields.value(fieldOf[size_t(key)])).isEmpty()) {
            result.warnings.append({record.line, messages[Msg::CsvEmptyKey].arg(record.line).arg(
                                                     QLatin1StringView(table.column(key).attribute))});
        }
    }
    if (mode == CsvImportMode::Replace) {
        // Replace resets every row after the imported ones: column 1 to "Y", every other column
        // empty.
        for (int row = result.rowCount + 1; row <= table.rowCount(); ++row) {
            for (int col = 1; col <= table.columnCount(); ++col)
                addChange(table, row, col, col == 1 ? QStringLiteral("Y") : QString(), result.changes);
        }
    }
    return result;
}
