// gatewright-cli: the configurator's headless tool.

#include "cli/Verbs.h"
#include "shell/DataLayout.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The desktop program's name, so both find the same per-user data folder.
    QCoreApplication::setApplicationName(ProgramName);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCli(app.arguments().mid(1), CliStreams{out, err});
}
