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
int Run_Paths(const QStringList &args, CliStreams io);
int Run_Languages(const QStringList &args, CliStreams io);
int Run_Map(const QStringList &args, CliStreams io);
// Read requests of the Modbus read table against the live slaves; never writes.
int Run_Probe(const QStringList &args, CliStreams io);
int Run_Export(const QStringList &args, CliStreams io);
int Run_Import(const QStringList &args, CliStreams io);
int Run_Import_Ets(const QStringList &args, CliStreams io);
