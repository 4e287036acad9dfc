#include "cli/FailureLines.h"

QStringList failureLines(const QList<RowFailure> &failures, const MessageTable &messages)
{
    QStringList lines;
    for (const RowFailure &f : failures)
        lines << QStringLiteral("row %1, %2: %3").arg(f.row).arg(f.attribute).arg(failureMessage(f, messages));
    return lines;
}

void printFileCheck(QTextStream &out, const QString &fileName, const QString &first, const QStringList &all)
{
    out << fileName << ": " << (first.isEmpty() ? QStringLiteral("OK") : first) << "\n";
    if (first.isEmpty())
        return;
    for (const QString &line : all)
        out << "  " << line << "\n";
}
