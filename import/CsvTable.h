#pragma once

#include "import/ImportText.h"
#include "tables/CellChange.h"

#include <QByteArray>
#include <QChar>
#include <vector>

class MessageTable;
class Table;

// A table as CSV: a header line of the file's attribute names in table order, then
// one line per row in use (rows before endRow), every cell exactly as stored.

// UTF-8 with a byte-order mark, CR LF line ends, fields quoted where needed.
QByteArray exportTableCsv(const Table &table, QChar separator);

enum class CsvImportMode { Replace, Append };

// What importing a CSV file into a table changes.
struct TableCsvImport
{
    std::vector<CellChange> changes; // only cells whose text changes
    ImportWarnings warnings;
    int firstRow = 1; // the table row of the file's first row
    int rowCount = 0; // rows the file holds
};

// Plans the import of CSV text (separator detected) into the table. The header
// names the columns in any order, by attribute name or by the grid's English
// header, without regard to case. A column the file lacks takes the file loader's
// default for a missing attribute. Replace puts the file's rows from row 1 on and
// empties every row after them; Append puts them from endRow on. Unknown columns,
// a check-box or drop-down cell that is not one of its items and an empty key are
// warnings. Throws GatewrightError (naming the line) for text that is not CSV, no
// header, a column named twice, a missing column without default, a line with
// another number of fields than the header, or more rows than fit.
TableCsvImport planTableCsvImport(const Table &table, const QString &text, CsvImportMode mode,
                                  const MessageTable &messages);
