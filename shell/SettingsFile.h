#pragma once

#include <QString>

struct AppState;

// The settings file Gatewright.xml in the data folder carries the last
// configuration, the last device address, the language and the two internet switches.

// <dataDir>/Gatewright.xml
QString settingsFilePath(const AppState &state);

// Reads the file into state; every item that cannot be read takes its default.
// Returns false when there is no usable file (missing or not well-formed).
bool readSettings(AppState &state);

// Writes the five values, replacing the file atomically. Throws GatewrightError.
void Save_Setting(const AppState &state);
