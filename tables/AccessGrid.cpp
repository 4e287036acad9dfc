/*
 * Sets up a table view over an AccessTableModel with a GridDelegate and adds spreadsheet keys.
 * keyPressEvent sends printable keys to typeOver, which opens the current cell's editor emptied by
 * the delegate and forwards the key into it. closeEditor turns the end-edit hint into a step to
 * the neighbouring cell, and the delegate's record of its open editor stops a second close. Column
 * 0 is the number column: a click there selects the row, and step never moves into it.
 */
#include "tables/AccessGrid.h"

#include "tables/AccessTableModel.h"
#include "tables/GridDelegate.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int HeaderHeight = 22;
constexpr int RowHeight = 20;

} // namespace

AccessGrid::AccessGrid(AccessTableModel *model, const QString &objectName, QWidget *parent)
    : QTableView(parent), m_model(model)
{
    setObjectName(objectName);
    setModel(model);
    m_delegate = new GridDelegate(*model, this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // No edit on a second click: its delayed editor would replace the one that
    // typing opened meanwhile and lose the keys. Typing is handled by keyPressEvent.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Every row has the same height, so the view never measures 1024 rows.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setMinimumSectionSize(RowHeight);

    QHeaderView *header = horizontalHeader();
    header->setFixedHeight(HeaderHeight);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setMinimumSectionSize(10);
    header->setDefaultAlignment(Qt::AlignCenter);
    fitColumns();

    connect(this, &QTableView::clicked, this, &AccessGrid::ClickCell);
}

int AccessGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    // Model rows are 0-based and table rows 1-based; with no current cell, row 1 is reported.
    return current.isValid() ? current.row() + 1 : 1;
}

std::vector<int> AccessGrid::selectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row + 1);
    }
    std::ranges::sort(rows);
    // Sorting first lets unique drop repeats from overlapping ranges: model ranges 2-4 and 3-5
    // give 3,4,5,4,5,6, then 3,4,5,6.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        rows.push_back(currentRow());
    return rows;
}

void AccessGrid::selectCell(int row, int column)
{
    const QModelIndex cell = m_model->index(row - 1, column);
    setCurrentIndex(cell);
    selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    scrollTo(cell, QAbstractItemView::PositionAtCenter);
}

void AccessGrid::focusCell(int row, int column)
{
    selectCell(row, column);
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

void AccessGrid::fitColumns()
{
    const QHeaderView *header = horizontalHeader();
    // The header draws its text inside a margin on either side, next to a grid line.
    const int room = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1;
    const auto columns = m_model->columns();
    for (int col = 0; col < int(columns.size()); ++col) {
        const QString text = m_model->headerData(col, Qt::Horizontal).toString();
        setColumnWidth(col, std::max(columns[size_t(col)].width, header->fontMetrics().horizontalAdvance(text) + room));
    }
}

int AccessGrid::fullWidth() const
{
    // The scroll bar extent is counted even when no scroll bar shows.
    return horizontalHeader()->length() + 2 * frameWidth()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void AccessGrid::goToStart()
{
    clearSelection();
    // Column 1, not 0, since column 0 is the number column.
    setCurrentIndex(m_model->index(0, 1));
    scrollToTop();
}

void AccessGrid::ClickCell(const QModelIndex &index)
{
    if (index.column() == 0)
        selectRow(index.row());
}

bool AccessGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool opened = QTableView::edit(index, trigger, event);
    // F2 and a double click edit in place; typing (typeOver) replaces.
    if (opened && (trigger == EditKeyPressed || trigger == DoubleClicked))
        m_delegate->editInPlace();
    return opened;
}

bool AccessGrid::typeOver(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !(m_model->flags(current) & Qt::ItemIsEditable))
        return false;
    if (!edit(current, QAbstractItemView::AllEditTriggers, nullptr))
        return false;
    QWidget *input = m_delegate->clearOpenEditor();
    if (!input)
        return false;
    // A new event with the same type, key, modifiers and text is sent at once, so the first
    // character lands in the fresh editor.
    QKeyEvent key(event->type(), event->key(), event->modifiers(), event->text());
    QCoreApplication::sendEvent(input, &key);
    return true;
}

void AccessGrid::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Ctrl, Alt and Meta combinations count as shortcuts, not typing; Shift is allowed, so
    // capitals type over too.
    const bool typed = !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (state() != EditingState && typed) {
        if (typeOver(event)) {
            event->accept();
            return;
        }
        // A space toggles a check box; other keys never search the rows.
        if (text != QLatin1String(" ")) {
            event->accept();
            return;
        }
    }
    // Enter outside an editor moves down one row, as Enter after editing does.
    if (state() != EditingState && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        step(1, 0);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void AccessGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in a combo box both chooses its item and submits: the second close
    // of the same editor does nothing.
    if (!editor || editor != m_delegate->openEditor())
        return;
    // Once the editor is forgotten, any further close of it returns at the check above.
    m_delegate->forgetEditor();
    // Enter (submit) moves down, Tab right, without opening the next editor.
    int rows = 0;
    int columns = 0;
    switch (hint) {
    case QAbstractItemDelegate::SubmitModelCache:
        rows = 1;
        break;
    case QAbstractItemDelegate::EditNextItem:
        columns = 1;
        break;
    case QAbstractItemDelegate::EditPreviousItem:
        columns = -1;
        break;
    default:
        // Other hints, such as the revert on Escape, close normally and leave the current cell
        // where it is.
        QTableView::closeEditor(editor, hint);
        return;
    }
    // NoHint keeps the base class from opening the next editor itself; step then only moves the
    // current cell.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    step(rows, columns);
}

void AccessGrid::step(int rows, int columns)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // Clamping keeps the move inside the table and out of column 0: Enter in the last row or Tab
    // in the last column leaves the cell in place, and a backward Tab stops at column 1.
    const QModelIndex next = m_model->index(std::clamp(current.row() + rows, 0, m_model->rowCount() - 1),
                                            std::clamp(current.column() + columns, 1, m_model->columnCount() - 1));
    setCurrentIndex(next);
    scrollTo(next);
}
