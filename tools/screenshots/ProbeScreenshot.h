#pragma once

#include <QString>

class MessageTable;
class Prompter;

// Draws the Modbus probe's results view after a run against a slave served on
// 127.0.0.1 by this program, and saves it as <outDir>/probe-results.png.
bool saveProbeScreenshot(const MessageTable &messages, Prompter &prompter, const QString &outDir);
