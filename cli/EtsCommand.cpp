/*
 * Imports KNX group addresses from an ETS export file into the KNX access table of a configuration
 * folder. parse turns the command line into an EtsArguments. runImportEts then loads the KNX table
 * and takes the device's KNX ID from the ParGen file as the source address. With automatic
 * positions it also loads the Modbus tables to learn which memory bytes are taken. The plan is
 * applied in memory and saved unless --dry-run is given, then reported as counts, warnings,
 * changes and checks, either as text or as one JSON document.
 */
#include "cli/Commands.h"

#include "cli/ConfTables.h"
#include "cli/FailureLines.h"
#include "comm/ParGenFile.h"
#include "import/EtsPlan.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"
#include "tables/KnxAccessFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const Usage = "usage: gatewright-cli import-ets <configuration-folder> <export-file> [--apci Write|Read]\n"
                          "       [--positions auto|none] [--group-names] [--dry-run] [--json]\n";

struct EtsArguments
{
    QString folder;
    QString exportFile;
    EtsPlanOptions options;
    bool dryRun = false;
    bool json = false;
};

// Any of these gives nullopt, which the caller reports as usage: an unknown dash option, a bad
// --apci or --positions value, or other than two positionals. --apci or --positions given as the
// last argument has no value, falls to the dash test and fails.
std::optional<EtsArguments> parse(const QStringList &args)
{
    EtsArguments a;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--apci") && hasValue) {
            a.options.apci = args[++i];
            // Values are compared case-sensitively, so "write" is rejected.
            if (a.options.apci != QLatin1String("Write") && a.options.apci != QLatin1String("Read"))
                return std::nullopt;
        } else if (arg == QLatin1String("--positions") && hasValue) {
            const QString p = args[++i];
            if (p != QLatin1String("auto") && p != QLatin1String("none"))
                return std::nullopt;
            a.options.positions = p == QLatin1String("auto") ? EtsPositions::Auto : EtsPositions::None;
        } else if (arg == QLatin1String("--group-names")) {
            a.options.groupNames = true;
        } else if (arg == QLatin1String("--dry-run")) {
            a.dryRun = true;
        } else if (arg == QLatin1String("--json")) {
            a.json = true;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return std::nullopt;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2)
        return std::nullopt;
    a.folder = positional[0];
    a.exportFile = positional[1];
    return a;
}

QJsonArray warningsJson(const ImportWarnings &warnings)
{
    QJsonArray list;
    for (const ImportWarning &w : warnings)
        list.append(QJsonObject{{"line", w.line}, {"text", w.text}});
    return list;
}

const char *kindName(EtsRowKind kind)
{
    switch (kind) {
    case EtsRowKind::New:
        return "new";
    case EtsRowKind::Updated:
        return "updated";
    case EtsRowKind::Unchanged:
        return "unchanged";
    }
    return "";
}

} // namespace

int runImportEts(const QStringList &args, CliStreams io)
{
    std::optional<EtsArguments> a = parse(args);
    if (!a) {
        io.err << Usage;
        return 2;
    }
    if (!QFileInfo(a->folder).isDir()) {
        io.err << "gatewright-cli import-ets: no such folder: " << QDir::toNativeSeparators(a->folder) << "\n";
        return 2;
    }
    ConfTables tables;
    tables.setFolder(a->folder);
    MessageTable messages;
    EtsExport read;
    EtsPlan plan;
    try {
        // A file that does not load would lose its rows on writing: nothing is written.
        tables.load(true);
        // This call sits inside the try block, so a GatewrightError while reading the parameter
        // file also ends the command with status 1, before anything is written.
        a->options.sourceAddress = Load_ParGen(tables.state.File_ParGen).KNX_ID_DEV;
        // With --positions none the used map stays all false. With auto the Modbus file is loaded
        // too, so usedMemory sees all three tables.
        std::vector<bool> used(Knx::MemoryBytes, false);
        if (a->options.positions == EtsPositions::Auto) {
            tables.load(false);
            used = usedMemory(tables.knx, tables.read, tables.write);
        }
        read = readEtsExportFile(a->exportFile, messages);
        plan = planEtsImport(read.addresses, tables.knx, std::move(used), a->options, messages);
        applyCellChanges(tables.knx, plan.changes);
        // Under --dry-run the changes are still applied to the in-memory table, so the reported
        // rows and checks show what would have been written.
        if (!a->dryRun)
            tables.save(true);
    } catch (const GatewrightError &e) {
        io.err << e.text() << "\n";
        return 1;
    }

    // Read and plan warnings are merged and stable-sorted by line, so on equal lines the read
    // warnings stay ahead.
    ImportWarnings warnings = read.warnings + plan.warnings;
    std::ranges::stable_sort(warnings, {}, &ImportWarning::line);
    const QString counts = etsCounts(plan, warnings.size(), messages);
    if (a->json) {
        QJsonArray rows;
        // The row and kind of each address come from plan.rows at the same index.
        for (qsizetype i = 0; i < read.addresses.size(); ++i) {
            const EtsGroupAddress &g = read.addresses[i];
            rows.append(QJsonObject{{"line", g.line}, {"address", g.address}, {"name", g.name},
                                    {"dpt", g.dpt}, {"row", plan.rows[size_t(i)].row},
                                    {"kind", kindName(plan.rows[size_t(i)].kind)}});
        }
        QJsonArray checks;
        for (const QString &line : failureLines(knxFailures(tables.knx, FailuresWanted::All), messages))
            checks.append(line);
        // "written" is false under --dry-run. "changes" reuses the warning shape for plan.updates.
        const QJsonObject doc{{"new", plan.newRows}, {"updated", plan.updatedRows}, {"written", !a->dryRun},
                              {"warnings", warningsJson(warnings)}, {"changes", warningsJson(plan.updates)},
                              {"rows", rows}, {"checks", checks}};
        // JSON output returns here, so the counts computed above are used only by the text report.
        io.out << QJsonDocument(doc).toJson(QJsonDocument::Indented);
        io.out.flush();
        return 0;
    }
    io.out << counts << "\n";
    for (const ImportWarning &w : warnings)
        io.out << "warning: " << w.text << "\n";
    for (const ImportWarning &u : plan.updates)
        io.out << "changed: " << u.text << "\n";
    tables.printChecks(true, io.out, messages);
    io.out.flush();
    return 0;
}
