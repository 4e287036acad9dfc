#pragma once

#include <QObject>
#include <QStringList>

class AccessGrid;
class MessageTable;
class Prompter;
class QUndoStack;

// The editing a table dialog offers on its grids, over one undo stack: the row
// buttons on the selected rows. Questions are asked here, before the model changes.
class GridActions : public QObject
{
    Q_OBJECT
public:
    GridActions(const MessageTable &messages, Prompter &prompter, QObject *parent);

    QUndoStack *undoStack() const { return m_undo; }
    // Every change of the grid's model becomes a step of the undo stack.
    void attach(AccessGrid *grid);

    // A new showing: no steps, nothing changed.
    void reset();
    // True when the tables differ from their state at the last reset (undo back
    // to it counts as unchanged).
    bool changed() const;

    // Deletes the selected rows after one question: oneRowQuestion followed by
    // the row number for a single row, else the count of rows.
    void deleteRows(AccessGrid *grid, int oneRowQuestion);
    // Inserts an empty row at each selected row.
    void insertRows(AccessGrid *grid);
    // Puts the selected rows into rowClipboard, one after the other.
    void copyRows(AccessGrid *grid, QStringList &rowClipboard);
    // Pastes the copied rows from the current row down, asking 346 before
    // overwriting rows in use; 348 or 347 when there is nothing to paste.
    void pasteRows(AccessGrid *grid, bool copied, const QStringList &rowClipboard);

private:
    const MessageTable &m_messages;
    Prompter &m_prompter;
    QUndoStack *m_undo;
};
