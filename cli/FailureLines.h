#pragma once

#include "tables/RowFailure.h"

#include <QList>
#include <QStringList>
#include <QTextStream>

class MessageTable;

// How the CLI reports the checks of a configuration file, as `check --all` does.

// One line per failing check: "row 3, Length: <message>".
QStringList failureLines(const QList<RowFailure> &failures, const MessageTable &messages);

// "<file>: OK", or "<file>: <first failure>" followed by every line indented.
void printFileCheck(QTextStream &out, const QString &fileName, const QString &first, const QStringList &all);
