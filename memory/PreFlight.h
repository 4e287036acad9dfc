#pragma once

#include "memory/Analysis.h"

#include <QList>
#include <QStringList>

struct AppState;
class MessageTable;

// What stands between a configuration and the device: the editors' checks of the
// three files and the errors of the memory analysis, which all block until the user
// agrees to go on, and the memory warnings, which only inform.
struct PreFlight
{
    QStringList problems;            // one line each, files first
    QList<Memory::Finding> warnings; // of the memory analysis

    bool clean() const { return problems.isEmpty() && warnings.isEmpty(); }
};

PreFlight runPreFlight(const AppState &state, const MessageTable &messages);

// The question before going on: the first ten problems, how many more there are,
// and whether to update anyway.
QString preFlightQuestion(const QStringList &problems, const MessageTable &messages);
