#include "tables/GridActions.h"

#include "platform/Prompter.h"
#include "shell/MessageTable.h"
#include "shell/MessagesGrid.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"

#include <QUndoStack>

GridActions::GridActions(const MessageTable &messages, Prompter &prompter, QObject *parent)
    : QObject(parent), m_messages(messages), m_prompter(prompter), m_undo(new QUndoStack(this))
{
}

void GridActions::attach(AccessGrid *grid)
{
    grid->accessModel()->setUndoStack(m_undo);
}

void GridActions::reset()
{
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
    rowClipboard.clear();
    for (int row : grid->selectedRows())
        rowClipboard += grid->accessModel()->rowCells(row);
}

void GridActions::pasteRows(AccessGrid *grid, bool copied, const QStringList &rowClipboard)
{
    AccessTableModel *model = grid->accessModel();
    const Table &table = model->table();
    if (const int error = Paste_Row_Error(table, copied, rowClipboard)) {
        m_prompter.error(m_messages[error]);
        return;
    }
    const int width = table.columnCount();
    std::vector<QStringList> rows;
    for (qsizetype at = 0; at < rowClipboard.size(); at += width)
        rows.push_back(rowClipboard.mid(at, width));
    const int row = grid->currentRow();
    if (Paste_Overwrites(table, row, int(rows.size())) && !m_prompter.ask(m_messages[346]))
        return;
    model->pasteRows(row, rows);
}
