/*
 * Prints "OK" when the first failure is empty; otherwise prints that failure, followed by every
 * line indented.
 */
#include "cli/FailureLines.h"

void printFileCheck(QTextStream &out, const QString &fileName, const QString &first, const QStringList &all)
{
    out << fileName << ": " << (first.isEmpty() ? QStringLiteral("OK") : first) << "\n";
    if (first.isEmpty())
        return;
    for (const QString &line : all)
        out << "  " << line << "\n";
}
