#pragma once

#include "import/EtsExport.h"
#include "import/EtsPlan.h"

#include <QAbstractTableModel>
#include <vector>

class MessageTable;
class Table;

// The lines of the ETS import preview: one per group address of the export, with a
// check box (chosen or not) and the row it becomes in the KNX table under the
// current plan: its number and kind, Position, Bit_Mode, Length and its warnings.
class EtsPreviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Address, Name, Dpt, Row, Position, BitMode, Length, Warnings, ColumnCount };

    EtsPreviewModel(const MessageTable &messages, QList<EtsGroupAddress> addresses, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QList<EtsGroupAddress> &addresses() const { return m_addresses; }
    bool isChosen(int line) const { return m_chosen[size_t(line)]; }
    // Chooses or drops the given lines at once.
    void setChosen(const QList<int> &lines, bool chosen);
    QList<EtsGroupAddress> chosenAddresses() const;

    // Shows a plan of chosenAddresses() and the KNX table it was made for, with the
    // plan applied (no plan: the rows are left blank).
    void showPlan(const EtsPlan *plan, const Table *planned, bool groupNames);

signals:
    void chosenChanged();

private:
    struct Line
    {
        QString row, position, bitMode, length, warnings, name;
    };

    const MessageTable &m_messages;
    QList<EtsGroupAddress> m_addresses;
    std::vector<bool> m_chosen;
    std::vector<Line> m_lines;
};
