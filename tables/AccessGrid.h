#pragma once

#include <QTableView>

#include <vector>

class AccessTableModel;
class GridDelegate;

// The view of an access table: a header row 22 high, the number column and
// the table's columns at their initial widths, grid lines, range selection,
// resizable columns; a click in the number column selects the whole row.
class AccessGrid : public QTableView
{
    Q_OBJECT
public:
    AccessGrid(AccessTableModel *model, const QString &objectName, QWidget *parent);

    AccessTableModel *accessModel() const { return m_model; }

    // The table row (1-based) of the current cell.
    int currentRow() const;
    // The table rows (1-based, ascending) holding a selected cell; the current
    // row when nothing is selected.
    std::vector<int> selectedRows() const;
    // Makes the cell (row 1-based, table column) current and selected, scrolled into view.
    void selectCell(int row, int column);
    // Back to the initial widths, widened where a header text needs more room
    // (translations can be longer than the English texts the widths were made for).
    void fitColumns();
    // The width that shows every column at its width beside the vertical scroll bar.
    int fullWidth() const;
    // Back to the top: row 1, column 1 current, nothing selected.
    void goToStart();

private:
    void ClickCell(const QModelIndex &index);

    AccessTableModel *m_model;
};
