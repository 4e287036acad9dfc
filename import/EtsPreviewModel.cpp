/*
 * A table model with one row per group address: a check box in the Address column for whether it
 * is chosen, the DPT, and the planned row, position, bit mode, length, Mnemonic and warnings.
 * Choices live in m_chosen, all true at first. The planned cells live in m_lines, which showPlan
 * rewrites after each replan by walking the chosen addresses alongside the plan's rows. Both the
 * check boxes and the dialog's group tree change choices through setChosen, which announces them
 * with chosenChanged.
 */
#include "import/EtsPreviewModel.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/KnxAccessFile.h"

EtsPreviewModel::EtsPreviewModel(const MessageTable &messages, QList<EtsGroupAddress> addresses, QObject *parent)
    : QAbstractTableModel(parent),
      m_messages(messages),
      m_addresses(std::move(addresses)),
      m_chosen(size_t(m_addresses.size()), true),
      m_lines(size_t(m_addresses.size()))
{
}

int EtsPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_addresses.size());
}

int EtsPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EtsPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const size_t i = size_t(index.row());
    const EtsGroupAddress &a = m_addresses[index.row()];
    // Only the Address column carries a check box.
    if (role == Qt::CheckStateRole && index.column() == Address)
        return m_chosen[i] ? Qt::Checked : Qt::Unchecked;
    // Tool tips repeat the display text, so long names and warnings can be read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const Line &line = m_lines[i];
    switch (index.column()) {
    case Address:
        return a.address;
    case Name:
        // Before the first showPlan, the line's name is still empty, so the export's own name
        // shows.
        return line.name.isEmpty() ? a.name : line.name;
    case Dpt:
        return a.dpt;
    case Row:
        return line.row;
    case Position:
        return line.position;
    case BitMode:
        return line.bitMode;
    case Length:
        return line.length;
    case Warnings:
        return line.warnings;
    }
    return {};
}

bool EtsPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != Address)
        return false;
    // Routing through setChosen makes a ticked box replan just like a ticked group.
    setChosen({index.row()}, value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags EtsPreviewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == Address ? base | Qt::ItemIsUserCheckable : base;
}

QVariant EtsPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Address:
        return m_messages[Msg::EtsColAddress];
    case Name:
        return m_messages[Msg::EtsColName];
    case Dpt:
        return m_messages[Msg::EtsColDpt];
    case Row:
        return m_messages[Msg::EtsColRow];
    case Position:
        return m_messages[Msg::KnxHeaderPosition]; // the KNX grid's own headers
    case BitMode:
        return m_messages[Msg::KnxHeaderBitMode];
    case Length:
        return m_messages[Msg::KnxHeaderLength];
    case Warnings:
        return m_messages[Msg::EtsColWarnings];
    }
    return {};
}

void EtsPreviewModel::setChosen(const QList<int> &lines, bool chosen)
{
    bool changed = false;
    for (const int line : lines) {
        if (m_chosen[size_t(line)] != chosen) {
            m_chosen[size_t(line)] = chosen;
            changed = true;
        }
    }
    // Nothing is emitted when every listed address already had the wanted state, so the dialog
    // does not replan needlessly.
    if (!changed)
        return;
    // The whole Address column is signalled because the changed lines may be scattered.
    // chosenChanged follows once per call, not once per address.
    emit dataChanged(index(0, Address), index(rowCount() - 1, Address), {Qt::CheckStateRole});
    emit chosenChanged();
}

QList<EtsGroupAddress> EtsPreviewModel::chosenAddresses() const
{
    QList<EtsGroupAddress> chosen;
    for (qsizetype i = 0; i < m_addresses.size(); ++i) {
        if (m_chosen[size_t(i)])
            chosen.append(m_addresses[i]);
    }
    return chosen;
}

void EtsPreviewModel::showPlan(const EtsPlan *plan, const Table *planned, bool groupNames)
{
    // plan->rows is assumed to have been planned from the current choices; otherwise k and the
    // addresses fall out of step.
    size_t k = 0; // index into the plan's rows, which follow the chosen addresses
    for (qsizetype i = 0; i < m_addresses.size(); ++i) {
        Line &line = m_lines[size_t(i)];
        // Every line is reset first, so an address unchosen since the last plan loses its stale
        // cells.
        line = Line{};
        line.name = etsMnemonic(m_addresses[i], groupNames);
        // Unchosen addresses, and every address when planning failed and plan is null, show only
        // their mnemonic. k advances only for chosen ones.
        if (!m_chosen[size_t(i)] || !plan)
            continue;
        const EtsRowPlan &rowPlan = plan->rows[k++];
        const int message = rowPlan.kind == EtsRowKind::New       ? Msg::EtsRowNew
                            : rowPlan.kind == EtsRowKind::Updated ? Msg::EtsRowUpdated
                                                                  : Msg::EtsRowSame;
        line.row = m_messages[message].arg(rowPlan.row);
        // Cells are read from the planned table, so an updated row shows the values it ends up
        // with, including those the plan leaves alone.
        line.position = planned->cell(rowPlan.row, Knx::Position);
        line.bitMode = planned->cell(rowPlan.row, Knx::Bit_Mode);
        line.length = planned->cell(rowPlan.row, Knx::Length);
        line.name = planned->cell(rowPlan.row, Knx::Mnemonic);
        line.warnings = rowPlan.warnings.join(QLatin1Char('\n'));
    }
    // Without this check an empty model would signal the range up to row -1.
    if (!m_addresses.isEmpty())
        emit dataChanged(index(0, Name), index(rowCount() - 1, ColumnCount - 1), {Qt::DisplayRole});
}
