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
