/*
 * Implements the find and replace verbs of the command-line tool over the three tables of a
 * configuration folder: the KNX table and the Modbus read and write tables. Both verbs parse the
 * same argument form with parse, load both files with load, and walk the tables in the fixed order
 * that named gives. find prints each matching cell with its location from where. replace applies
 * every change in memory first. It then writes nothing unless each changed file passes validation
 * and the table-end check, and it saves only the files whose tables changed.
 */
#include "cli/Commands.h"

#include "cli/ConfTables.h"

#include "shell/MessageTable.h"
#include "platform/GatewrightError.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/TableSearch.h"

#include <QDir>
#include <QFileInfo>

// find and replace: the find bar of the table dialogs over a configuration folder.

namespace {

// The parsed command line: the folder, the query built from the text and the flags, and the
// replacement, which stays empty for find.
struct SearchArgs
{
    QString folder;
    SearchQuery query;
    QString replacement;
};

// <folder> <text> [<replacement>] [--whole-cell] [--match-case]; nullopt: usage error.
std::optional<SearchArgs> parse(const QStringList &args, int positionals)
{
    SearchArgs r;
    QStringList plain;
    // Flags may appear anywhere among the positionals; any other argument, an unknown option
    // included, counts as a positional.
    for (const QString &a : args) {
        if (a == QLatin1String("--whole-cell"))
            r.query.wholeCell = true;
        else if (a == QLatin1String("--match-case"))
            r.query.caseSensitivity = Qt::CaseSensitive;
        else
            plain << a;
    }
    // A wrong count or an empty search text is a usage error. For example, replace given only a
    // folder and a text has two positionals against three, so it gets nullopt. An empty
    // replacement is accepted.
    if (plain.size() != positionals || plain[1].isEmpty())
        return std::nullopt;
    r.folder = plain[0];
    r.query.text = plain[1];
    if (positionals == 3)
        r.replacement = plain[2];
    return r;
}

// The tables of a configuration folder with their file and section names.
struct Named
{
    const char *file;
    const char *section; // nullptr: the file holds one table
    Table *table;
};

// The order is fixed: KNX first, then read and write. The last two share ModbusTCPM_SetAccess.xml,
// so runReplace adds both to one Modbus count. The pointers point into t, which must outlive the
// array.
std::array<Named, 3> named(ConfTables &t)
{
    return {{{"KNX_SetAccess.xml", nullptr, &t.knx},
             {"ModbusTCPM_SetAccess.xml", "Modbus_Read", &t.read},
             {"ModbusTCPM_SetAccess.xml", "Modbus_Write", &t.write}}};
}

// Prints its own error, prefixed with the verb's name, and returns false, so callers only have to
// return status 2. The folder test comes first so that a missing folder gets its own message
// rather than a load error.
bool load(const QString &folder, ConfTables &t, CliStreams io, const char *verb)
{
    if (!QFileInfo(folder).isDir()) {
        io.err << "gatewright-cli " << verb << ": no such folder: " << QDir::toNativeSeparators(folder) << "\n";
        return false;
    }
    t.setFolder(folder);
    try {
        t.load(true);
        t.load(false);
    } catch (const GatewrightError &e) {
        io.err << "gatewright-cli " << verb << ": " << e.text() << "\n";
        return false;
    }
    return true;
}

// Builds text such as "ModbusTCPM_SetAccess.xml Modbus_Read row 3, " followed by the column's
// attribute name. The section is added only for a file that holds more than one table.
QString where(const Named &n, int row, int column)
{
    return QStringLiteral("%1%2 row %3, %4")
        .arg(QLatin1String(n.file), n.section ? u' ' + QLatin1String(n.section) : QString())
        .arg(row)
        .arg(QLatin1String(n.table->column(column).attribute));
}

} // namespace

int runFind(const QStringList &args, CliStreams io)
{
    const auto a = parse(args, 2);
    if (!a) {
        io.err << "usage: gatewright-cli find <configuration-folder> <text> [--whole-cell] [--match-case]\n";
        return 2;
    }
    ConfTables t;
    if (!load(a->folder, t, io, "find"))
        return 2;
    int found = 0;
    for (const Named &n : named(t)) {
        // Every cell of the whole-table scope is a candidate; cellMatches applies the whole-cell
        // and case options of the query to each one.
        for (const CellRef &c : searchCells(*n.table, SearchScope::wholeTable())) {
            const QString &cell = n.table->cell(c.row, c.column);
            if (cellMatches(cell, a->query)) {
                io.out << where(n, c.row, c.column) << ": " << cell << "\n";
                ++found;
            }
        }
    }
    io.out.flush();
    // Exit status 0 when at least one cell matched and 1 when none did; usage and load errors
    // return 2.
    return found > 0 ? 0 : 1;
}

int runReplace(const QStringList &args, CliStreams io)
{
    const auto a = parse(args, 3);
    if (!a) {
        io.err << "usage: gatewright-cli replace <configuration-folder> <text> <replacement> [--whole-cell] "
                  "[--match-case]\n";
        return 2;
    }
    ConfTables t;
    if (!load(a->folder, t, io, "replace"))
        return 2;
    int knxChanges = 0;
    int modbusChanges = 0;
    // All replacements are applied in memory before any check, so a refusal below leaves the files
    // on disk untouched.
    for (const Named &n : named(t)) {
        const std::vector<CellChange> changes =
            replaceAllChanges(*n.table, a->query, SearchScope::wholeTable(), a->replacement);
        applyCellChanges(*n.table, changes);
        (n.table == &t.knx ? knxChanges : modbusChanges) += int(changes.size());
    }
    // A file is written as its dialog's OK writes it: only when its tables pass the
    // validation and no row with data falls below a table's end.
    MessageTable messages;
    messages.Load_Default_Messages();
    const auto refuse = [&](const QString &reason) {
        io.err << "gatewright-cli replace: nothing written: " << reason << "\n";
        return 1;
    };
    // Only a file with changes is validated, so an untouched file that is already invalid does not
    // stop the other file from being written.
    if (knxChanges > 0 && !Controllo_dati(t.knx, messages).isEmpty())
        return refuse(QStringLiteral("KNX_SetAccess.xml: ") + Controllo_dati(t.knx, messages));
    if (modbusChanges > 0 && !Controllo_dati(t.read, t.write, messages).isEmpty())
        return refuse(QStringLiteral("ModbusTCPM_SetAccess.xml: ") + Controllo_dati(t.read, t.write, messages));
    for (const Named &n : named(t)) {
        // For each table of a changed file, a row with data below the table's end refuses the
        // whole replace, naming the key cell of the end row.
        const TableEnd end = rowsBelowEndWithData(*n.table);
        if ((n.table == &t.knx ? knxChanges : modbusChanges) > 0 && end.rowsWithDataBelow > 0)
            return refuse(where(n, end.endRow, n.table->layout().keyColumn) + QStringLiteral(" would end the table"));
    }
    // Saving starts only after every check has passed. The KNX file is written before the Modbus
    // file, so a failure while saving the second leaves the first already written.
    try {
        if (knxChanges > 0)
            t.save(true);
        if (modbusChanges > 0)
            t.save(false);
    } catch (const GatewrightError &e) {
        return refuse(e.text());
    }
    // Both counts are printed even when they are zero, and the status is 0 even when nothing was
    // replaced.
    io.out << "KNX_SetAccess.xml: " << knxChanges << " cells replaced\n"
           << "ModbusTCPM_SetAccess.xml: " << modbusChanges << " cells replaced\n";
    io.out.flush();
    return 0;
}
