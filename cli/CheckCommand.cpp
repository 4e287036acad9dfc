/*
 * Validates the configuration files of one folder and prints one line per file: its name with OK,
 * or with its first failure. With --all, every failure line of a failing file follows, indented.
 * Default messages are loaded first because the failure texts come from them. The exit status is 0
 * when every file passes, 1 when any fails and 2 for a usage error.
 */
#include "cli/Commands.h"

#include "memory/FileChecks.h"
#include "shell/AppState.h"
#include "shell/MessageTable.h"
#include "store/ConfFolders.h"

#include <QDir>
#include <QFileInfo>

int runCheck(const QStringList &args, CliStreams io)
{
    // --all is accepted only as the second of exactly two arguments, so "check --all dir" is a
    // usage error.
    const bool all = args.size() == 2 && args[1] == QLatin1String("--all");
    if (args.size() != 1 && !all) {
        io.err << "usage: gatewright-cli check <configuration-folder> [--all]\n";
        return 2;
    }
    if (!QFileInfo(args[0]).isDir()) {
        io.err << "gatewright-cli check: no such folder: " << QDir::toNativeSeparators(args[0]) << "\n";
        return 2;
    }
    AppState state;
    state.Active_Conf_Dir = QDir::toNativeSeparators(QDir::cleanPath(args[0]));
    Set_Files(state);
    MessageTable messages;
    messages.Load_Default_Messages();

    bool ok = true;
    for (const FileCheck &r : checkConfigurationFiles(state, messages)) {
        io.out << QFileInfo(r.path).fileName() << ": " << (r.passes() ? QStringLiteral("OK") : r.first) << "\n";
        if (r.passes())
            continue;
        ok = false;
        if (all) {
            for (const QString &line : r.all)
                io.out << "  " << line << "\n";
        }
    }
    io.out.flush();
    return ok ? 0 : 1;
}
