#pragma once

#include "import/EtsExport.h"
#include "import/EtsPlan.h"
#include "tables/Table.h"

#include <QDialog>
#include <vector>

class EtsPreviewModel;
class MessageTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTreeView;

// The preview of an ETS import: the group tree with check boxes, a filter, one line
// per group address with the row it becomes, the warnings, the APCI and Position
// choices and the counts. Every choice plans again at once; Import is possible while
// the plan fits into the table. The caller applies plan().changes to the table.
class EtsImportDialog : public QDialog
{
    Q_OBJECT
public:
    // knx: the table as the grid holds it; usedBytes: the exchange memory in use
    // (usedMemory); sourceAddress: the gateway's KNX individual address.
    EtsImportDialog(const MessageTable &messages, EtsExport exported, const Table &knx, std::vector<bool> usedBytes,
                    const QString &sourceAddress, QWidget *parent = nullptr);

    // The plan of the current choices (valid while Import is enabled).
    const EtsPlan &plan() const { return m_plan; }
    EtsPreviewModel *preview() const { return m_preview; }

private:
    void buildTree();
    void groupChecked(QStandardItem *item);
    void updateGroupStates();
    void replan();

    const MessageTable &m_messages;
    const Table &m_knx;
    std::vector<bool> m_usedBytes;
    QString m_sourceAddress;
    ImportWarnings m_readWarnings;
    EtsPlan m_plan;
    Table m_planned;
    bool m_updatingTree = false;

    EtsPreviewModel *m_preview;
    QStandardItemModel *m_groups;
    QTreeView *m_tree;
    QLineEdit *m_filter;
    QTableView *m_table;
    QComboBox *m_apci;
    QComboBox *m_positions;
    QCheckBox *m_groupNames;
    QLabel *m_counts;
    QPlainTextEdit *m_warnings;
    QPushButton *m_import;
};
