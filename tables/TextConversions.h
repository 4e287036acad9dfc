#pragma once

#include <QChar>
#include <QStringView>
#include <QUtf8StringView>

// Conversions of KNX table texts into the numbers of the device image. They never
// fail: an unknown text gives the fallback of each conversion.

// "WRITE" -> 128, "READ" -> 0 (any case, not stripped); otherwise the integer
// value of the text, or 0 when it has none.
int APCI_Value(QStringView text);

// KNX priority code: "SYSTEM" 0, "NORMAL" 1, "URGENT" 2, "LOW" 3 (any case,
// not stripped); any other text 1.
int Priority_Value(QStringView text);

// Conversion code in bits 12..14: "NONE" 0x0000, "SWAP16" 0x1000, "SWAP32" 0x2000,
// "SWAP ALL" 0x3000, "INT TO FLOAT" 0x4000, "FLOAT TO INT" 0x5000,
// "FLOAT16 TO FLOAT32" 0x6000, "FLOAT16 TO INT" 0x7000 (any case, not stripped);
// any other text 0.
int Format_Flags(QStringView text);

// The same over UTF-8 text, for the compiler, which reads the parser's buffer.
// Every keyword is ASCII, so each value equals the one of the text in UTF-16.
int APCI_Value(QUtf8StringView text);
int Priority_Value(QUtf8StringView text);
int Format_Flags(QUtf8StringView text);

struct FloatResult
{
    bool ok;
    float value; // 1.0 when !Ok
};

// Reads a decimal number written with "," or "." as its separator: both are taken
// as the decimal separator, so a number reads the same on any system whatever its
// regional settings. A text with two separators (a thousands separator too), no
// number, or a value beyond single precision gives {false, 1.0}.
FloatResult Text_To_Float(QStringView text);
