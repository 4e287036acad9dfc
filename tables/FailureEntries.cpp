/*
 * Turns row failures into error-panel entries, each naming its table, its cell and a one-line text
 * built from message-table patterns.
 */
#include "tables/FailureEntries.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"

QString failureEntryText(const RowFailure &failure, const QString &columnName, int shownNumber,
                         const MessageTable &messages)
{
    // A shown number of 0, or one equal to the row index, uses the plain row pattern; row 900
    // shown as 12 uses the pattern with both numbers.
    const QString row = shownNumber != 0 && shownNumber != failure.row
        ? messages[Msg::ErrorRowShown].arg(failure.row).arg(shownNumber)
        : messages[Msg::ErrorRow].arg(failure.row);
    return QStringLiteral("%1, %2: %3").arg(row, columnName.trimmed(), failureMessage(failure, messages).trimmed());
}

QList<FailureEntry> failureEntries(const QList<RowFailure> &failures, const std::function<int(const RowFailure &)> &table,
                                   const std::function<QString(int table, int column)> &columnName,
                                   const ShownNumber &shownNumber, const MessageTable &messages)
{
    QList<FailureEntry> entries;
    entries.reserve(failures.size());
    for (const RowFailure &f : failures) {
        const int t = table(f);
        // Without a shownNumber function the number is 0, which gives the plain form.
        const int shown = shownNumber ? shownNumber(t, f.row) : 0;
        entries.append({t, f.row, f.column, failureEntryText(f, columnName(t, f.column), shown, messages)});
    }
    return entries;
}
