#pragma once

struct AppState;

// The settings file Gatewright.xml beside the executable carries the last
// configuration, the last device address, the language and the two internet switches.

// Reads the file into state; every item that cannot be read takes its default.
// Returns false when there is no usable file (missing or not well-formed).
bool readSettings(AppState &state);

// Writes the five values, replacing the file atomically. Throws GatewrightError.
void Save_Setting(const AppState &state);
