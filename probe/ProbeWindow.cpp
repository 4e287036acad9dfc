#include "probe/ProbeWindow.h"

#include "platform/Guard.h"
#include "platform/Prompter.h"
#include "probe/Interpretation.h"
#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "ui/Look.h"

#include <QBitArray>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// This order fixes both the header labels in setTexts and the texts array in showLine; ColumnCount
// sizes both.
enum Column { RowColumn, SlaveColumn, FunctionColumn, AddressColumn, PointsColumn, OutcomeColumn, TimeColumn,
              DataColumn, ColumnCount };

// Connection failures share one colour, and rows never sent or cancelled share another; Pending
// falls through to white.
QColor outcomeColour(ProbeOutcome outcome)
{
    switch (outcome) {
    case ProbeOutcome::Ok: return QColor(0xC8F0C8);
    case ProbeOutcome::Exception: return QColor(0xFFD8B0);
    case ProbeOutcome::TimeOut:
    case ProbeOutcome::Refused:
    case ProbeOutcome::Reset: return QColor(0xF8C0C0);
    case ProbeOutcome::NotSent:
    case ProbeOutcome::Cancelled: return QColor(0xE0E0E0);
    case ProbeOutcome::Pending: break;
    }
    return QColor(Qt::white);
}

} // namespace

ProbeWindow::ProbeWindow(const MessageTable &messages, Prompter &prompter, QWidget *parent)
    : QWidget(parent, Qt::Window), m_messages(messages), m_prompter(prompter)
{
    setObjectName(QStringLiteral("ProbeWindow"));
    // Closing the window deletes it; the destructor then cancels any run still going.
    setAttribute(Qt::WA_DeleteOnClose);
    // The value prompt is held as a function member; writeSelected calls it and treats nullopt, a
    // cancelled dialog, as giving up.
    m_askValues = [this](const QString &label, const QString &proposal) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(this, windowTitle(), label, QLineEdit::Normal, proposal, &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    };

    auto *layout = new QVBoxLayout(this);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("L_SharedSlaves"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    m_readBackNote = new QLabel(this);
    m_readBackNote->setObjectName(QStringLiteral("L_ReadBack"));
    m_readBackNote->setWordWrap(true);
    m_readBackNote->hide();
    layout->addWidget(m_readBackNote);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_list = new QTableWidget(0, ColumnCount, splitter);
    m_list->setObjectName(QStringLiteral("Results"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->setWordWrap(false);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of one text line plus 6 pixels, as word wrap is off.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_tabs = new QTabWidget(splitter);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_details = new QPlainTextEdit(m_tabs);
    m_details->setObjectName(QStringLiteral("Details"));
    m_inMemory = new QPlainTextEdit(m_tabs);
    m_inMemory->setObjectName(QStringLiteral("InMemory"));
    // Both panes are read-only, fixed-width and unwrapped so columns of numbers line up; the tab
    // titles come from setTexts.
    for (QPlainTextEdit *pane : {m_details, m_inMemory}) {
        pane->setReadOnly(true);
        pane->setFont(fixed);
        pane->setLineWrapMode(QPlainTextEdit::NoWrap);
        m_tabs->addTab(pane, QString());
    }
    // The results list takes 2 parts of the height, the tabs 3.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);

    auto *bar = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(160);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    m_neighbours = new QCheckBox(this);
    m_neighbours->setObjectName(QStringLiteral("CB_Neighbours"));
    m_again = new QPushButton(this);
    m_again->setObjectName(QStringLiteral("Btn_RunAgain"));
    m_write = new QPushButton(this);
    m_write->setObjectName(QStringLiteral("Btn_Write"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton *b : {m_again, m_write, m_cancel})
        Look::styleButton(b);
    bar->addWidget(m_progress);
    bar->addWidget(m_status, 1);
    bar->addWidget(m_neighbours);
    bar->addWidget(m_again);
    bar->addWidget(m_write);
    bar->addWidget(m_cancel);
    layout->addLayout(bar);

    // A new selection refreshes the details and the Write button, which depends on the selected
    // line.
    connect(m_list, &QTableWidget::itemSelectionChanged, this, [this] {
        showDetails();
        updateButtons();
    });
    // Cancel only asks the run to stop; the run's own resultReady and finished signals do the
    // rest.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_run)
            m_run->cancel();
    });
    // Both actions go through guarded with the prompter, as the dialog's Test action does.
    connect(m_again, &QPushButton::clicked, this, [this] { guarded(m_prompter, [&] { runAgain(); }); });
    connect(m_write, &QPushButton::clicked, this, [this] { guarded(m_prompter, [&] { writeSelected(); }); });

    setTexts();
    resize(1000, 700);
}

ProbeWindow::~ProbeWindow()
{
    // A run still going is cancelled; the ProbeRun is a child of this window.
    if (m_run)
        m_run->cancel();
}

void ProbeWindow::setTexts()
{
    const MessageTable &m = m_messages;
    setWindowTitle(m[Msg::ProbeTitle]);
    m_note->setText(m[Msg::ProbeSharedSlaves]);
    m_readBackNote->setText(m[Msg::ProbeReadBack]);
    m_list->setHorizontalHeaderLabels({m[Msg::ProbeColumnRow], m[Msg::ProbeColumnSlave], m[Msg::ProbeColumnFunction],
                                       m[Msg::ProbeColumnAddress], m[Msg::ProbeColumnPoints],
                                       m[Msg::ProbeColumnOutcome], m[Msg::ProbeColumnTime],
                                       m[Msg::ProbeColumnData]});
    m_tabs->setTabText(0, m[Msg::ProbeDetailsTab]);
    m_tabs->setTabText(1, m[Msg::ProbeInMemoryTab]);
    m_neighbours->setText(m[Msg::ProbeTryNeighbours]);
    m_again->setText(m[Msg::ProbeRunAgain]);
    m_write->setText(m[Msg::ProbeWrite]);
    m_cancel->setText(m[Msg::ProbeCancel]);
}

void ProbeWindow::start(ProbeJob job)
{
    // A new job is refused while a run is going.
    if (running())
        return;
    m_job = std::move(job);
    m_neighbours->setChecked(m_job.settings.tryNeighbours);
    // The read-back note shows only when the job carries a write table.
    m_readBackNote->setVisible(m_job.write.has_value());
    m_lines.clear();
    // Each request gets a line with a Pending result; at this point every line is a read line.
    for (const ProbeRequest &r : std::as_const(m_job.requests))
        m_lines << Line{r, {}};
    m_readLines = int(m_lines.size());
    // The row count drops to 0 first so no item from a previous job is left over.
    m_list->setRowCount(0);
    m_list->setRowCount(m_readLines);
    for (int i = 0; i < m_readLines; ++i)
        showLine(i);
    m_list->resizeColumnsToContents();
    runLines(0, m_readLines, m_job.settings);
}

bool ProbeWindow::running() const
{
    return m_run && m_run->running();
}

void ProbeWindow::runLines(int first, int count, ProbeSettings settings)
{
    QList<ProbeRequest> requests;
    // Results are reset to Pending and redrawn before the run starts.
    for (int i = first; i < first + count; ++i) {
        m_lines[i].result = {};
        requests << m_lines[i].request;
        showLine(i);
    }
    // m_runFirst maps the run's 0-based indices onto lines; there is only one run at a time.
    m_runFirst = first;
    m_run = new ProbeRun(requests, settings, this);
    m_progress->setRange(0, count);
    m_progress->setValue(0);
    m_status->setText(m_messages[Msg::ProbeProgress].arg(0).arg(count));
    connect(m_run, &ProbeRun::resultReady, this, [this, count](int index) {
        m_lines[m_runFirst + index].result = m_run->results()[index];
        showLine(m_runFirst + index);
        m_progress->setValue(index + 1);
        m_status->setText(m_messages[Msg::ProbeProgress].arg(index + 1).arg(count));
        // The details are redrawn only if the selected line is the one just updated.
        if (selectedLine() == m_runFirst + index)
            showDetails();
    });
    // first and count are captured so the Ok tally covers only this run's lines.
    connect(m_run, &ProbeRun::finished, this, [this, first, count] {
        int ok = 0;
        for (int i = first; i < first + count; ++i)
            ok += m_lines[i].result.outcome == ProbeOutcome::Ok ? 1 : 0;
        m_status->setText(m_messages[Msg::ProbeDone].arg(ok).arg(count));
        m_list->resizeColumnsToContents();
        // deleteLater, since this handler runs inside the run's own signal.
        m_run->deleteLater();
        m_run = nullptr;
        showInMemory();
        updateButtons();
        if (first == 0)
            emit measured(measuredIn());
        emit runFinished();
    });
    m_run->start();
    updateButtons();
}

void ProbeWindow::showLine(int line)
{
    const ProbeRequest &r = m_lines[line].request;
    const ProbeResult &result = m_lines[line].result;
    // Only Ok, Exception and TimeOut show a time; every other outcome leaves the column blank.
    const bool sent = result.outcome == ProbeOutcome::Ok || result.outcome == ProbeOutcome::Exception
                      || result.outcome == ProbeOutcome::TimeOut;
    // The data column holds the raw values for Ok, otherwise the detail text, such as the row's
    // problem or the socket's error.
    const QString texts[ColumnCount] = {
        QString::number(r.row),
        m_messages[Msg::ProbeSlaveUnit].arg(r.endpoint()).arg(r.unitId),
        QString::number(r.functionCode),
        QString::number(r.address),
        QString::number(r.count),
        outcomeText(result, m_messages),
        sent ? QString::number(result.elapsedMs) : QString(),
        result.outcome == ProbeOutcome::Ok ? rawText(result.data, r.bits()) : result.detail,
    };
    const QColor colour = outcomeColour(result.outcome);
    for (int col = 0; col < ColumnCount; ++col) {
        // Items are created on first draw and reused afterwards.
        QTableWidgetItem *item = m_list->item(line, col);
        if (!item) {
            item = new QTableWidgetItem;
            m_list->setItem(line, col, item);
        }
        item->setText(texts[col]);
        item->setBackground(colour);
    }
}

int ProbeWindow::selectedLine() const
{
    const QList<QTableWidgetItem *> items = m_list->selectedItems();
    // With SingleSelection and SelectRows, all selected items share one row; -1 when nothing is
    // selected.
    return items.isEmpty() ? -1 : items.first()->row();
}

void ProbeWindow::showDetails()
{
    const int line = selectedLine();
    if (line < 0) {
        m_details->clear();
        return;
    }
    const ProbeRequest &r = m_lines[line].request;
    const ProbeResult &result = m_lines[line].result;
    QStringList text;
    text << QStringLiteral("%1 %2 | %3 | %4 %5 | %6 %7 | %8 %9")
                .arg(m_messages[Msg::ProbeColumnRow])
                .arg(r.row)
                .arg(m_messages[Msg::ProbeSlaveUnit].arg(r.endpoint()).arg(r.unitId))
                .arg(m_messages[Msg::ProbeColumnFunction])
                .arg(r.functionCode)
                .arg(m_messages[Msg::ProbeColumnAddress])
                .arg(r.address)
                .arg(m_messages[Msg::ProbeColumnPoints])
                .arg(r.count);
    // Pending shows no time, as nothing has been measured yet.
    text << outcomeText(result, m_messages)
                + (result.outcome == ProbeOutcome::Pending ? QString()
                                                           : QStringLiteral(" (%1 ms)").arg(result.elapsedMs));
    if (!result.detail.isEmpty())
        text << result.detail;
    if (const QString hint = neighbourHint(r.address, result, m_messages); !hint.isEmpty())
        text << hint;
    // The raw values come first, then a per-register breakdown for register reads; bit reads show
    // only the raw line.
    if (result.outcome == ProbeOutcome::Ok && !result.data.isEmpty()) {
        text << QString() << rawText(result.data, r.bits()) << QString();
        if (!r.bits())
            text << registerDetails(result.data, r.address, m_messages[Msg::ProbeRegisterHeading],
                                    m_messages[Msg::ProbePairHeading]);
    }
    m_details->setPlainText(text.join(u'\n'));
}

// Only lines before m_readLines count, so appended write lines never enter the measurement or the
// in-memory report.
void ProbeWindow::readRun(QList<ProbeRequest> &requests, QList<ProbeResult> &results) const
{
    for (int i = 0; i < m_readLines; ++i) {
        requests << m_lines[i].request;
        results << m_lines[i].result;
    }
}

MeasuredMemory ProbeWindow::measuredIn() const
{
    QList<ProbeRequest> requests;
    QList<ProbeResult> results;
    readRun(requests, results);
    return measuredInMemory(requests, results);
}

void ProbeWindow::showInMemory()
{
    QList<ProbeRequest> requests;
    QList<ProbeResult> results;
    readRun(requests, results);
    // The KNX table is passed only when it loaded, a null pointer otherwise.
    m_inMemory->setPlainText(inMemoryReport(requests, results, m_job.knx ? &*m_job.knx : nullptr, m_messages));
}

void ProbeWindow::updateButtons()
{
    const bool busy = running();
    m_cancel->setEnabled(busy);
    // Run again needs no run going and at least one read line.
    m_again->setEnabled(!busy && m_readLines > 0);
    m_neighbours->setEnabled(!busy);
    const int line = selectedLine();
    m_write->setVisible(m_job.write.has_value());
    // Write is hidden for a job without a write table. It is enabled only between runs, for a
    // selected line that has a write table and no problem.
    m_write->setEnabled(!busy && line >= 0 && m_lines[line].request.writeTable && m_lines[line].request.problem.isEmpty());
}

void ProbeWindow::runAgain()
{
    if (running())
        return;
    // Written lines are dropped from both m_lines and the table before running again.
    m_lines.resize(m_readLines);
    m_list->setRowCount(m_readLines);
    ProbeSettings settings = m_job.settings;
    // The neighbour box takes effect from the next run.
    settings.tryNeighbours = m_neighbours->isChecked();
    runLines(0, m_readLines, settings);
}

// A write is sent only for the one row chosen, with the values the user gives,
// after a question that names the slave, the address and the values.
void ProbeWindow::writeSelected()
{
    const int line = selectedLine();
    if (running() || line < 0 || !m_job.write || !m_lines[line].request.writeTable)
        return;
    const Line &chosen = m_lines[line];
    // Proposed: what the slave holds now, as just read back; else zeros.
    QList<std::uint16_t> proposal = chosen.result.outcome == ProbeOutcome::Ok ? chosen.result.data
                                                                              : QList<std::uint16_t>();
    // Cut or padded with zeros to the row's point count; a failed read-back proposes count zeros.
    proposal.resize(chosen.request.count);
    // The write request is built from the write table's row; a problem there stops the write with
    // an error.
    ProbeRequest request = writeRequest(*m_job.write, chosen.request.row, proposal);
    if (!request.problem.isEmpty()) {
        m_prompter.error(request.problem);
        return;
    }
    const std::optional<QString> typed =
        m_askValues(m_messages[Msg::ProbeWriteValues].arg(request.row).arg(request.count),
                    rawText(proposal, request.bits()));
    if (!typed)
        return;
    const std::optional<QList<std::uint16_t>> values = parseWriteValues(*typed, request);
    // Values that do not parse against the request give an error naming the expected count.
    if (!values) {
        m_prompter.error(m_messages[Msg::ProbeWriteBadValues].arg(request.count));
        return;
    }
    request.values = *values;
    const QString question = m_messages[Msg::ProbeWriteConfirm]
                                 .arg(request.endpoint())
                                 .arg(request.unitId)
                                 .arg(request.address)
                                 .arg(request.functionCode)
                                 .arg(rawText(request.values, request.bits()));
    // Nothing is sent unless the user confirms.
    if (!m_prompter.ask(question))
        return;
    // The write goes in a new line after the read lines, so the read-back results stay in view and
    // outside the in-memory report.
    m_lines << Line{request, {}};
    const int written = int(m_lines.size()) - 1;
    m_list->setRowCount(written + 1);
    ProbeSettings settings = m_job.settings;
    // Neighbours are never tried for a write.
    settings.tryNeighbours = false;
    runLines(written, 1, settings);
}
