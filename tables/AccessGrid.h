#pragma once

#include <QTableView>

#include <vector>

class AccessTableModel;
class GridDelegate;

// The view of an access table: a header row 22 high, the number column and
// the table's columns at their initial widths, grid lines, range selection,
// resizable columns; a click in the number column selects the whole row.
// Keys as in a spreadsheet: typing over a cell replaces its text (every key
// lands in the editor it opens), F2 or a double click edit in place, Enter
// commits and moves down, Tab commits and moves right.
class AccessGrid : public QTableView
{
    Q_OBJECT
public:
    AccessGrid(AccessTableModel *model, const QString &objectName, QWidget *parent);

    using QTableView::edit;

    AccessTableModel *accessModel() const { return m_model; }
    GridDelegate *delegate() const { return m_delegate; }

    // The table row (1-based) of the current cell.
    int currentRow() const;
    // The table rows (1-based, ascending) holding a selected cell; the current
    // row when nothing is selected.
    std::vector<int> selectedRows() const;
    // Makes the cell (row 1-based, table column) current and selected, scrolled into view.
    void selectCell(int row, int column);
    // selectCell, and the keyboard comes here when the grid shows, so the user can type
    // the correction at once (the find bar keeps its own focus and uses selectCell).
    void focusCell(int row, int column);
    // Back to the initial widths, widened where a header text needs more room
    // (translations can be longer than the English texts the widths were made for).
    void fitColumns();
    // The width that shows every column at its width beside the vertical scroll bar.
    int fullWidth() const;
    // Back to the top: row 1, column 1 current, nothing selected.
    void goToStart();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void ClickCell(const QModelIndex &index);
    // Makes the cell beside the current one current (rows, columns: -1, 0 or 1).
    void step(int rows, int columns);
    // Opens the current cell's editor empty and types the key into it.
    bool typeOver(QKeyEvent *event);

    AccessTableModel *m_model;
    GridDelegate *m_delegate;
};
