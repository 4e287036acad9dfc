/*
 * Undo step that hands its stored before or after cell texts to the model.
 */
#include "tables/TableCommand.h"

#include "tables/AccessTableModel.h"

TableCommand::TableCommand(AccessTableModel &model, Kind kind, std::vector<CellChange> before,
                           std::vector<CellChange> after, const QString &text)
    : QUndoCommand(text), m_model(model), m_kind(kind), m_before(std::move(before)), m_after(std::move(after))
{
}

void TableCommand::undo()
{
    m_model.applyStep(m_before, true, m_kind == Kind::Cells);
}

void TableCommand::redo()
{
    // QUndoStack::push calls redo at once, while the change is already in the table, so that first
    // call is skipped.
    if (m_done) {
        m_done = false;
        return;
    }
    m_model.applyStep(m_after, false, m_kind == Kind::Cells);
}
