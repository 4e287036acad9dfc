/*
 * Shows the ETS import preview: a check-box tree of the export's groups beside a filterable table
 * of its addresses, the reader's warnings, the APCI, Position and group-name choices, and the
 * counts. The preview model holds which addresses are chosen. Ticking a group item sets the choice
 * of every address under it, and each change of choices recomputes the tree's check states and
 * replans. replan runs planEtsImport on the chosen addresses, applies the resulting changes to a
 * copy of the KNX table, and hands plan and copy to the preview model. Import is enabled only
 * while the plan changes some cell.
 */
#include "import/EtsImportDialog.h"

#include "import/EtsPreviewModel.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"
#include "ui/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Group names are joined with PathSeparator so that the same name under different parents gives
// different keys.
constexpr int PathRole = Qt::UserRole + 1; // a group item's path: its names joined by PathSeparator
const QChar PathSeparator(0x1F);

// True when path is a prefix of the address's groups. An address therefore lies in its own group
// and in every group above it.
bool inGroup(const EtsGroupAddress &a, const QStringList &path)
{
    return a.groups.size() >= path.size() && std::equal(path.begin(), path.end(), a.groups.begin());
}

} // namespace

EtsImportDialog::EtsImportDialog(const MessageTable &messages, EtsExport exported, const Table &knx,
                                 std::vector<bool> usedBytes, const QString &sourceAddress, QWidget *parent)
    : QDialog(parent),
      m_messages(messages),
      m_knx(knx),
      m_usedBytes(std::move(usedBytes)),
      m_sourceAddress(sourceAddress),
      m_readWarnings(std::move(exported.warnings)),
      m_planned(knx.layout())
{
    setObjectName(QStringLiteral("EtsImportDialog"));
    setWindowTitle(messages[Msg::EtsTitle]);
    resize(1100, 600);

    m_preview = new EtsPreviewModel(messages, std::move(exported.addresses), this);
    m_groups = new QStandardItemModel(this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("EtsGroups"));
    m_tree->setModel(m_groups);
    m_tree->setHeaderHidden(true);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("EtsFilter"));
    m_filter->setPlaceholderText(messages[Msg::EtsFilter]);
    m_filter->setClearButtonEnabled(true);
    auto *proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(m_preview);
    // Column -1 makes the filter match the text against every column, so it finds addresses,
    // names, types and planned cells alike.
    proxy->setFilterKeyColumn(-1);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(m_filter, &QLineEdit::textChanged, proxy, &QSortFilterProxyModel::setFilterFixedString);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("EtsAddresses"));
    m_table->setModel(proxy);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // These widths cover the columns before Warnings; the last section stretches over the rest.
    const int widths[] = {110, 260, 110, 100, 60, 60, 60};
    for (int col = 0; col < EtsPreviewModel::Warnings; ++col)
        m_table->setColumnWidth(col, widths[col]);

    m_apci = new QComboBox(this);
    m_apci->setObjectName(QStringLiteral("EtsApci"));
    // replan passes the item text itself as the APCI of new rows, so these strings do not come
    // from the message table.
    m_apci->addItems({QStringLiteral("Write"), QStringLiteral("Read")});
    m_positions = new QComboBox(this);
    m_positions->setObjectName(QStringLiteral("EtsPositions"));
    // Index 0 is Auto and index 1 is None; replan depends on this order.
    m_positions->addItems({messages[Msg::EtsPositionAuto], messages[Msg::EtsPositionNone]});
    m_groupNames = new QCheckBox(messages[Msg::EtsGroupNames], this);
    m_groupNames->setObjectName(QStringLiteral("EtsGroupNames"));
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("EtsCounts"));
    m_warnings = new QPlainTextEdit(this);
    m_warnings->setObjectName(QStringLiteral("EtsReadWarnings"));
    m_warnings->setReadOnly(true);
    m_warnings->setMaximumHeight(70);
    m_import = new QPushButton(messages[Msg::EtsImportButton], this);
    m_import->setObjectName(QStringLiteral("EtsImport"));
    m_import->setDefault(true);
    auto *cancel = new QPushButton(messages[Msg::EtsCancelButton], this);
    cancel->setObjectName(QStringLiteral("EtsCancel"));
    Look::styleButton(m_import);
    Look::styleButton(cancel);

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_filter);
    rightLayout->addWidget(m_table, 1);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    splitter->setSizes({220, 880});

    auto *choices = new QHBoxLayout;
    choices->addWidget(new QLabel(messages[Msg::EtsApci], this));
    choices->addWidget(m_apci);
    choices->addSpacing(16);
    choices->addWidget(new QLabel(messages[Msg::EtsPosition], this));
    choices->addWidget(m_positions);
    choices->addSpacing(16);
    choices->addWidget(m_groupNames);
    choices->addStretch(1);
    choices->addWidget(m_counts);
    choices->addSpacing(16);
    choices->addWidget(m_import);
    choices->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_warnings);
    layout->addLayout(choices);

    QStringList readLines;
    for (const ImportWarning &w : m_readWarnings)
        readLines << w.text;
    m_warnings->setPlainText(readLines.join(QLatin1Char('\n')));
    // The warnings box is hidden when the reader reported nothing.
    m_warnings->setVisible(!readLines.isEmpty());

    // The tree is built before itemChanged is connected, so setting its initial check states never
    // reaches groupChecked.
    buildTree();
    connect(m_groups, &QStandardItemModel::itemChanged, this, &EtsImportDialog::groupChecked);
    // A change of choices, from the table or from the tree, first brings the tree's check states
    // in line and then replans.
    connect(m_preview, &EtsPreviewModel::chosenChanged, this, [this] {
        updateGroupStates();
        replan();
    });
    connect(m_apci, &QComboBox::currentIndexChanged, this, &EtsImportDialog::replan);
    connect(m_positions, &QComboBox::currentIndexChanged, this, &EtsImportDialog::replan);
    connect(m_groupNames, &QCheckBox::toggled, this, &EtsImportDialog::replan);
    connect(m_import, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first plan fills the preview's planned cells and the counts before the dialog is shown.
    replan();
}

void EtsImportDialog::buildTree()
{
    // Maps each group path to its item, so addresses in an already seen group reuse that item and
    // each path appears once. Groups A then B give the paths A and A, separator, B.
    QHash<QString, QStandardItem *> items;
    for (const EtsGroupAddress &a : m_preview->addresses()) {
        QStandardItem *parent = m_groups->invisibleRootItem();
        for (qsizetype depth = 1; depth <= a.groups.size(); ++depth) {
            const QString path = a.groups.mid(0, depth).join(PathSeparator);
            // This is a reference into the hash, so a new item created below is stored under its
            // path.
            QStandardItem *&item = items[path];
            if (!item) {
                item = new QStandardItem(a.groups[depth - 1]);
                item->setCheckable(true);
                item->setEditable(false);
                // Every group starts checked because every address starts chosen.
                item->setCheckState(Qt::Checked);
                item->setData(path, PathRole);
                parent->appendRow(item);
            }
            parent = item;
        }
    }
    m_tree->expandToDepth(0);
}

void EtsImportDialog::groupChecked(QStandardItem *item)
{
    // m_updatingTree ignores the state changes made by updateGroupStates. A partial state only
    // summarises the children and chooses nothing.
    if (m_updatingTree || item->checkState() == Qt::PartiallyChecked)
        return;
    const QStringList path = item->data(PathRole).toString().split(PathSeparator);
    QList<int> lines;
    for (qsizetype i = 0; i < m_preview->addresses().size(); ++i) {
        if (inGroup(m_preview->addresses()[i], path))
            lines << int(i);
    }
    // Unchecking group A unchooses all addresses in A and its subgroups. setChosen then signals,
    // and updateGroupStates shows A's parent as partially checked.
    m_preview->setChosen(lines, item->checkState() == Qt::Checked);
}

void EtsImportDialog::updateGroupStates()
{
    // Counts of chosen and all addresses per group path.
    QHash<QString, std::pair<int, int>> counts;
    // Each address counts toward every group on its path. With groups Main and Middle it adds to
    // both Main and Main with Middle.
    for (qsizetype i = 0; i < m_preview->addresses().size(); ++i) {
        const QStringList &groups = m_preview->addresses()[i].groups;
        for (qsizetype depth = 1; depth <= groups.size(); ++depth) {
            auto &[chosen, all] = counts[groups.mid(0, depth).join(PathSeparator)];
            chosen += m_preview->isChosen(int(i)) ? 1 : 0;
            ++all;
        }
    }
    // Set while the tree is rewritten, so the itemChanged signals from setCheckState do not choose
    // or unchoose anything.
    m_updatingTree = true;
    std::function<void(QStandardItem *)> visit = [&](QStandardItem *parent) {
        for (int r = 0; r < parent->rowCount(); ++r) {
            QStandardItem *item = parent->child(r);
            const auto [chosen, all] = counts.value(item->data(PathRole).toString());
            // For example, 0 of 5 chosen is unchecked, 5 of 5 is checked, and 2 of 5 is partially
            // checked.
            item->setCheckState(chosen == 0 ? Qt::Unchecked : chosen == all ? Qt::Checked : Qt::PartiallyChecked);
            visit(item);
        }
    };
    visit(m_groups->invisibleRootItem());
    m_updatingTree = false;
}

void EtsImportDialog::replan()
{
    EtsPlanOptions options;
    options.apci = m_apci->currentText();
    options.positions = m_positions->currentIndex() == 0 ? EtsPositions::Auto : EtsPositions::None;
    options.groupNames = m_groupNames->isChecked();
    options.sourceAddress = m_sourceAddress;
    try {
        m_plan = planEtsImport(m_preview->chosenAddresses(), m_knx, m_usedBytes, options, m_messages);
    } catch (const GatewrightError &e) {
        m_plan = EtsPlan{};
        m_preview->showPlan(nullptr, nullptr, options.groupNames);
        m_counts->setText(e.text());
        m_import->setEnabled(false);
        return;
    }
    // m_planned starts again from the unchanged table each time, so changes from an earlier plan
    // do not pile up.
    m_planned = m_knx;
    applyCellChanges(m_planned, m_plan.changes);
    m_preview->showPlan(&m_plan, &m_planned, options.groupNames);
    // The count includes both the reader's and the plan's warnings.
    const qsizetype warnings = m_plan.warnings.size() + m_readWarnings.size();
    m_counts->setText(etsCounts(m_plan, warnings, m_messages));
    // Import stays off when no cell changes, for example when every chosen address already has an
    // identical row.
    m_import->setEnabled(!m_plan.changes.empty());
}
