#pragma once

#include "memory/Analysis.h"

#include <QString>

class MessageTable;

// Findings in words: the window's and the pre-flight's in the chosen language,
// the command line's in fixed English keywords that scripts can rely on.
namespace Memory {

QString rowName(const RowRef &row, const MessageTable &m);          // "Modbus read row 3"
QString severityName(Severity severity, const MessageTable &m);     // "Error"
QString kindTitle(Kind kind, const MessageTable &m);                // what the kind means
// What one finding is about: its rows, bytes, cell or slave.
QString findingDetail(const Finding &f, const MessageTable &m);
// "Error: <kind title>: <detail>"
QString findingLine(const Finding &f, const MessageTable &m);
// "2 errors, 1 warning, 0 notes"
QString findingCounts(const Analysis &analysis, const MessageTable &m);

// Keywords: "error", "read-overlap", "read:3".
QLatin1StringView severityKeyword(Severity severity);
QLatin1StringView kindKeyword(Kind kind);
QLatin1StringView tableKeyword(Source table);

} // namespace Memory
