// The verbs that show the program's own data: where it lives and which languages
// it offers, as the desktop program of the same user would see them.

#include "cli/Commands.h"

#include "options/LanguageList.h"
#include "shell/Application.h"
#include "shell/LanguageFolders.h"
#include "shell/SettingsFile.h"
#include "store/StartUp.h"
#include "update/UpdateParameterFile.h"

namespace {

// Both verbs take no arguments; any argument prints the verb's usage and makes the caller return
// 2.
bool noArguments(const QStringList &args, const char *verb, CliStreams io)
{
    if (args.isEmpty())
        return true;
    io.err << "usage: gatewright-cli " << verb << '\n';
    return false;
}

} // namespace

int runPaths(const QStringList &args, CliStreams io)
{
    if (!noArguments(args, "paths", io))
        return 2;
    // The layout is kept so that the same value both drives startUp and is reported as portable or
    // per-user.
    const DataLayout layout = programDataLayout();
    Application app;
    startUp(app, layout);
    const AppState &s = app.State;
    io.out << "layout: " << (layout.portable ? "portable" : "per-user") << '\n'
           << "program: " << s.Exe_Dir << '\n'
           << "data: " << s.dataDir << '\n'
           << "projects: " << s.Projects_Dir << '\n'
           << "languages: " << s.Language_Dir << '\n';
    // The shipped language folder is printed only when startUp has set one.
    if (!s.shippedLanguageDir.isEmpty())
        io.out << "shipped languages: " << s.shippedLanguageDir << '\n';
    io.out << "master: " << s.Master_Dir << '\n'
           << "settings: " << settingsFilePath(s) << '\n'
           << "updater: " << updaterProgramPath(s) << '\n';
    return 0;
}

int runLanguages(const QStringList &args, CliStreams io)
{
    if (!noArguments(args, "languages", io))
        return 2;
    Application app;
    startUp(app, programDataLayout());
    // Each listed language file name is looked up again across the folders with findLanguageFile,
    // and the path it returns is the one printed and loaded.
    const QStringList dirs = languageDirs(app.State);
    int status = 0;
    for (const QString &file : LanguageList::files(dirs)) {
        const QString path = findLanguageFile(dirs, file);
        MessageTable table;
        const bool readable = table.Load_Lng_File(path);
        io.out << LanguageList::name(file) << '\t' << path << (readable ? "" : "\t(cannot be read)") << '\n';
        // An unreadable file is still listed, with a note, and only changes the exit status to 1.
        if (!readable)
            status = 1;
    }
    return status;
}
