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

int Run_Lng_Template(const QStringList &args, CliStreams io);
int Run_Compile(const QStringList &args, CliStreams io);
int Run_Dump(const QStringList &args, CliStreams io);
int Run_Check(const QStringList &args, CliStreams io);
int Run_Find(const QStringList &args, CliStreams io);
int Run_Replace(const QStringList &args, CliStreams io);
int Run_Paths(const QStringList &args, CliStreams io);
int Run_Languages(const QStringList &args, CliStreams io);
int Run_Map(const QStringList &args, CliStreams io);
// Read requests of the Modbus read table against the live slaves; never writes.
int Run_Probe(const QStringList &args, CliStreams io);
int Run_Export(const QStringList &args, CliStreams io);
int Run_Import(const QStringList &args, CliStreams io);
int Run_Import_Ets(const QStringList &args, CliStreams io);
