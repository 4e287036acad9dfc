#pragma once

#include "memory/Analysis.h"
#include "memory/ByteUse.h"

#include <QBitArray>
#include <QByteArray>
#include <QDialog>
#include <functional>

struct Application;
class MemoryGrid;
class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The exchange memory seen: the in and the out memory as grids of their bytes
// coloured by use, and beside them the findings grouped by kind. Clicking a finding,
// one of its rows or a byte that one row touches hands that row to the opener, which
// opens it where the window was opened from.
class MemoryMapWindow : public QDialog
{
    Q_OBJECT
public:
    using RowOpener = std::function<void(const Memory::RowRef &row)>;

    explicit MemoryMapWindow(const Application &app, QWidget *parent = nullptr);

    // Analyses the tables (read now, not kept) and shows the result.
    void setConfiguration(const Memory::Configuration &configuration);
    void setRowOpener(RowOpener opener) { m_opener = std::move(opener); }
    // Values a live read of the in memory produced; bytes not known show no value.
    void setMeasuredIn(const QByteArray &bytes, const QBitArray &known);

    const Memory::Analysis &analysis() const { return m_analysis; }

private:
    void fillFindings();
    void fillGroup(QTreeWidgetItem *group);
    void findingClicked(QTreeWidgetItem *item);
    void byteClicked(MemoryGrid *grid, int byte);
    void open(const Memory::RowRef &row);

    const Application &m_app;
    Memory::Analysis m_analysis;
    Memory::MemoryUse m_use;
    RowOpener m_opener;

    QTabWidget *m_tabs;
    MemoryGrid *m_in;
    MemoryGrid *m_out;
    QLabel *m_summary;
    QTreeWidget *m_findings;
};
