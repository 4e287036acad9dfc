#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class MessageTable;

// The one reader of comma-separated text behind every import (tables and ETS
// exports), after RFC 4180: a field that starts with a quote runs to the next
// quote that is not doubled and may hold separators and line breaks; other
// fields are taken as they are. Lines end with CR LF, LF or CR.

struct CsvRecord
{
    int line;          // the line the record starts on, from 1
    QStringList fields;
};

// Tab, semicolon or comma: whichever occurs most often outside quotes on the first
// line that holds anything (ties go to tab, then semicolon); comma when none does.
QChar detectCsvSeparator(QStringView text);

// Every record of the text; lines that hold nothing are skipped. Throws
// GatewrightError naming the line for a quote that is never closed or text
// between a closing quote and the next separator.
QList<CsvRecord> parseCsv(QStringView text, QChar separator, const MessageTable &messages);

// The field as written to a file: quoted, with quotes doubled, when it holds the
// separator, a quote, a line break or a blank or control character at either end.
QString csvField(const QString &text, QChar separator);
