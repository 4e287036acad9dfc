#pragma once

#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <optional>

// Text rules shared by every reader, validation and the compiler.

// Removes leading and trailing blanks and control characters (every code up to U+0020).
QString strip(QStringView text);
// The same as a view into text, for readers that must not allocate per value.
QStringView stripView(QStringView text);

// The text read as a whole as a decimal integer: optional leading blanks, an
// optional sign, then digits only. Anything else, an empty text, trailing blanks,
// or a value outside the type's range has no value (it never wraps into range).
std::optional<qint32> intValue(QStringView text);
std::optional<qint64> int64Value(QStringView text);

// intValue, or the given default when the text has no value.
qint32 intOr(QStringView text, qint32 fallback);

// Letters a to z upper-cased; every other character kept.
QString upperAscii(QStringView text);

// Equal when letters A to Z are compared without case and every other character exactly.
bool equalIgnoringAsciiCase(QStringView a, QStringView b);
bool equalIgnoringAsciiCase(QStringView a, QLatin1StringView asciiB);

// The same rules over UTF-8 text, for readers that work on a parser's buffer. Every
// character these rules look at is ASCII, and no byte of a multi-byte UTF-8
// sequence is, so each verdict equals the one on the same text in UTF-16.
QUtf8StringView stripView(QUtf8StringView text);
std::optional<qint32> intValue(QUtf8StringView text);
std::optional<qint64> int64Value(QUtf8StringView text);
qint32 intOr(QUtf8StringView text, qint32 fallback);
bool equalIgnoringAsciiCase(QUtf8StringView a, QLatin1StringView asciiB);
