/*
 * Presents a core table as a Qt table model with an extra leading number column, and turns each
 * edit made through it into one undo step. Cell edits from setData, setCells and pasteRows write
 * the table at once, keep the old and new text of each cell that really changed, and pass both
 * lists to push. push signals the views and puts a TableCommand on the optional undo stack. Row
 * operations go through rowStep, which snapshots the rows from the first one touched to the end
 * and diffs them afterwards into the same lists. Undo and redo come back through applyStep with
 * the same signals.
 */
#include "tables/AccessTableModel.h"

#include "shell/MessageTable.h"
#include "shell/MessagesGrid.h"
#include "tables/TableCommand.h"
#include "ui/Look.h"
#include "tables/YesRules.h"

#include <QUndoStack>
#include <algorithm>

namespace {

const QString Checked = QStringLiteral("Y");
const QString Unchecked = QStringLiteral("N");

} // namespace

AccessTableModel::AccessTableModel(Table &table, const MessageTable &messages,
                                   std::span<const GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_messages(messages), m_columns(columns),
      m_numbers(size_t(table.rowCount())), m_items(columns.size(), nullptr)
{
    // The span needs one look per table column plus one for the number column at grid column 0, so
    // a table of 5 columns takes 6 GridColumns.
    Q_ASSERT(int(columns.size()) == table.columnCount() + 1);
    for (int row = 1; row <= table.rowCount(); ++row)
        m_numbers[size_t(row - 1)] = row;
    // Only drop-down columns get an item list, parented to the model so Qt deletes it with the
    // model; every other slot, slot 0 included, stays nullptr.
    for (int col = 1; col <= table.columnCount(); ++col) {
        const ColumnKind kind = table.column(col).kind;
        if (kind == ColumnKind::DropDown || kind == ColumnKind::EditableDropDown)
            m_items[size_t(col)] = new QStringListModel(table.column(col).items, this);
    }
}

int AccessTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int AccessTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount() + 1;
}

ColumnKind AccessTableModel::kind(int gridColumn) const
{
    return gridColumn == 0 ? ColumnKind::Text : m_table.column(gridColumn).kind;
}

QStringListModel *AccessTableModel::items(int gridColumn) const
{
    return m_items[size_t(gridColumn)];
}

void AccessTableModel::setItems(int gridColumn, const QStringList &items)
{
    m_items[size_t(gridColumn)]->setStringList(items);
}

QVariant AccessTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row() + 1;
    const int col = index.column();
    // Every column answers the background role, the number column too; an invalid colour in its
    // GridColumn falls back to the common background.
    if (role == Qt::BackgroundRole) {
        const QColor &c = m_columns[size_t(col)].background;
        return c.isValid() ? c : Look::Background;
    }
    if (col == 0) {
        const int number = m_numbers[size_t(row - 1)];
        if (role == Qt::DisplayRole && number > 0)
            return QString::number(number);
        return {};
    }
    // A check-box column shows no text, only a centred box whose state checkedInGrid derives from
    // the stored text.
    if (kind(col) == ColumnKind::CheckBox) {
        if (role == Qt::CheckStateRole)
            return checkedInGrid(m_table.cell(row, col)) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_table.cell(row, col);
    return {};
}

bool AccessTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !(flags(index) & Qt::ItemIsEnabled))
        return false;
    const int row = index.row() + 1;
    const int col = index.column();
    if (col == 0)
        return false;
    // Each kind takes its own role: a check box only a check state, stored as Y or N, and any
    // other column only edit text; any other pairing is refused.
    const bool check = kind(col) == ColumnKind::CheckBox;
    QString text;
    if (check && role == Qt::CheckStateRole)
        text = value.value<Qt::CheckState>() == Qt::Checked ? Checked : Unchecked;
    else if (!check && role == Qt::EditRole)
        text = value.toString();
    else
        return false;
    // One cell goes through setCells like a bulk change, so it is one undo step with the cell-edit
    // text; true comes back even when the text was unchanged and setCells skipped it.
    const CellChange change{row, col, text};
    setCells({&change, 1}, m_messages[Msg::EditCell]);
    return true;
}

void AccessTableModel::setCells(std::span<const CellChange> changes, const QString &undoText)
{
    std::vector<CellChange> before;
    std::vector<CellChange> after;
    before.reserve(changes.size());
    after.reserve(changes.size());
    // The table is written as the loop goes, and each old text is copied into before ahead of
    // setCell, which overwrites the cell old refers to. A cell listed twice, A then B over an old
    // text O, gives before O then A.
    for (const CellChange &c : changes) {
        Q_ASSERT(c.row >= 1 && c.row <= m_table.rowCount() && c.column >= 1 && c.column <= m_table.columnCount());
        const QString &old = m_table.cell(c.row, c.column);
        if (old == c.text)
            continue;
        before.push_back({c.row, c.column, old});
        after.push_back(c);
        m_table.setCell(c.row, c.column, c.text);
    }
    if (after.empty())
        return;
    push(std::move(before), std::move(after), true, undoText);
}

void AccessTableModel::push(std::vector<CellChange> before, std::vector<CellChange> after, bool cellStep,
                            const QString &text)
{
    // The views hear of the change as it is made; the first redo is empty.
    emitChanged(after, cellStep);
    if (m_undo) {
        m_undo->push(new TableCommand(*this, cellStep ? TableCommand::Kind::Cells : TableCommand::Kind::Rows,
                                      std::move(before), std::move(after), text));
    }
}

void AccessTableModel::applyStep(std::span<const CellChange> changes, bool reverse, bool cellStep)
{
    // Undo writes the before list back to front, so a cell changed twice in one step ends with its
    // earliest old text (O in the A-then-B case); redo writes the after list in its own order.
    if (reverse) {
        for (auto c = changes.rbegin(); c != changes.rend(); ++c)
            m_table.setCell(c->row, c->column, c->text);
    } else {
        for (const CellChange &c : changes)
            m_table.setCell(c.row, c.column, c.text);
    }
    emitChanged(changes, cellStep);
}

void AccessTableModel::emitChanged(std::span<const CellChange> changes, bool cellStep)
{
    if (changes.empty())
        return;
    // The bounds start inverted so the first change sets them. Changes at (3,2) and (7,5) give
    // rows 3..7 and columns 2..5, and dataChanged covers grid rows 2..6, columns 2..5, a rectangle
    // that may hold unchanged cells.
    int top = m_table.rowCount(), bottom = 1, left = m_table.columnCount(), right = 1;
    std::vector<int> checkRows(size_t(m_table.columnCount()) + 1, 0); // first changed row per check column
    for (const CellChange &c : changes) {
        top = std::min(top, c.row);
        bottom = std::max(bottom, c.row);
        left = std::min(left, c.column);
        right = std::max(right, c.column);
        // Only cell steps fill checkRows, and each check-box column keeps its smallest changed
        // row, so at most one signal per column goes out below.
        int &first = checkRows[size_t(c.column)];
        if (cellStep && kind(c.column) == ColumnKind::CheckBox && (first == 0 || c.row < first))
            first = c.row;
    }
    emit dataChanged(index(top - 1, left), index(bottom - 1, right));
    emit stepApplied(top, left, bottom, right);
    for (int col = 1; col <= m_table.columnCount(); ++col) {
        if (checkRows[size_t(col)] > 0)
            emit checkBoxChanged(checkRows[size_t(col)], col);
    }
}

template<typename Operation>
void AccessTableModel::rowStep(int first, const QString &undoText, Operation operation)
{
    // The rows from the first one touched to the end, as they were.
    const int last = m_table.rowCount();
    // The snapshot is flat, columns texts per row, and the diff below walks it in the same
    // row-major order, so row() must yield exactly columns cells for was to stay aligned.
    const int columns = m_table.columnCount();
    std::vector<QString> old;
    old.reserve(size_t(last - first + 1) * size_t(columns));
    for (int row = first; row <= last; ++row)
        std::ranges::copy(m_table.row(row), std::back_inserter(old));
    // Rows above first are not compared, so first must be the smallest row the operation can
    // affect.
    operation();
    std::vector<CellChange> before;
    std::vector<CellChange> after;
    auto was = old.begin();
    for (int row = first; row <= last; ++row) {
        for (int col = 1; col <= columns; ++col, ++was) {
            const QString &now = m_table.cell(row, col);
            if (now == *was)
                continue;
            before.push_back({row, col, std::move(*was)});
            after.push_back({row, col, now});
        }
    }
    if (!after.empty())
        push(std::move(before), std::move(after), false, undoText);
}

void AccessTableModel::insertEmptyRows(std::vector<int> rows)
{
    if (rows.empty())
        return;
    // From the bottom up, so each insertion leaves the rows above it in place.
    std::ranges::sort(rows, std::greater<>());
    // After the descending sort the last entry is the smallest row, where the snapshot starts.
    // Rows {2, 5} insert at 5 first, then at 2, so the first insertion still lands where row 5 was
    // numbered before the call.
    rowStep(rows.back(), m_messages[Msg::InsertRows], [&] {
        for (int row : rows)
            Insert_Row(m_table, row);
    });
}

void AccessTableModel::deleteRows(std::vector<int> rows)
{
    if (rows.empty())
        return;
    std::ranges::sort(rows, std::greater<>());
    // unique drops only adjacent copies, which the sort provides; a repeated row would otherwise
    // delete whatever moved up into its place. {4, 2, 4} becomes {4, 2}.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rowStep(rows.back(), m_messages[Msg::DeleteRows], [&] {
        for (int row : rows)
            Delete_Row(m_table, row);
    });
}

int AccessTableModel::pasteRows(int row, const std::vector<QStringList> &rows)
{
    // fit counts the pasted rows that land in the table: pasting 5 rows at row 8 of 10 gives
    // clamp(3, 0, 5) = 3 and returns 2. A start past the end gives 0.
    const int fit = std::clamp(m_table.rowCount() - row + 1, 0, int(rows.size()));
    std::vector<CellChange> changes;
    changes.reserve(size_t(fit) * size_t(m_table.columnCount()));
    for (int k = 0; k < fit; ++k) {
        const QStringList &cells = rows[size_t(k)];
        for (int col = 1; col <= std::min(m_table.columnCount(), int(cells.size())); ++col)
            changes.push_back({row + k, col, cells[col - 1]});
    }
    setCells(changes, m_messages[Msg::PasteRows]);
    return int(rows.size()) - fit;
}

QStringList AccessTableModel::rowCells(int row) const
{
    QStringList cells;
    Copy_Row(m_table, row, cells);
    return cells;
}

Qt::ItemFlags AccessTableModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        return base;
    // A check box is checkable but not editable, so no text editor opens on it; the number column
    // is selectable only.
    if (kind(index.column()) == ColumnKind::CheckBox)
        return base | Qt::ItemIsUserCheckable;
    return base | Qt::ItemIsEditable;
}

QVariant AccessTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < rowCount() ? QVariant(section + 1) : QVariant();
    if (section >= columnCount())
        return {};
    return m_messages[m_columns[size_t(section)].header];
}

void AccessTableModel::setRowNumbers(std::vector<int> numbers)
{
    Q_ASSERT(numbers.size() == m_numbers.size());
    m_numbers = std::move(numbers);
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
}

void AccessTableModel::rowsChanged(int first, int last)
{
    if (first > last)
        return;
    emit dataChanged(index(first - 1, 0), index(last - 1, columnCount() - 1));
}

void AccessTableModel::headersChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
