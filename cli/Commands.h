#pragma once

#include <QStringList>
#include <QTextStream>

// One function per verb of gatewright-cli. Each gets the arguments after the verb
// and returns the process exit status (2 for a usage error).
struct CliStreams
{
    QTextStream &out;
    QTextStream &err;
};

int runLngTemplate(const QStringList &args, CliStreams io);
int runCompile(const QStringList &args, CliStreams io);
int runDump(const QStringList &args, CliStreams io);
int runCheck(const QStringList &args, CliStreams io);
int runFind(const QStringList &args, CliStreams io);
int runReplace(const QStringList &args, CliStreams io);
int runPaths(const QStringList &args, CliStreams io);
int runLanguages(const QStringList &args, CliStreams io);
int runMap(const QStringList &args, CliStreams io);
// Read requests of the Modbus read table against the live slaves; never writes.
int runProbe(const QStringList &args, CliStreams io);
int runExport(const QStringList &args, CliStreams io);
int runImport(const QStringList &args, CliStreams io);
int runImportEts(const QStringList &args, CliStreams io);
