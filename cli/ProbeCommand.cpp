/*
 * Sends the Modbus read requests of a configuration folder's read table to the live slaves and
 * reports each answer. The report is either one line per row while the probe runs or one JSON
 * document at the end. The ParGen file supplies the default time-out, and readRequests builds the
 * requests from the read table for the wanted rows. A ProbeRun is started, and a local QEventLoop
 * runs until the run signals finished. Results are then read by the same index as the requests.
 * The exit status is 0 only when every asked row was probed and every request answered Ok.
 */
#include "cli/Commands.h"

#include "comm/ParGenFile.h"
#include "platform/GatewrightError.h"
#include "probe/Interpretation.h"
#include "probe/ProbeRun.h"
#include "shell/AppState.h"
#include "shell/MessageTable.h"
#include "store/ConfFolders.h"
#include "tables/ModbusAccessFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const Usage =
    "usage: gatewright-cli probe <configuration-folder> [--rows 1,3-7] [--timeout ms] [--total ms] [--json]\n";

struct Options
{
    QString folder;
    QList<int> rows;
    int timeoutMs = 0; // 0: the configuration's Modbus time-out
    // Limit on the whole run, 60 s unless --total is given.
    int totalMs = 60000;
    bool json = false;
};

// Returns 0 for text that is not an integer above 0, so 0 doubles as the error value: "250" gives
// 250, while "-5" and "abc" give 0.
int positive(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// False for a usage error, with its reason.
bool parse(const QStringList &args, Options &o, QString &problem)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == u"--json") {
            o.json = true;
        } else if (a == u"--rows" && hasValue) {
            bool ok = false;
            // parseRowList accepts rows up to Modbus::Rows and reports failure through ok. A later
            // --rows replaces an earlier one.
            o.rows = parseRowList(args[++i], Modbus::Rows, &ok);
            if (!ok) {
                problem = QStringLiteral("--rows wants rows 1 to %1 such as 1,3-7").arg(Modbus::Rows);
                return false;
            }
        } else if ((a == u"--timeout" || a == u"--total") && hasValue) {
            // One branch serves both time options by binding a reference to the field that the
            // option names.
            int &target = a == u"--timeout" ? o.timeoutMs : o.totalMs;
            target = positive(args[++i]);
            if (!target) {
                problem = a + QStringLiteral(" wants a number of milliseconds above 0");
                return false;
            }
        } else if (!a.startsWith(u'-') && o.folder.isEmpty()) {
            o.folder = a;
        } else {
            problem = QStringLiteral("unexpected argument: ") + a;
            return false;
        }
    }
    if (o.folder.isEmpty())
        problem = QStringLiteral("no configuration folder");
    return !o.folder.isEmpty();
}

// The machine's name of an outcome in the JSON output.
QString outcomeKey(ProbeOutcome outcome)
{
    switch (outcome) {
    case ProbeOutcome::Ok: return QStringLiteral("ok");
    case ProbeOutcome::Exception: return QStringLiteral("exception");
    case ProbeOutcome::TimeOut: return QStringLiteral("time-out");
    case ProbeOutcome::Refused: return QStringLiteral("connection refused");
    case ProbeOutcome::Reset: return QStringLiteral("connection reset");
    case ProbeOutcome::NotSent: return QStringLiteral("not sent");
    case ProbeOutcome::Cancelled: return QStringLiteral("cancelled");
    case ProbeOutcome::Pending: break;
    }
    return QStringLiteral("waiting");
}

QString line(const ProbeRequest &r, const ProbeResult &result, const MessageTable &messages)
{
    // Example: row 3 answered in 12 ms gives "row 3: ", the outcome text, " (12 ms) " and the raw
    // data. A NotSent outcome instead gets its detail after a colon.
    QString text = QStringLiteral("row %1: ").arg(r.row) + outcomeText(result, messages);
    if (result.outcome == ProbeOutcome::Ok)
        text += QStringLiteral(" (%1 ms) ").arg(result.elapsedMs) + rawText(result.data, r.bits());
    if (result.outcome == ProbeOutcome::NotSent)
        text += QStringLiteral(": ") + result.detail;
    return text;
}

QJsonObject jsonOf(const ProbeRequest &r, const ProbeResult &result, const MessageTable &messages)
{
    QJsonObject o{{"row", r.row},
                  {"slave", r.endpoint()},
                  {"unit", r.unitId},
                  {"function", r.functionCode},
                  {"address", r.address},
                  {"points", r.count},
                  {"outcome", outcomeKey(result.outcome)}};
    // The elapsed time is reported only when the slave answered, raised an exception or timed out.
    if (result.outcome == ProbeOutcome::Ok || result.outcome == ProbeOutcome::Exception
        || result.outcome == ProbeOutcome::TimeOut)
        o.insert("ms", result.elapsedMs);
    if (result.outcome == ProbeOutcome::Ok) {
        QJsonArray data;
        for (std::uint16_t v : result.data)
            data << (r.bits() ? QJsonValue(int(v)) : QJsonValue(rawText({v}, false)));
        o.insert("data", data);
    }
    if (result.outcome == ProbeOutcome::Exception) {
        o.insert("exception", result.exceptionCode);
        o.insert("name", exceptionName(result.exceptionCode, messages));
    }
    if (!result.detail.isEmpty())
        o.insert("detail", result.detail);
    return o;
}

} // namespace

int Run_Probe(const QStringList &args, CliStreams io)
{
    Options o;
    QString problem;
    if (!parse(args, o, problem)) {
        io.err << "gatewright-cli probe: " << problem << "\n" << Usage;
        return 2;
    }
    if (!QFileInfo(o.folder).isDir()) {
        io.err << "gatewright-cli probe: no such folder: " << QDir::toNativeSeparators(o.folder) << "\n";
        return 2;
    }
    AppState state;
    state.Active_Conf_Dir = QDir::toNativeSeparators(QDir::cleanPath(o.folder));
    Set_Files(state);
    const MessageTable messages;

    ProbeSettings settings;
    Table read(Modbus::ReadLayout);
    Table write(Modbus::WriteLayout);
    try {
        // parse never leaves a --timeout of 0, so 0 here means no --timeout was given and the
        // ParGen time-out applies.
        settings.timeoutMs = o.timeoutMs ? o.timeoutMs : defaultTimeoutMs(Load_ParGen(state.File_ParGen));
        Load_Modbus_Access(read, write, state.File_ModbusTCPM_Access);
    } catch (const GatewrightError &e) {
        io.err << "gatewright-cli probe: " << e.text() << "\n";
        return 1;
    }
    settings.totalLimitMs = o.totalMs;

    // Only read requests: the command line never writes to a slave.
    const QList<ProbeRequest> requests = readRequests(read, o.rows);
    bool allAnswered = !requests.isEmpty();
    // A requested row that produced no request is reported and forces exit status 1, but the other
    // rows are still probed.
    for (int row : std::as_const(o.rows)) {
        const bool taken = std::any_of(requests.begin(), requests.end(), [row](const ProbeRequest &r) { return r.row == row; });
        if (!taken) {
            io.err << "row " << row << ": not an enabled row before the end of the read table\n";
            allAnswered = false;
        }
    }
    if (requests.isEmpty()) {
        io.err << "gatewright-cli probe: no enabled read row to probe\n";
        return 1;
    }

    ProbeRun probe(requests, settings);
    QEventLoop loop;
    QObject::connect(&probe, &ProbeRun::finished, &loop, &QEventLoop::quit);
    if (!o.json) {
        // Text lines are printed and flushed as each result arrives, so progress shows while the
        // loop runs; JSON output waits until the end.
        QObject::connect(&probe, &ProbeRun::resultReady, &loop, [&](int i) {
            io.out << line(probe.requests()[i], probe.results()[i], messages) << "\n";
            io.out.flush();
        });
    }
    probe.start();
    // If the probe already finished inside start, exec would wait for a finished signal that was
    // already sent, so the loop runs only while the probe is running.
    if (probe.running())
        loop.exec();

    QJsonArray rows;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        // Any outcome other than Ok clears allAnswered.
        allAnswered = allAnswered && probe.results()[i].outcome == ProbeOutcome::Ok;
        rows << jsonOf(requests[i], probe.results()[i], messages);
    }
    if (o.json)
        io.out << QJsonDocument(QJsonObject{{"rows", rows}}).toJson(QJsonDocument::Indented);
    io.out.flush();
    return allAnswered ? 0 : 1;
}
