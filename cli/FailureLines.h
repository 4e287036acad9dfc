#pragma once

#include "tables/RowFailure.h"

#include <QList>
#include <QStringList>
#include <QTextStream>

// How the CLI reports the checks of a configuration file, as `check --all` does.

// "<file>: OK", or "<file>: <first failure>" followed by every line indented.
void printFileCheck(QTextStream &out, const QString &fileName, const QString &first, const QStringList &all);
