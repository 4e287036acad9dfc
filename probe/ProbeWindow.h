#pragma once

#include "probe/InMemory.h"
#include "probe/ProbeRun.h"
#include "tables/Table.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class MessageTable;
class Prompter;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;

// What a results view tests: the requests and, as they were when Test was pressed,
// the KNX table (for the objects over the in memory) and the write table (for the
// one write the user may ask for).
struct ProbeJob
{
    QList<ProbeRequest> requests;
    ProbeSettings settings;
    std::optional<Table> knx;
    std::optional<Table> write;
};

// The results of a probe: one line per request, coloured by its outcome, the
// details of the selected line with the readings of its registers, the in memory
// after one cycle, progress and Cancel. It runs on the event loop and never blocks;
// it is a window of its own beside the dialog that opened it.
class ProbeWindow : public QWidget
{
    Q_OBJECT
public:
    ProbeWindow(const MessageTable &messages, Prompter &prompter, QWidget *parent = nullptr);
    ~ProbeWindow() override;

    // Shows the job's requests and runs them.
    void start(ProbeJob job);
    bool running() const;
    void setTexts();

    // How the values of a write are asked (label, proposed text); nullopt: the user
    // gave up. Tests replace the input box.
    using ValueAsker = std::function<std::optional<QString>(const QString &label, const QString &proposal)>;
    void setValueAsker(ValueAsker asker) { m_askValues = std::move(asker); }

    // The in memory measured by the last read run, for the memory map.
    MeasuredMemory measuredIn() const;

signals:
    void runFinished();

private:
    struct Line
    {
        ProbeRequest request;
        ProbeResult result;
    };
    void runLines(int first, int count, ProbeSettings settings);
    void showLine(int line);
    void showDetails();
    void showInMemory();
    void updateButtons();
    void runAgain();
    void writeSelected();
    int selectedLine() const;
    // The requests of the job and their results (the writes after them left out).
    void readRun(QList<ProbeRequest> &requests, QList<ProbeResult> &results) const;

    const MessageTable &m_messages;
    Prompter &m_prompter;
    ProbeJob m_job;
    QList<Line> m_lines;
    int m_readLines = 0;          // lines 0..m_readLines-1 are the job's requests; writes follow
    QPointer<ProbeRun> m_run;
    int m_runFirst = 0;
    ValueAsker m_askValues;

    QLabel *m_note;
    QLabel *m_readBackNote;
    QTableWidget *m_list;
    QTabWidget *m_tabs;
    QPlainTextEdit *m_details;
    QPlainTextEdit *m_inMemory;
    QProgressBar *m_progress;
    QLabel *m_status;
    QCheckBox *m_neighbours;
    QPushButton *m_again;
    QPushButton *m_write;
    QPushButton *m_cancel;
};
