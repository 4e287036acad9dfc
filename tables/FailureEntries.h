#pragma once

#include "tables/RowFailure.h"

#include <QList>
#include <QString>

#include <functional>

class MessageTable;

// One line of a table dialog's error panel: a failing check, the cell it is about
// and what it says.
struct FailureEntry
{
    int table;  // the dialog's table it is about: 0, or 1 for the Modbus write table
    int row;    // the table's row index, as validation messages number rows
    int column; // the table column
    QString text;
};

// What the grid's number column of a table's row shows (0: nothing); the KNX grid
// counts enabled rows only.
using ShownNumber = std::function<int(int table, int row)>;

// "Row 900, Length: message", or "Row 900 (number 12 in the grid), ..." where the
// grid's number column shows another number than the row index.
QString failureEntryText(const RowFailure &failure, const QString &columnName, int shownNumber,
                         const MessageTable &messages);

// One entry per failure, in order. table(f) says which table a failure is about;
// columnName(table, column) names a column as the grid's header does; shownNumber
// may be empty (the number column shows the row index).
QList<FailureEntry> failureEntries(const QList<RowFailure> &failures, const std::function<int(const RowFailure &)> &table,
                                   const std::function<QString(int table, int column)> &columnName,
                                   const ShownNumber &shownNumber, const MessageTable &messages);
