#pragma once

#include "shell/AppState.h"
#include "shell/DataLayout.h"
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

// The widget-free part of the start-up sequence, in its order: the data folders of
// the layout (created when missing), settings, language, re-opening the last
// configuration when its folder exists, the file set, an empty row clipboard.
void startUp(Application &app, const DataLayout &layout);

// True when the update-check timer should run: both internet switches on.
inline bool updateCheckEnabled(const AppState &s) { return s.Enable_Internet && s.Enable_Update; }
