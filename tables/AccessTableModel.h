#pragma once

#include "tables/Table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringListModel>

#include <span>
#include <vector>

class MessageTable;

// How one grid column looks: header message, initial width, background.
struct GridColumn
{
    int Header;        // message number of the header text
    int Width;         // initial width in pixels
    QColor Background; // invalid: the window colour
};

// The grid's model over one core table. Grid column 0 is the number column the
// dialog fills; grid columns 1..n are the table's columns, shown and edited as
// texts, check boxes through Qt::CheckStateRole ("Y" checked, "N" unchecked,
// empty shown unchecked). The drop-down columns share one item list each, which
// the editor of a cell uses while it is open.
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

    Table &table() { return m_table; }
    const Table &table() const { return m_table; }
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
    // The user ticked or unticked a check box (row 1-based, table column).
    void checkBoxChanged(int row, int column);

private:
    Table &m_table;
    const MessageTable &m_messages;
    std::span<const GridColumn> m_columns;
    std::vector<int> m_numbers;
    std::vector<QStringListModel *> m_items; // per grid column; nullptr unless a drop-down
};
