#pragma once

#include "shell/AppState.h"
#include "shell/MessageTable.h"

#include <QStringList>

// What the start-up sequence builds and every window shares: the application
// state, the message table and the row clipboard of the two table editors.
struct Application
{
    AppState State;
    MessageTable Messages;
    QStringList Row_Clipboard; // cells 1..C-1 of the row copied last
};

// True when the update-check timer should run: both internet switches on.
inline bool updateCheckEnabled(const AppState &s) { return s.Enable_Internet && s.Enable_Update; }
