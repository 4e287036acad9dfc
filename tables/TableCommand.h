#pragma once

#include "tables/CellChange.h"

#include <QUndoCommand>

#include <vector>

class AccessTableModel;

// One user action on a table as an undo step: the texts its cells held before
// and hold after. Row operations are stored the same way, as the cells they
// moved, so every step undoes and redoes with one signal to the views.
class TableCommand : public QUndoCommand
{
public:
    enum class Kind { Cells, Rows };

    // The change has already been made to the table: the first redo does nothing.
    TableCommand(AccessTableModel &model, Kind kind, std::vector<CellChange> before,
                 std::vector<CellChange> after, const QString &text);

    void undo() override;
    void redo() override;

private:
    AccessTableModel &m_model;
    Kind m_kind;
    std::vector<CellChange> m_before; // applied in reverse order by undo
    std::vector<CellChange> m_after;
    bool m_done = true;
};
