/*
 * Analyses how the rows of a configuration folder's KNX and Modbus access files use device memory.
 * It reports the findings and the byte use either as fixed text lines or as one JSON document.
 * runMap loads the compiled rows from both files, runs analyse on their configuration and derives
 * the in and out memory use from the result. The helpers format a Finding or a ByteUse for each
 * output form. The exit status is 1 when any finding is an error.
 */
#include "cli/Commands.h"

#include "memory/Analysis.h"
#include "memory/ByteUse.h"
#include "memory/CompiledRows.h"
#include "memory/FindingText.h"
#include "platform/GatewrightError.h"
#include "shell/AppState.h"
#include "shell/MessageTable.h"
#include "store/ConfFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace Memory;

const char *const MapUsage = "usage: gatewright-cli map <configuration-folder> [--json]\n";

// Any Source other than Knx or Read is taken as the write table.
const Table &tableOf(const CompiledRows &tables, Source source)
{
    return source == Source::Knx ? tables.knx : source == Source::Read ? tables.read : tables.write;
}

QString rowsText(const Finding &f)
{
    QStringList rows;
    for (const RowRef &r : f.rows)
        rows << tableKeyword(r.table) + QLatin1Char(':') + QString::number(r.row);
    return rows.join(QLatin1Char(','));
}

// "error read-overlap read:1,read:2 bytes 1-1"
QString findingLine(const Finding &f, const CompiledRows &tables)
{
    QString line = severityKeyword(f.severity()) + QLatin1Char(' ') + kindKeyword(f.kind) + QLatin1Char(' ')
                   + rowsText(f);
    if (f.hasBytes())
        line += QStringLiteral(" bytes %1-%2").arg(f.firstByte).arg(f.lastByte);
    // For a NotAnItem finding, the table of the first row reference supplies the column's
    // attribute, so the bad value prints as attribute="value". Other kinds only append any detail
    // text.
    if (f.kind == Kind::NotAnItem) {
        const Table &t = tableOf(tables, f.rows.first().table);
        line += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(t.column(f.column).attribute), f.detail);
    } else if (!f.detail.isEmpty()) {
        line += QLatin1Char(' ') + f.detail;
    }
    return line;
}

QString rangesText(const QList<ByteRange> &ranges)
{
    QStringList parts;
    for (const ByteRange &r : ranges)
        parts << (r.first == r.last ? QString::number(r.first) : QStringLiteral("%1-%2").arg(r.first).arg(r.last));
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char(' '));
}

// "1 byte", "2 bytes": the lines are fixed English for scripts.
QString bytesText(int count)
{
    return count == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(count);
}

QString useLine(const char *name, const char *modbus, const ByteUse &use)
{
    // Example: in the "in" area, 4 Modbus bytes, 1 KNX byte, no conflicts and free bytes 0-9 give
    // "in memory: 4 bytes Modbus read, 1 byte KNX, 0 bytes in conflict; free 0-9".
    return QStringLiteral("%1 memory: %2 %3, %4 KNX, %5 in conflict; free %6")
        .arg(QLatin1String(name), bytesText(countBytes(use, Use::Modbus)), QLatin1String(modbus),
             bytesText(countBytes(use, Use::Knx)), bytesText(countBytes(use, Use::Conflict)),
             rangesText(freeRanges(use)));
}

QJsonObject useJson(const ByteUse &use)
{
    QJsonArray free;
    for (const ByteRange &r : freeRanges(use))
        free.append(QJsonArray{r.first, r.last});
    return {{"modbus", countBytes(use, Use::Modbus)},
            {"knx", countBytes(use, Use::Knx)},
            {"conflict", countBytes(use, Use::Conflict)},
            {"free", free}};
}

QJsonObject findingJson(const Finding &f, const CompiledRows &tables)
{
    QJsonArray rows;
    for (const RowRef &r : f.rows)
        rows.append(QJsonObject{{"table", QString(tableKeyword(r.table))}, {"row", r.row}});
    QJsonObject o{{"severity", QString(severityKeyword(f.severity()))},
                  {"kind", QString(kindKeyword(f.kind))},
                  {"rows", rows}};
    if (f.hasBytes()) {
        // The byte fields appear only when the finding has bytes. An area other than In or Out is
        // written as "both".
        o.insert("area", f.area == Area::In ? "in" : f.area == Area::Out ? "out" : "both");
        o.insert("firstByte", f.firstByte);
        o.insert("lastByte", f.lastByte);
    }
    if (f.kind == Kind::NotAnItem) {
        const Table &t = tableOf(tables, f.rows.first().table);
        o.insert("attribute", QLatin1String(t.column(f.column).attribute));
    }
    if (!f.detail.isEmpty())
        o.insert(f.kind == Kind::SlaveRequests ? "slave" : "text", f.detail);
    return o;
}

} // namespace

int runMap(const QStringList &args, CliStreams io)
{
    // --json counts only as the second of exactly two arguments, and a first argument starting
    // with "-" is a usage error. An empty list fails the first test, so args[0] is never read.
    const bool json = args.size() == 2 && args[1] == QLatin1String("--json");
    if ((args.size() != 1 && !json) || args[0].startsWith(QLatin1Char('-'))) {
        io.err << MapUsage;
        return 2;
    }
    if (!QFileInfo(args[0]).isDir()) {
        io.err << "gatewright-cli map: no such folder: " << QDir::toNativeSeparators(args[0]) << "\n";
        return 2;
    }
    AppState state;
    state.Active_Conf_Dir = QDir::toNativeSeparators(QDir::cleanPath(args[0]));
    Set_Files(state);
    CompiledRows tables;
    try {
        loadCompiledRows(tables, state.File_KNX_Access, state.File_ModbusTCPM_Access);
    } catch (const GatewrightError &e) {
        io.err << e.text() << "\n";
        return 1;
    }
    const Analysis analysis = analyse(tables.configuration());
    const MemoryUse use = memoryUse(analysis);
    // Only errors decide the exit status; warnings and notes are counted but leave it at 0.
    const int errors = analysis.count(Severity::Error);
    if (json) {
        QJsonArray findings;
        for (const Finding &f : analysis.findings)
            findings.append(findingJson(f, tables));
        const QJsonObject root{{"findings", findings},
                               {"errors", errors},
                               {"warnings", analysis.count(Severity::Warning)},
                               {"notes", analysis.count(Severity::Note)},
                               {"in", useJson(use.in)},
                               {"out", useJson(use.out)}};
        io.out << QJsonDocument(root).toJson(QJsonDocument::Indented);
    } else {
        for (const Finding &f : analysis.findings)
            io.out << findingLine(f, tables) << "\n";
        io.out << useLine("in", "Modbus read", use.in) << "\n"
               << useLine("out", "Modbus write", use.out) << "\n"
               << findingCounts(analysis, MessageTable()) << "\n";
    }
    io.out.flush();
    return errors ? 1 : 0;
}
