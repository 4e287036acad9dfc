#pragma once

#include "shell/Application.h"
#include "shell/DataLayout.h"

// The widget-free part of the start-up sequence, in its order: the data folders of
// the layout (created when missing), settings, language, re-opening the last
// configuration when its folder exists, the file set, an empty row clipboard.
// It lives beside the configuration folders because re-opening the last
// configuration is theirs.
void startUp(Application &app, const DataLayout &layout);

// Writes the settings file. Throws GatewrightError.
void shutDown(const Application &app);
