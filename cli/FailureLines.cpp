#include "cli/FailureLines.h"

QStringList failureLines(const QList<Row_Failure> &failures, const MessageTable &messages)
{
    QStringList lines;
    for (const Row_Failure &f : failures)
        lines << QStringLiteral("row %1, %2: %3").arg(f.Row).arg(f.Attribute).arg(Failure_Message(f, messages));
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
