/*
 * A dialog showing the in and out grids in tabs, with a legend, beside a tree of findings grouped
 * by kind. setConfiguration analyses and hands the grids pointers to the window's own analysis and
 * use, so those members must outlive every paint that follows. Tree items carry a finding index
 * and an encoded row in item data: clicking a finding outlines its bytes and shows their tab, and
 * clicking any item with a row hands the row to m_opener through open. Groups above OpenGroupLimit
 * get their items only when expanded.
 */
#include "memory/MemoryMapWindow.h"

#include "memory/FindingText.h"
#include "memory/MemoryGrid.h"
#include "shell/Application.h"
#include "shell/Msg.h"
#include "ui/Look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Memory;

namespace {

// Item data: the finding's index in the analysis, and the row an item stands for.
constexpr int FindingRole = Qt::UserRole;
// -1 in either role means the item has no finding or no row.
constexpr int RowRole = Qt::UserRole + 1;
// A group's first finding in the analysis and its number of findings.
constexpr int FirstRole = Qt::UserRole + 2;
// The first index adds up group sizes, so it only matches the analysis when groups come in the
// same order as its findings, which are sorted by kind.
constexpr int CountRole = Qt::UserRole + 3;
// Groups larger than this start collapsed.
constexpr int OpenGroupLimit = 5;

int encode(const RowRef &row)
{
    // The table goes above bit 16, the row below; rows must fit in 16 bits. Read row 3 becomes 1
    // << 16 | 3 = 65539.
    return int(row.table) << 16 | row.row;
}

RowRef decode(int value)
{
    // Undoes encode: 65539 gives Read row 3.
    return {Source(value >> 16), value & 0xFFFF};
}

QWidget *legendChip(const QColor &colour, const QString &text, QWidget *parent)
{
    // A small outlined swatch in the grid's colour followed by its text.
    auto *chip = new QWidget(parent);
    auto *layout = new QHBoxLayout(chip);
    layout->setContentsMargins(0, 0, 8, 0);
    auto *swatch = new QLabel(chip);
    swatch->setFixedSize(14, 14);
    Look::outline(swatch, QColor(160, 160, 150), colour);
    layout->addWidget(swatch);
    layout->addWidget(new QLabel(text, chip));
    return chip;
}

} // namespace

MemoryMapWindow::MemoryMapWindow(const Application &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    const MessageTable &m = app.Messages;
    setObjectName(QStringLiteral("MemoryMapWindow"));
    setWindowTitle(m[Msg::MemoryMap]);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *title = new QWidget(this);
    title->setFixedHeight(69);
    Look::codeLabel(title, app.State.SW_Code);
    Look::descLabel(title, QStringLiteral("L_SW_Desc"))->setText(m[Msg::MemoryMap]);
    layout->addWidget(title);

    auto *body = new QHBoxLayout;
    layout->addLayout(body, 1);

    auto *left = new QVBoxLayout;
    body->addLayout(left);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TS_Memory"));
    m_in = new MemoryGrid(m, Area::In, this);
    m_out = new MemoryGrid(m, Area::Out, this);
    for (MemoryGrid *grid : {m_in, m_out}) {
        // Not resizable, so the cells keep their fixed size and the area scrolls; the height asked
        // for is capped at 640 pixels.
        auto *scroll = new QScrollArea(this);
        scroll->setWidget(grid);
        scroll->setWidgetResizable(false);
        scroll->setMinimumWidth(grid->sizeHint().width() + 24);
        scroll->setMinimumHeight(std::min(grid->sizeHint().height() + 4, 640));
        m_tabs->addTab(scroll, grid == m_in ? m[Msg::MemoryTabIn] : m[Msg::MemoryTabOut]);
        m_tabs->setTabToolTip(m_tabs->count() - 1, grid == m_in ? m[Msg::InMemory] : m[Msg::OutMemory]);
        // The lambda carries the grid, so the handler knows which memory the byte is in.
        connect(grid, &MemoryGrid::byteClicked, this, [this, grid](int byte) { byteClicked(grid, byte); });
    }
    left->addWidget(m_tabs, 1);
    auto *legend = new QHBoxLayout;
    legend->addWidget(legendChip(MemoryColours::forUse(Use::Modbus), m[Msg::UseRead] + QStringLiteral(" / ") + m[Msg::UseWrite], this));
    legend->addWidget(legendChip(MemoryColours::forUse(Use::Knx), m[Msg::UseKnx], this));
    legend->addWidget(legendChip(MemoryColours::forUse(Use::Knx | Use::Modbus), m[Msg::UseKnx] + QStringLiteral(" + Modbus"), this));
    legend->addWidget(legendChip(MemoryColours::forUse(Use::Conflict), m[Msg::UseConflict], this));
    legend->addWidget(legendChip(MemoryColours::forUse(0), m[Msg::UseFree], this));
    legend->addStretch();
    left->addLayout(legend);

    auto *right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto *heading = new QLabel(m[Msg::Findings], this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    right->addWidget(heading);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("L_Summary"));
    right->addWidget(m_summary);
    m_findings = new QTreeWidget(this);
    m_findings->setObjectName(QStringLiteral("TV_Findings"));
    m_findings->setHeaderHidden(true);
    m_findings->setMinimumWidth(380);
    connect(m_findings, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { findingClicked(item); });
    // Large groups start empty and are filled on first expansion.
    connect(m_findings, &QTreeWidget::itemExpanded, this, &MemoryMapWindow::fillGroup);
    right->addWidget(m_findings, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *close = new PictureButton(this, QStringLiteral("Btn_Close"));
    close->setText(m[Msg::MapClose]);
    close->setAutoDefault(false);
    close->setMinimumSize(110, 28);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void MemoryMapWindow::setConfiguration(const Configuration &configuration)
{
    // The analysis must come first: memoryUse takes its Conflict flags from the findings.
    m_analysis = analyse(configuration);
    m_use = memoryUse(m_analysis);
    m_in->setAnalysis(&m_analysis, &m_use.in);
    m_out->setAnalysis(&m_analysis, &m_use.out);
    // Outlined bytes belonged to the old analysis, so both outlines are cleared.
    m_in->setHighlight(-1, -1);
    m_out->setHighlight(-1, -1);
    fillFindings();
}

void MemoryMapWindow::setMeasuredIn(const QByteArray &bytes, const QBitArray &known)
{
    m_in->setMeasured(bytes, known);
}

void MemoryMapWindow::fillFindings()
{
    const MessageTable &m = m_app.Messages;
    m_findings->clear();
    // With no findings the summary says so instead of showing three zero counts.
    m_summary->setText(m_analysis.findings.isEmpty() ? m[Msg::NoFindings] : findingCounts(m_analysis, m));
    int first = 0;
    for (const FindingGroup &group : groupByKind(m_analysis.findings)) {
        auto *top = new QTreeWidgetItem(m_findings);
        top->setText(0, QStringLiteral("%1: %2 (%3)")
                            .arg(severityName(severityOf(group.kind), m), kindTitle(group.kind, m))
                            .arg(group.findings.size()));
        // A group item stands for no finding and no row, so a click on it only opens or closes it.
        top->setData(0, FindingRole, -1);
        top->setData(0, RowRole, -1);
        top->setData(0, FirstRole, first);
        top->setData(0, CountRole, int(group.findings.size()));
        // Error groups are red; warnings and notes use the normal text colour.
        top->setForeground(0, severityOf(group.kind) == Severity::Error ? QColor(190, 0, 0) : palette().color(QPalette::Text));
        first += int(group.findings.size());
        // A large group gets its lines when it is opened: a freshly imported table
        // can hold thousands of findings.
        if (group.findings.size() <= OpenGroupLimit) {
            fillGroup(top);
            top->setExpanded(true);
        } else {
            top->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
    }
}

void MemoryMapWindow::fillGroup(QTreeWidgetItem *top)
{
    const int first = top->data(0, FirstRole).toInt();
    const int count = top->data(0, CountRole).toInt();
    // Already filled groups return at once, so expanding a group again adds no duplicate items.
    if (top->childCount() || count == 0)
        return;
    const MessageTable &m = m_app.Messages;
    QList<QTreeWidgetItem *> items;
    // Items are gathered first and added in one call, which is quicker for groups of thousands.
    items.reserve(count);
    for (int index = first; index < first + count; ++index) {
        const Finding &f = m_analysis.findings[index];
        auto *item = new QTreeWidgetItem;
        item->setText(0, findingDetail(f, m));
        item->setData(0, FindingRole, index);
        // The finding's own item opens its first row.
        item->setData(0, RowRole, f.rows.isEmpty() ? -1 : encode(f.rows.first()));
        // A finding with several rows gets a child per row, so each row can be opened.
        if (f.rows.size() > 1) {
            for (const RowRef &row : f.rows) {
                auto *rowItem = new QTreeWidgetItem(item);
                rowItem->setText(0, rowName(row, m));
                rowItem->setData(0, FindingRole, -1);
                rowItem->setData(0, RowRole, encode(row));
            }
        }
        items << item;
    }
    top->addChildren(items);
}

void MemoryMapWindow::findingClicked(QTreeWidgetItem *item)
{
    const int index = item->data(0, FindingRole).toInt();
    // The index is checked against the analysis before use; row children carry -1 and skip this.
    if (index >= 0 && index < m_analysis.findings.size()) {
        const Finding &f = m_analysis.findings[index];
        // Area::Both shows in the in grid.
        MemoryGrid *grid = f.area == Area::Out ? m_out : m_in;
        m_in->setHighlight(-1, -1);
        m_out->setHighlight(-1, -1);
        if (f.hasBytes()) {
            grid->setHighlight(f.firstByte, f.lastByte);
            // The tab only changes when the finding has bytes to show.
            m_tabs->setCurrentIndex(grid == m_in ? 0 : 1);
        }
    }
    const int row = item->data(0, RowRole).toInt();
    if (row >= 0)
        open(decode(row));
}

void MemoryMapWindow::byteClicked(MemoryGrid *grid, int byte)
{
    // Only a byte touched by exactly one row opens it; a free or shared byte opens nothing.
    const QList<Placed> rows = rowsAt(m_analysis, grid->area(), byte);
    if (rows.size() == 1)
        open(rows.first().row);
}

void MemoryMapWindow::open(const RowRef &row)
{
    // Without an opener set, clicks open nothing.
    if (m_opener)
        m_opener(row);
}
