/*
 * Turns RowFailure records into text by looking up each message index in the MessageTable.
 */
#include "tables/RowFailure.h"

#include "shell/MessageTable.h"

QString failureMessage(const RowFailure &f, const MessageTable &messages)
{
    QString text = messages[f.message];
    // The limit is appended right after the message, with no separator.
    if (f.number)
        text += QString::number(*f.number);
    return text;
}

QString failureText(const RowFailure &f, int errorRowMessage, const MessageTable &messages)
{
    return messages[errorRowMessage] + QString::number(f.row) + failureMessage(f, messages);
}

QStringList failureLines(const QList<RowFailure> &failures, const MessageTable &messages)
{
    QStringList lines;
    for (const RowFailure &f : failures)
        lines << QStringLiteral("row %1, %2: %3").arg(f.row).arg(f.attribute).arg(failureMessage(f, messages));
    return lines;
}
