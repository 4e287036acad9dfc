#pragma once

#include "tables/CellChange.h"
#include "tables/Table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringListModel>

#include <span>
#include <vector>

class MessageTable;
class QUndoStack;

// How one grid column looks: header message, initial width, background.
struct GridColumn
{
    int header;        // message number of the header text
    int width;         // initial width in pixels
    QColor background; // invalid: the window colour
};

// The grid's model over one core table. Grid column 0 is the number column the
// dialog fills; grid columns 1..n are the table's columns, shown and edited as
// texts, check boxes through Qt::CheckStateRole ("Y" checked, "N" unchecked,
// empty shown unchecked). The drop-down columns share one item list each, which
// the editor of a cell uses while it is open.
//
// Every change of the table goes through this model: setData for one cell,
// setCells for many, and one method per row operation. With an undo stack each
// call is one undo step; questions belong to the caller, asked before the call.
class AccessTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // columns: the look of grid columns 0..table.columnCount().
    AccessTableModel(Table &table, const MessageTable &messages, std::span<const GridColumn> columns,
                     QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const Table &table() const { return m_table; }

    // Each change below becomes one step of this stack (nullptr: no undo).
    void setUndoStack(QUndoStack *stack) { m_undo = stack; }
    QUndoStack *undoStack() const { return m_undo; }

    // Stores each change's text as given (a check-box cell takes "Y" or "N"),
    // as one undo step with the given text; changes that change nothing are skipped.
    void setCells(std::span<const CellChange> changes, const QString &undoText);
    // Inserts an empty row at each of the given rows (1-based, as they are
    // numbered before the call): the rows below move down and the last ones fall off.
    void insertEmptyRows(std::vector<int> rows);
    // Deletes the given rows (1-based): the rows below move up, empty rows fill the end.
    void deleteRows(std::vector<int> rows);
    // Writes whole rows (cells 1..n each) from the given row down; the rows
    // beyond the table's end are left out. Returns how many were left out.
    int pasteRows(int row, const std::vector<QStringList> &rows);
    // The cells 1..n of a row.
    QStringList rowCells(int row) const;

    // Writes the cells of an undo step (in reverse order for an undo) and tells the
    // views; cellStep tells a cell change (check-box signals) from a row operation.
    void applyStep(std::span<const CellChange> changes, bool reverse, bool cellStep);
    std::span<const GridColumn> columns() const { return m_columns; }

    // The editor kind of a grid column (column 0 counts as text).
    ColumnKind kind(int gridColumn) const;
    // The item list of a drop-down column, shared by every editor of the column.
    QStringListModel *items(int gridColumn) const;
    // Refills a drop-down column's item list.
    void setItems(int gridColumn, const QStringList &items);

    // The numbers shown in column 0, one per data row; 0 shows nothing.
    // A new model shows the plain row numbers.
    void setRowNumbers(std::vector<int> numbers);
    int rowNumber(int row) const { return m_numbers[size_t(row - 1)]; }

    // The core table changed behind the model (load, row operation): repaint the
    // data rows first..last (1-based), all columns.
    void rowsChanged(int first, int last);
    // The message table changed: repaint the headers.
    void headersChanged();

signals:
    // A check box changed by a cell change or its undo (row: the first one
    // changed in that column, 1-based; table column). Row operations do not send it.
    void checkBoxChanged(int row, int column);
    // A change or its undo or redo wrote cells inside rows top..bottom, columns left..right.
    void stepApplied(int top, int left, int bottom, int right);

private:
    // Runs a row operation on rows first..end and records what it moved as one step.
    template<typename Operation>
    void rowStep(int first, const QString &undoText, Operation operation);
    void emitChanged(std::span<const CellChange> changes, bool cellStep);
    void push(std::vector<CellChange> before, std::vector<CellChange> after, bool cellStep, const QString &text);

    Table &m_table;
    QUndoStack *m_undo = nullptr;
    const MessageTable &m_messages;
    std::span<const GridColumn> m_columns;
    std::vector<int> m_numbers;
    std::vector<QStringListModel *> m_items; // per grid column; nullptr unless a drop-down
};
