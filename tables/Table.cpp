#include "tables/Table.h"

#include "platform/Text.h"
#include "shell/Msg.h"

#include <algorithm>

namespace {

// Check-box cells share one string each instead of holding a buffer of their own.
const QString Checked = QStringLiteral("Y");
const QString Unchecked = QStringLiteral("N");

void clearKeepingBuffer(QString &cell)
{
    if (cell.isDetached())
        cell.resize(0);
    else
        cell = QString();
}

QString sharedText(const Table &table, int row, int col, QLatin1StringView text)
{
    // Columns such as poll time, length or port repeat from row to row, and a
    // drop-down holds one of its items: such a value shares that text, so loading
    // into new cells allocates only for the texts that differ.
    if (row > 1 && table.cell(row - 1, col) == text)
        return table.cell(row - 1, col);
    for (const QString &item : table.column(col).items) {
        if (item == text)
            return item;
    }
    return text;
}

} // namespace

Table::Table(const TableLayout &layout)
    : m_layout(&layout), m_cells(size_t(layout.rows) * layout.columns.size())
{
    reset();
}

void Table::reset()
{
    resetRows(1);
}

void Table::resetRows(int first)
{
    for (int r = first; r <= rowCount(); ++r) {
        for (QString &cell : row(r))
            clearKeepingBuffer(cell);
        setCell(r, 1, Checked);
    }
}

void Table::setCellUtf8(int row, int col, const char *utf8)
{
    QString &cell = m_cells[index(row, col)];
    qsizetype length = 0;
    unsigned char bits = 0; // every byte or-ed: below 0x80 for ASCII text
    for (; utf8[length]; ++length)
        bits |= static_cast<unsigned char>(utf8[length]);
    if (length == 1 && (utf8[0] == 'Y' || utf8[0] == 'N')) {
        cell = utf8[0] == 'Y' ? Checked : Unchecked;
    } else if (bits >= 0x80) {
        cell = QString::fromUtf8(utf8, length);
    } else if (cell == QLatin1StringView(utf8, length)) {
        return; // a file loaded again into the table that holds it: nothing to write
    } else if (cell.isDetached() && length <= cell.capacity()) {
        cell.resize(length);
        QChar *out = cell.data();
        for (qsizetype i = 0; i < length; ++i)
            out[i] = QLatin1Char(utf8[i]);
    } else {
        cell = sharedText(*this, row, col, QLatin1StringView(utf8, length));
    }
}

void Insert_Row(Table &table, int row)
{
    const int last = table.rowCount();
    for (int k = last - 1; k >= row; --k)
        std::ranges::move(table.row(k), table.row(k + 1).begin());
    std::ranges::fill(table.row(row), QString());
}

void Delete_Row(Table &table, int row)
{
    const int last = table.rowCount();
    for (int k = row; k < last; ++k)
        std::ranges::move(table.row(k + 1), table.row(k).begin());
    std::ranges::fill(table.row(last), QString());
}

void Copy_Row(const Table &table, int row, QStringList &Row_Clipboard)
{
    Row_Clipboard.clear();
    for (const QString &cell : table.row(row))
        Row_Clipboard.append(cell);
}

bool rowInUse(const Table &table, int row)
{
    for (int col = 1; col <= table.columnCount(); ++col) {
        if (table.column(col).kind != ColumnKind::CheckBox && !strip(table.cell(row, col)).isEmpty())
            return true;
    }
    return false;
}

int pasteRowError(const Table &table, bool copied, const QStringList &Row_Clipboard)
{
    if (!copied || Row_Clipboard.isEmpty())
        return Msg::NothingCopied;
    return Row_Clipboard.size() % table.columnCount() == 0 ? 0 : Msg::CopiedNotWholeRows;
}

bool pasteOverwrites(const Table &table, int row, int count)
{
    for (int k = row; k < row + count && k <= table.rowCount(); ++k) {
        if (rowInUse(table, k))
            return true;
    }
    return false;
}

int endRow(const Table &table)
{
    const int key = table.layout().keyColumn;
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (strip(table.cell(row, key)).isEmpty())
            return row;
    }
    return table.rowCount() + 1;
}

TableEnd rowsBelowEndWithData(const Table &table)
{
    const int end = endRow(table);
    int count = 0;
    for (int row = end + 1; row <= table.rowCount(); ++row) {
        if (rowInUse(table, row))
            ++count;
    }
    return {end, count};
}
