#pragma once

#include <QString>
#include <optional>

class MessageTable;

// One failed check of a table row, as the OK validation and `check --all` report it.
struct Row_Failure
{
    int Row;
    int Column;                // the grid column tested
    QLatin1StringView Attribute; // that column's attribute in the file
    int Message;               // message index of the check
    std::optional<int> Number; // the limit some messages end with

    bool operator==(const Row_Failure &) const = default;
};

enum class Failures_Wanted { First, All };

// "Error row " (message errorRowMessage) + row + the check's message [+ number].
QString Failure_Text(const Row_Failure &failure, int errorRowMessage, const MessageTable &messages);

// The check's message [+ number], without the row prefix.
QString Failure_Message(const Row_Failure &failure, const MessageTable &messages);
