#pragma once

#include "cli/Commands.h"

#include <span>

// The verbs of gatewright-cli, in the order --help lists them. Adding a verb is
// one row in Verbs.cpp.
struct Verb
{
    const char *name;
    const char *arguments; // as --help shows them after the name
    const char *summary;   // one line
    int (*run)(const QStringList &args, CliStreams io);
};

std::span<const Verb> Verbs();

// What --help prints: the usage line and one line per verb.
QString helpText();

// Runs the command line after the program name: a verb with its arguments, --help,
// or --version. Returns the exit status (2 for a usage error).
int runCli(const QStringList &args, CliStreams io);
