#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes in one step: a temporary file in the same
// folder is written, flushed and renamed over the old one, so a crash or a full disk
// never leaves a half-written file. Throws GatewrightError naming the path and reason.
void writeFileAtomic(const QString &path, const QByteArray &bytes);
