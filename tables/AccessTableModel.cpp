#include "tables/AccessTableModel.h"

#include "ui/Look.h"
#include "shell/MessageTable.h"

namespace {

const QString Checked = QStringLiteral("Y");
const QString Unchecked = QStringLiteral("N");

} // namespace

AccessTableModel::AccessTableModel(Table &table, const MessageTable &messages,
                                   std::span<const GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_messages(messages), m_columns(columns),
      m_numbers(size_t(table.rowCount())), m_items(columns.size(), nullptr)
{
    Q_ASSERT(int(columns.size()) == table.columnCount() + 1);
    for (int row = 1; row <= table.rowCount(); ++row)
        m_numbers[size_t(row - 1)] = row;
    for (int col = 1; col <= table.columnCount(); ++col) {
        const ColumnKind kind = table.column(col).Kind;
        if (kind == ColumnKind::DropDown || kind == ColumnKind::EditableDropDown)
            m_items[size_t(col)] = new QStringListModel(table.column(col).Items, this);
    }
}

int AccessTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int AccessTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount() + 1;
}

ColumnKind AccessTableModel::kind(int gridColumn) const
{
    return gridColumn == 0 ? ColumnKind::Text : m_table.column(gridColumn).Kind;
}

QStringListModel *AccessTableModel::items(int gridColumn) const
{
    return m_items[size_t(gridColumn)];
}

void AccessTableModel::setItems(int gridColumn, const QStringList &items)
{
    m_items[size_t(gridColumn)]->setStringList(items);
}

QVariant AccessTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row() + 1;
    const int col = index.column();
    if (role == Qt::BackgroundRole) {
        const QColor &c = m_columns[size_t(col)].Background;
        return c.isValid() ? c : Look::Background;
    }
    if (col == 0) {
        const int number = m_numbers[size_t(row - 1)];
        if (role == Qt::DisplayRole && number > 0)
            return QString::number(number);
        return {};
    }
    if (kind(col) == ColumnKind::CheckBox) {
        if (role == Qt::CheckStateRole)
            return m_table.cell(row, col) == Checked ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_table.cell(row, col);
    return {};
}

bool AccessTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !(flags(index) & Qt::ItemIsEnabled))
        return false;
    const int row = index.row() + 1;
    const int col = index.column();
    if (col == 0)
        return false;
    const bool check = kind(col) == ColumnKind::CheckBox;
    if (check && role == Qt::CheckStateRole) {
        const bool on = value.value<Qt::CheckState>() == Qt::Checked;
        m_table.setCell(row, col, on ? Checked : Unchecked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit checkBoxChanged(row, col);
        return true;
    }
    if (!check && role == Qt::EditRole) {
        m_table.setCell(row, col, value.toString());
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }
    return false;
}

Qt::ItemFlags AccessTableModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        return base;
    if (kind(index.column()) == ColumnKind::CheckBox)
        return base | Qt::ItemIsUserCheckable;
    return base | Qt::ItemIsEditable;
}

QVariant AccessTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < rowCount() ? QVariant(section + 1) : QVariant();
    if (section >= columnCount())
        return {};
    return m_messages[m_columns[size_t(section)].Header];
}

void AccessTableModel::setRowNumbers(std::vector<int> numbers)
{
    Q_ASSERT(numbers.size() == m_numbers.size());
    m_numbers = std::move(numbers);
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
}

void AccessTableModel::rowsChanged(int first, int last)
{
    if (first > last)
        return;
    emit dataChanged(index(first - 1, 0), index(last - 1, columnCount() - 1));
}

void AccessTableModel::headersChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
