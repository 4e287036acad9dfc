#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// The core of an access table, as its grid shows it:
//  - rows 1..rowCount() are the data rows (grid row 0 is the header);
//  - columns 1..columnCount() hold the row's cells (grid column 0 is the row
//    number, which is neither stored here nor written to the file);
//  - every cell is a text exactly as typed; a check-box cell holds "Y", "N" or "".
// Cells live in one contiguous array; reading one returns a reference (no copy).

enum class ColumnKind { Text, CheckBox, DropDown, EditableDropDown };

struct Column
{
    const char *attribute;   // the row element's attribute in the file
    ColumnKind kind;
    const char *loadDefault; // value when the attribute is absent; nullptr: absence ends loading
    QStringList items;        // fixed drop-down items; empty for Position, which the dialog fills
};

// The fixed shape of one table; the instances are the tables' own definitions.
struct TableLayout
{
    std::span<const Column> columns; // grid columns 1..n, in file order
    int rows;                        // number of data rows
    int keyColumn;                  // the first row whose key, stripped, is empty ends the table
};

class Table
{
public:
    explicit Table(const TableLayout &layout);

    const TableLayout &layout() const { return *m_layout; }
    int rowCount() const { return m_layout->rows; }
    int columnCount() const { return int(m_layout->columns.size()); }
    // col 1..columnCount()
    const Column &column(int col) const { return m_layout->columns[size_t(col - 1)]; }

    // row 1..rowCount(), col 1..columnCount()
    const QString &cell(int row, int col) const { return m_cells[index(row, col)]; }
    void setCell(int row, int col, const QString &text) { m_cells[index(row, col)] = text; }
    // Sets a cell from UTF-8 text (a file's attribute value). The cell's own buffer is
    // reused when it can hold the text, so loading a file again into the same table
    // allocates nothing for most cells.
    void setCellUtf8(int row, int col, const char *utf8);

    // The cells 1..columnCount() of a row.
    std::span<QString> row(int row) { return {m_cells.data() + index(row, 1), size_t(columnCount())}; }
    std::span<const QString> row(int row) const
    {
        return {m_cells.data() + index(row, 1), size_t(columnCount())};
    }

    // Every row as after a load of a missing file: column 1 (Enable in every table)
    // "Y", all other cells empty (keeping their buffers for the next load).
    void reset();
    // Rows first..rowCount() as Reset leaves them.
    void resetRows(int first);

private:
    size_t index(int row, int col) const { return size_t(row - 1) * size_t(columnCount()) + size_t(col - 1); }

    const TableLayout *m_layout;
    std::vector<QString> m_cells;
};

// Row operations of both table dialogs.

// Moves rows row..rowCount()-1 down by one and empties the given row; the last
// row's content is lost.
void Insert_Row(Table &table, int row);

// Moves the rows below the given one up by one and empties the last row.
void Delete_Row(Table &table, int row);

// Row_Clipboard := the row's cells in column order. Several copied rows follow
// one another in Row_Clipboard.
void Copy_Row(const Table &table, int row, QStringList &Row_Clipboard);

// Why the copied cells cannot be pasted as whole rows: Msg::NothingCopied, or
// Msg::CopiedNotWholeRows when they are not whole rows of this table; 0 when they can.
int pasteRowError(const Table &table, bool copied, const QStringList &Row_Clipboard);

// True when one of count rows from row on (those a paste overwrites) is in use:
// the dialog asks Msg::RowAlreadyUsedAsk first.
bool pasteOverwrites(const Table &table, int row, int count);

// True when a cell that is not a check box holds something after stripping.
bool rowInUse(const Table &table, int row);

// The end of the table: the first row whose key cell, stripped, is empty
// (rowCount() + 1 when there is none). Validation and saving stop there.
int endRow(const Table &table);

// Rows after the end that still hold data (rowInUse): saving would drop them,
// so the dialogs ask before saving.
struct TableEnd
{
    int endRow;
    int rowsWithDataBelow;
};
TableEnd rowsBelowEndWithData(const Table &table);
