#pragma once

#include "platform/Text.h"

#include <QLatin1StringView>
#include <QStringView>
#include <QUtf8StringView>

// When a check-box cell counts as ticked. The rules differ on purpose and stay
// apart: stored configurations, also hand-edited ones holding " Y" or "y", must
// keep compiling to the bytes the gateway has always received from them, and the
// editors' checks must keep judging the rows they have always judged.
//  - The editors check a row, and the KNX number column counts it, when Enable,
//    stripped, is exactly "Y": the rows the dialogs show ticked, blanks aside.
//  - The compiler takes a row when Enable, stripped, is "Y" in either case; it reads
//    UseFC1516 the same way.
//  - The compiler's other flags (On_Change, On_CMD, On_Timer, Extended, a write
//    request's Swap) are "Y" in either case, blanks not removed. The editors read
//    On_Timer and Extended this way too, so they judge lengths and poll times as the
//    compiler lays them out.
//  - The grid ticks a box only for the exact text "Y", and the device swaps a read
//    request's data only for it.

inline bool enabledForValidation(QStringView cell)
{
    return stripView(cell) == u"Y";
}

inline bool enabledForCompiler(QStringView cell)
{
    return equalIgnoringAsciiCase(stripView(cell), QLatin1StringView("Y"));
}
inline bool enabledForCompiler(QUtf8StringView cell)
{
    return equalIgnoringAsciiCase(stripView(cell), QLatin1StringView("Y"));
}

inline bool flagForCompiler(QStringView cell)
{
    return equalIgnoringAsciiCase(cell, QLatin1StringView("Y"));
}
inline bool flagForCompiler(QUtf8StringView cell)
{
    return equalIgnoringAsciiCase(cell, QLatin1StringView("Y"));
}

inline bool checkedInGrid(QStringView cell)
{
    return cell == u"Y";
}

inline bool readSwapForCompiler(QStringView cell)
{
    return checkedInGrid(cell);
}
inline bool readSwapForCompiler(QUtf8StringView cell)
{
    return cell.size() == 1 && cell.front() == 'Y';
}
