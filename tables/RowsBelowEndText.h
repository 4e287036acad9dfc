#pragma once

#include <QString>

class MessageTable;

// The question asked before saving a table whose end (the first row without an
// address) has rows below it that still hold data: saving would drop them.
// tableName, when given, prefixes it in brackets.
QString rowsBelowEndQuestion(const MessageTable &messages, int rowsWithData, int endRow,
                                const QString &tableName = {});
