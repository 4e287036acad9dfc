/*
 * Turns the grid's keys, context menu and row buttons into edits of the table model, all recorded
 * on one undo stack owned here. Cell edits are first gathered as (table row, column, text)
 * triples, table rows being grid rows plus one, and go through store, which checks each text
 * against its column's rules and hands the accepted ones to the model as one named undo step. Row
 * edits call the model's row functions directly, after any question. Menu entries have no text
 * until setTexts runs.
 */
#include "tables/GridActions.h"

#include "platform/Prompter.h"
#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/GridDelegate.h"

#include "tables/CellText.h"
#include "tables/FillDown.h"
#include "tables/TabularText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QStringListModel>
#include <QUndoStack>
#include <algorithm>
#include <tuple>

namespace {

// The bounding rectangle of the selection (grid rows 0-based, grid columns),
// without the number column; the current cell when nothing is selected.
struct Area
{
    int top, left, bottom, right;
};

// Starts from the current cell, its column raised to 1 so the number column never counts. The
// first selected cell outside the number column replaces that start, and each later one widens the
// bounds. Example: cells (2,3) and (4,1) selected give top 2, left 1, bottom 4, right 3, a 3×3
// rectangle even though most cells inside it are unselected.
Area selectedArea(const AccessGrid *grid)
{
    const QModelIndex current = grid->currentIndex();
    Area a{current.row(), std::max(1, current.column()), current.row(), std::max(1, current.column())};
    const QModelIndexList cells = grid->selectionModel()->selectedIndexes();
    bool first = true;
    for (const QModelIndex &cell : cells) {
        if (cell.column() == 0)
            continue;
        if (first) {
            a = {cell.row(), cell.column(), cell.row(), cell.column()};
            first = false;
        }
        a.top = std::min(a.top, cell.row());
        a.bottom = std::max(a.bottom, cell.row());
        a.left = std::min(a.left, cell.column());
        a.right = std::max(a.right, cell.column());
    }
    return a;
}

// True when every cell of each selected row is selected (rows chosen by the number column).
bool wholeRowsSelected(const AccessGrid *grid)
{
    // selectedRows lists rows with every column selected; the count check then rejects a selection
    // that also holds stray cells. Example: two full rows of a 5-column model are 10 indexes; one
    // more cell elsewhere makes 11, and the answer is false.
    const QItemSelectionModel *selection = grid->selectionModel();
    const QModelIndexList rows = selection->selectedRows();
    return !rows.isEmpty() && rows.size() * grid->model()->columnCount() == selection->selectedIndexes().size();
}

} // namespace

GridActions::GridActions(const MessageTable &messages, Prompter &prompter, QObject *parent)
    : QObject(parent), m_messages(messages), m_prompter(prompter), m_undo(new QUndoStack(this))
{
}

void GridActions::attach(AccessGrid *grid, const std::vector<QPushButton *> &rowButtons)
{
    grid->accessModel()->setUndoStack(m_undo);

    // Keys act while the grid has the focus; an open editor keeps its own.
    const auto add = [&](int message, const QKeySequence &key, auto slot) {
        auto *action = new QAction(grid);
        action->setShortcut(key);
        // WidgetShortcut keeps each key to its own grid, so several attached grids in one window
        // don't claim the same key.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        grid->addAction(action);
        // Message 0 marks undo and redo, whose texts setTexts builds from the stack instead.
        if (message)
            m_texts.emplace_back(action, message);
        return action;
    };
    const auto separator = [&] {
        auto *line = new QAction(grid);
        line->setSeparator(true);
        grid->addAction(line);
    };
    QAction *undo = add(0, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { m_undo->undo(); });
    QAction *redo = add(0, QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { m_undo->redo(); });
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_undoActions.push_back(undo);
    m_redoActions.push_back(redo);
    // The stack signals only when canUndo or canRedo changes, so both start disabled to match an
    // empty stack.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(m_undo, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_undo, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    // Every push, undo or redo moves the index, so the entries then name the next step to undo and
    // redo.
    connect(m_undo, &QUndoStack::indexChanged, this, &GridActions::setTexts);
    separator();
    add(Msg::Cut, QKeySequence(Qt::CTRL | Qt::Key_X), [this, grid] { cut(grid); });
    add(Msg::Copy, QKeySequence(Qt::CTRL | Qt::Key_C), [this, grid] { copy(grid); });
    add(Msg::Paste, QKeySequence(Qt::CTRL | Qt::Key_V), [this, grid] { paste(grid); });
    add(Msg::Clear, QKeySequence(Qt::Key_Delete), [this, grid] { clear(grid); })
        ->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    add(Msg::FillDown, QKeySequence(Qt::CTRL | Qt::Key_D), [this, grid] { fillDown(grid); });
    separator();
    const int rowTexts[] = {Msg::InsertRows, Msg::DeleteRows, Msg::CopyRows, Msg::PasteRows};
    // Each entry clicks its button, so the dialog's own row handling runs exactly as from the
    // button.
    for (size_t i = 0; i < rowButtons.size() && i < std::size(rowTexts); ++i) {
        QPushButton *button = rowButtons[i];
        add(rowTexts[i], QKeySequence(), [button] { button->click(); });
    }
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Shown once the editor has closed, not from inside its commit.
    connect(grid->delegate(), &GridDelegate::textRefused, this,
            [this](const QString &text) { m_prompter.error(m_messages[Msg::NotAnItem].arg(text)); },
            Qt::QueuedConnection);
}

void GridActions::setTexts()
{
    for (const auto &[action, message] : m_texts)
        action->setText(m_messages[message]);
    // With nothing to undo, undoText is empty; trimmed() then removes the trailing space.
    const QString undo = m_messages[Msg::Undo] + u' ' + m_undo->undoText();
    const QString redo = m_messages[Msg::Redo] + u' ' + m_undo->redoText();
    for (QAction *action : m_undoActions)
        action->setText(undo.trimmed());
    for (QAction *action : m_redoActions)
        action->setText(redo.trimmed());
}

void GridActions::copy(AccessGrid *grid)
{
    const Area a = selectedArea(grid);
    const AccessTableModel *model = grid->accessModel();
    const Table &table = model->table();
    std::vector<QStringList> rows;
    rows.reserve(size_t(a.bottom - a.top + 1));
    // Table rows are grid rows plus one, so the loop runs from top+1 to bottom+1.
    for (int row = a.top + 1; row <= a.bottom + 1; ++row) {
        QStringList cells;
        for (int col = a.left; col <= a.right; ++col) {
            const QString &text = table.cell(row, col);
            // A check box shows unticked when empty: it copies as such.
            cells << (model->kind(col) == ColumnKind::CheckBox && text.isEmpty() ? QStringLiteral("N") : text);
        }
        rows.push_back(cells);
    }
    QGuiApplication::clipboard()->setText(writeTabularText(rows));
}

void GridActions::cut(AccessGrid *grid)
{
    // Copies first, then empties the same bounding rectangle, unselected cells inside it included;
    // each empty text still passes the column's rules in store.
    copy(grid);
    const Area a = selectedArea(grid);
    std::vector<std::tuple<int, int, QString>> cells;
    for (int row = a.top + 1; row <= a.bottom + 1; ++row)
        for (int col = a.left; col <= a.right; ++col)
            cells.emplace_back(row, col, QString());
    store(grid, cells, 0, Msg::Cut);
}

void GridActions::clear(AccessGrid *grid)
{
    std::vector<std::tuple<int, int, QString>> cells;
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    // Unlike cut, only the selected cells are emptied, or the current cell when none is; an
    // invalid index and number-column cells are skipped.
    const QModelIndexList targets = selected.isEmpty() ? QModelIndexList{grid->currentIndex()} : selected;
    for (const QModelIndex &cell : targets) {
        if (cell.isValid() && cell.column() > 0)
            cells.emplace_back(cell.row() + 1, cell.column(), QString());
    }
    store(grid, cells, 0, Msg::Clear);
}

std::vector<QStringList> GridActions::clipboardRows() const
{
    return readTabularText(QGuiApplication::clipboard()->text());
}

void GridActions::paste(AccessGrid *grid)
{
    const std::vector<QStringList> rows = clipboardRows();
    if (rows.empty())
        return;
    AccessTableModel *model = grid->accessModel();
    const int width = model->table().columnCount();
    const Area a = selectedArea(grid);
    const bool rowsOfThisTable = std::ranges::all_of(rows, [&](const QStringList &r) { return r.size() == width; });
    // Whole rows are pasted only when whole rows are selected and every clipboard row has exactly
    // the table's column count; otherwise the text goes in cell by cell.
    if (wholeRowsSelected(grid) && rowsOfThisTable) {
        pasteWholeRows(grid, a.top + 1, rows);
        return;
    }
    std::vector<std::tuple<int, int, QString>> cells;
    int clipped = 0;
    if (rows.size() == 1 && rows.front().size() == 1) {
        // One value fills the selection (or the current cell).
        const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
        // With one selected cell or none, the value goes to the area's top left, which is then the
        // current cell.
        if (selected.size() <= 1) {
            cells.emplace_back(a.top + 1, a.left, rows.front().front());
        } else {
            for (const QModelIndex &cell : selected) {
                if (cell.column() > 0)
                    cells.emplace_back(cell.row() + 1, cell.column(), rows.front().front());
            }
        }
    } else {
        const int lastRow = model->rowCount();
        for (size_t r = 0; r < rows.size(); ++r) {
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                const int row = a.top + 1 + int(r);
                const int col = a.left + int(c);
                // Cells past the last row or column are counted, not stored. Example: 10 rows,
                // selection top at grid row 8 (table row 9), three clipboard rows: table rows 9
                // and 10 take values, every cell of the third row is clipped.
                if (row > lastRow || col > width)
                    ++clipped;
                else
                    cells.emplace_back(row, col, rows[r][c]);
            }
        }
    }
    store(grid, cells, clipped, Msg::Paste);
}

void GridActions::fillDown(AccessGrid *grid)
{
    // Each column of the rectangle goes to ::fillDown over table rows top+1 to bottom+1; its
    // changes are turned back into triples so they pass the column rules in store like a paste.
    const Area a = selectedArea(grid);
    std::vector<int> columns;
    for (int col = a.left; col <= a.right; ++col)
        columns.push_back(col);
    std::vector<std::tuple<int, int, QString>> cells;
    for (CellChange &c : ::fillDown(grid->accessModel()->table(), a.top + 1, a.bottom + 1, columns))
        cells.emplace_back(c.row, c.column, std::move(c.text));
    store(grid, cells, 0, Msg::FillDown);
}

void GridActions::store(AccessGrid *grid, const std::vector<std::tuple<int, int, QString>> &cells, int clipped,
                        int undoText)
{
    AccessTableModel *model = grid->accessModel();
    std::vector<CellChange> changes;
    changes.reserve(cells.size());
    int refused = 0;
    // Each column's item list is copied once before the loop; column 0 and columns without a list
    // keep an empty list.
    std::vector<QStringList> items(size_t(model->columnCount()));
    for (int col = 1; col < model->columnCount(); ++col) {
        if (const QStringListModel *list = model->items(col))
            items[size_t(col)] = list->stringList();
    }
    for (const auto &[row, col, text] : cells) {
        // A text acceptedText turns down is dropped and counted; otherwise the text it returns is
        // the one stored.
        if (std::optional<QString> accepted = acceptedText(model->kind(col), items[size_t(col)], text))
            changes.push_back({row, col, std::move(*accepted)});
        else
            ++refused;
    }
    // All accepted cells go to the model in one call, so one undo reverts them together; the
    // reports come after the change.
    model->setCells(changes, m_messages[undoText]);
    if (clipped > 0)
        m_prompter.error(countText(m_messages, clipped, Msg::PasteClippedOne, Msg::PasteClipped));
    if (refused > 0)
        m_prompter.error(countText(m_messages, refused, Msg::PasteRefusedOne, Msg::PasteRefused));
}

void GridActions::reset()
{
    // QUndoStack::clear drops every step and leaves the stack clean, so changed is false until the
    // next step.
    m_undo->clear();
}

bool GridActions::changed() const
{
    return !m_undo->isClean();
}

void GridActions::deleteRows(AccessGrid *grid, int oneRowQuestion)
{
    const std::vector<int> rows = grid->selectedRows();
    const QString question = rows.size() == 1
        ? m_messages[oneRowQuestion] + QString::number(rows.front())
        : m_messages[Msg::DeleteRowsQuestion].arg(rows.size());
    // Declining leaves the rows as they were.
    if (!m_prompter.ask(question))
        return;
    grid->accessModel()->deleteRows(rows);
}

void GridActions::insertRows(AccessGrid *grid)
{
    grid->accessModel()->insertEmptyRows(grid->selectedRows());
}

void GridActions::copyRows(AccessGrid *grid, QStringList &rowClipboard)
{
    // rowClipboard holds the rows' cells end to end with no separator; pasteRows cuts it back at
    // the table's width.
    rowClipboard.clear();
    std::vector<QStringList> rows;
    for (int row : grid->selectedRows()) {
        rows.push_back(grid->accessModel()->rowCells(row));
        rowClipboard += rows.back();
    }
    QGuiApplication::clipboard()->setText(writeTabularText(rows));
}

void GridActions::pasteRows(AccessGrid *grid, bool copied, const QStringList &rowClipboard)
{
    const Table &table = grid->accessModel()->table();
    const int width = table.columnCount();
    // Whole rows on the clipboard, however they were copied, come first.
    std::vector<QStringList> rows = clipboardRows();
    // When the clipboard is empty or any of its rows has another width, the rows from copyRows are
    // used, unless pasteRowError returns a message row to report.
    if (rows.empty() || !std::ranges::all_of(rows, [&](const QStringList &r) { return r.size() == width; })) {
        if (const int error = pasteRowError(table, copied, rowClipboard)) {
            m_prompter.error(m_messages[error]);
            return;
        }
        rows.clear();
        // Six entries and width 3 give entries 0–2 and 3–5 as two rows.
        for (qsizetype at = 0; at < rowClipboard.size(); at += width)
            rows.push_back(rowClipboard.mid(at, width));
    }
    pasteWholeRows(grid, grid->currentRow(), rows);
}

void GridActions::pasteWholeRows(AccessGrid *grid, int row, const std::vector<QStringList> &rows)
{
    // The question is asked only when pasteOverwrites reports rows in use; a no stops the paste.
    if (pasteOverwrites(grid->accessModel()->table(), row, int(rows.size())) && !m_prompter.ask(m_messages[Msg::RowAlreadyUsedAsk]))
        return;
    grid->accessModel()->pasteRows(row, rows);
}
