#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

class AccessGrid;
class MessageTable;
class Prompter;
class QAction;
class QPushButton;
class QUndoStack;

// The editing a table dialog offers on its grids, over one undo stack: the row
// buttons on the selected rows, the clipboard as spreadsheets use it (tab-separated
// text), clear, fill down, undo and redo, by keys and in a context menu.
// Questions and reports are made here, before and after the model changes.
class GridActions : public QObject
{
    Q_OBJECT
public:
    GridActions(const MessageTable &messages, Prompter &prompter, QObject *parent);

    QUndoStack *undoStack() const { return m_undo; }
    // Every change of the grid's model becomes a step of the undo stack; the
    // grid gets the keys and the context menu, whose row entries press rowButtons
    // (Insert, Delete, Copy, Paste Row).
    void attach(AccessGrid *grid, const std::vector<QPushButton *> &rowButtons);
    // Menu texts from the message table.
    void setTexts();

    // The selected rectangle to the clipboard as tab-separated text.
    void copy(AccessGrid *grid);
    void cut(AccessGrid *grid);
    // Clipboard text into the grid from the selection's top left cell, right and
    // down; a single value fills the selection; whole rows selected take whole
    // rows. Cells past the table's edge and texts a column refuses are counted
    // and reported.
    void paste(AccessGrid *grid);
    // Empties the selected cells (check boxes unticked).
    void clear(AccessGrid *grid);
    void fillDown(AccessGrid *grid);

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
    // Puts the selected rows into rowClipboard, one after the other, and on the
    // clipboard as tab-separated text.
    void copyRows(AccessGrid *grid, QStringList &rowClipboard);
    // Pastes whole rows from the current row down, asking Msg::RowAlreadyUsedAsk
    // before overwriting rows in use: the clipboard's rows when they are rows of
    // this table, else the copied rows (the error of pasteRowError when there are none).
    void pasteRows(AccessGrid *grid, bool copied, const QStringList &rowClipboard);

private:
    // Stores cells (row, column, text) through the column's rules as one step;
    // reports clipped and refused cells.
    void store(AccessGrid *grid, const std::vector<std::tuple<int, int, QString>> &cells, int clipped, int undoText);
    std::vector<QStringList> clipboardRows() const;
    void pasteWholeRows(AccessGrid *grid, int row, const std::vector<QStringList> &rows);

    const MessageTable &m_messages;
    Prompter &m_prompter;
    QUndoStack *m_undo;
    std::vector<std::pair<QAction *, int>> m_texts; // menu entries and their message rows
    std::vector<QAction *> m_undoActions;
    std::vector<QAction *> m_redoActions;
};
