#pragma once

#include <QStringView>
#include <QUtf8StringView>

// KNX addresses as typed in the tables and the communication parameters.

// 0 when the text is a valid address, 1 when it is not. The caller passes the text
// stripped; every part is stripped again after splitting.
//  - individual form (group false): area.line.device, 0..15 . 0..15 . 0..255;
//    0.0.0 only when allowZero;
//  - group form (group true): main/middle/sub (0..31 / 0..7 / 0..255) or
//    main/sub (0..31 / 0..2047), never all parts 0;
//  - in both forms a plain integer 1..65535 (the raw 16-bit address).
int Check_KNX_Address(QStringView address, bool group, bool allowZero);

// True when the text holds no "." at all (a plain integer counts as a group address).
bool Is_Group_Address(QStringView address);
// The same over UTF-8 text, for the compiler, which reads the parser's buffer.
bool Is_Group_Address(QUtf8StringView address);
