/*
 * Implements the export and import verbs, which move one access table of a configuration folder to
 * and from CSV. Both collect the folder and table name as positional arguments, check the name
 * with namedTable and the folder on disk, then point a ConfTables at the folder and load the file
 * that holds that table. Export writes the CSV to a file or to standard output. Import reads a CSV
 * file, plans cell changes from it, applies them, saves the whole access file and then prints that
 * file's checks.
 */
#include "cli/Commands.h"

#include "cli/ConfTables.h"
#include "import/CsvTable.h"
#include "platform/AtomicFile.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

const char *const ExportUsage =
    "usage: gatewright-cli export <configuration-folder> knx|read|write [-o <file>] [--sep , | ; | tab]\n";
const char *const ImportUsage = "usage: gatewright-cli import <configuration-folder> knx|read|write <file> [--append]\n";

// Only the exact texts ",", ";" and "tab" are accepted; "TAB" or a literal tab character give
// nullopt.
std::optional<QChar> separatorNamed(const QString &name)
{
    if (name == QLatin1String(",") || name == QLatin1String(";"))
        return name[0];
    if (name == QLatin1String("tab"))
        return QLatin1Char('\t');
    return std::nullopt;
}

bool folderExists(const QString &folder, const char *verb, CliStreams io)
{
    if (QFileInfo(folder).isDir())
        return true;
    io.err << "gatewright-cli " << verb << ": no such folder: " << QDir::toNativeSeparators(folder) << "\n";
    return false;
}

} // namespace

int runExport(const QStringList &args, CliStreams io)
{
    QStringList positional;
    QString output;
    QChar separator = QLatin1Char(',');
    bool usage = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // -o is taken only once. A second -o and its file name both become positionals, which
        // makes the count wrong and gives a usage error.
        if (args[i] == QLatin1String("-o") && i + 1 < args.size() && output.isEmpty()) {
            output = args[++i];
        } else if (args[i] == QLatin1String("--sep") && i + 1 < args.size()) {
            const auto sep = separatorNamed(args[++i]);
            // A bad separator name only marks a usage error and keeps the earlier separator; the
            // loop still goes on.
            usage = usage || !sep;
            separator = sep.value_or(separator);
        } else {
            positional << args[i];
        }
    }
    ConfTables tables;
    // Here namedTable only checks the name; the table is looked up again after loading.
    if (usage || positional.size() != 2 || !namedTable(tables, positional[1])) {
        io.err << ExportUsage;
        return 2;
    }
    if (!folderExists(positional[0], "export", io))
        return 2;
    tables.setFolder(positional[0]);
    try {
        // Both "read" and "write" load the Modbus file, which fills both of its tables.
        tables.load(positional[1] == QLatin1String("knx"));
        const QByteArray bytes = exportTableCsv(*namedTable(tables, positional[1]), separator);
        if (!output.isEmpty()) {
            writeFileAtomic(output, bytes);
        } else {
            // Any text buffered in io.out is flushed first so it stays ahead of the raw CSV bytes
            // written to stdout.
            io.out.flush();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            std::fflush(stdout);
        }
    } catch (const GatewrightError &e) {
        io.err << e.text() << "\n";
        return 1;
    }
    return 0;
}

int runImport(const QStringList &args, CliStreams io)
{
    QStringList positional;
    bool append = false;
    // --append may appear anywhere. Every other argument, unknown options included, counts as a
    // positional.
    for (const QString &a : args) {
        if (a == QLatin1String("--append"))
            append = true;
        else
            positional << a;
    }
    ConfTables tables;
    if (positional.size() != 3 || !namedTable(tables, positional[1])) {
        io.err << ImportUsage;
        return 2;
    }
    if (!folderExists(positional[0], "import", io))
        return 2;
    tables.setFolder(positional[0]);
    const bool knxFile = positional[1] == QLatin1String("knx");
    Table &table = *namedTable(tables, positional[1]);
    MessageTable messages;
    try {
        // A file that does not load would lose its rows on writing: nothing is written.
        tables.load(knxFile);
        // Loading, reading the import file and planning can each throw GatewrightError before save
        // is reached, and then nothing is written.
        const TableCsvImport plan = planTableCsvImport(table, readImportFile(positional[2], messages),
                                                       append ? CsvImportMode::Append : CsvImportMode::Replace,
                                                       messages);
        applyCellChanges(table, plan.changes);
        tables.save(knxFile);
        for (const ImportWarning &w : plan.warnings)
            io.out << "warning: " << w.text << "\n";
        io.out << plan.rowCount << " rows imported from row " << plan.firstRow << "\n";
    } catch (const GatewrightError &e) {
        io.err << e.text() << "\n";
        return 1;
    }
    // The checks come after the try block, so an error return skips them and they are printed only
    // once the save has succeeded.
    tables.printChecks(knxFile, io.out, messages);
    io.out.flush();
    return 0;
}
