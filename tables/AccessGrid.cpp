#include "tables/AccessGrid.h"

#include "tables/AccessTableModel.h"
#include "tables/GridDelegate.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int HeaderHeight = 22;
constexpr int RowHeight = 20;

} // namespace

AccessGrid::AccessGrid(AccessTableModel *model, const QString &objectName, QWidget *parent)
    : QTableView(parent), m_model(model)
{
    setObjectName(objectName);
    setModel(model);
    setItemDelegate(new GridDelegate(*model, this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Every row has the same height, so the view never measures 1024 rows.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setMinimumSectionSize(RowHeight);

    QHeaderView *header = horizontalHeader();
    header->setFixedHeight(HeaderHeight);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setMinimumSectionSize(10);
    header->setDefaultAlignment(Qt::AlignCenter);
    fitColumns();

    connect(this, &QTableView::clicked, this, &AccessGrid::ClickCell);
}

int AccessGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

std::vector<int> AccessGrid::selectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row + 1);
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        rows.push_back(currentRow());
    return rows;
}

void AccessGrid::selectCell(int row, int column)
{
    const QModelIndex cell = m_model->index(row - 1, column);
    setCurrentIndex(cell);
    selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    scrollTo(cell, QAbstractItemView::PositionAtCenter);
}

void AccessGrid::fitColumns()
{
    const QHeaderView *header = horizontalHeader();
    // The header draws its text inside a margin on either side, next to a grid line.
    const int room = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1;
    const auto columns = m_model->columns();
    for (int col = 0; col < int(columns.size()); ++col) {
        const QString text = m_model->headerData(col, Qt::Horizontal).toString();
        setColumnWidth(col, std::max(columns[size_t(col)].Width, header->fontMetrics().horizontalAdvance(text) + room));
    }
}

int AccessGrid::fullWidth() const
{
    return horizontalHeader()->length() + 2 * frameWidth()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void AccessGrid::goToStart()
{
    clearSelection();
    setCurrentIndex(m_model->index(0, 1));
    scrollToTop();
}

void AccessGrid::ClickCell(const QModelIndex &index)
{
    if (index.column() == 0)
        selectRow(index.row());
}
