/*
 * Builds the prompt shown before saving when rows below a table's end still hold data, optionally
 * prefixed with the table name in brackets.
 */
#include "tables/RowsBelowEndText.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"

QString rowsBelowEndQuestion(const MessageTable &messages, int rowsWithData, int endRow, const QString &tableName)
{
    const QString prefix = tableName.isEmpty() ? QString() : QStringLiteral("[%1] ").arg(tableName);
    // A single row gets the singular message, which takes only the end row.
    const QString question = rowsWithData == 1 ? messages[Msg::RowsBelowEndOne].arg(endRow)
                                               : messages[Msg::RowsBelowEndMany].arg(endRow).arg(rowsWithData);
    return prefix + question;
}
