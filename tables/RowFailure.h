#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class MessageTable;

// One failed check of a table row, as the OK validation and `check --all` report it.
struct RowFailure
{
    int row;
    int column;                // the grid column tested
    QLatin1StringView attribute; // that column's attribute in the file
    int message;               // message index of the check
    std::optional<int> number; // the limit some messages end with

    bool operator==(const RowFailure &) const = default;
};

enum class FailuresWanted { First, All };

// "Error row " (message errorRowMessage) + row + the check's message [+ number].
QString failureText(const RowFailure &failure, int errorRowMessage, const MessageTable &messages);

// The check's message [+ number], without the row prefix.
QString failureMessage(const RowFailure &failure, const MessageTable &messages);

// One line per failing check, as `check --all` and the pre-flight list them:
// "row 3, Length: <message>".
QStringList failureLines(const QList<RowFailure> &failures, const MessageTable &messages);
