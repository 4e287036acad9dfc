#pragma once

#include <QString>

// The question asked before saving a table whose end (the first row without an
// address) has rows below it that still hold data: saving would drop them.
// English in every language; tableName, when given, prefixes it in brackets.
QString rowsBelowEndQuestion(int rowsWithData, int endRow, const QString &tableName = {});
