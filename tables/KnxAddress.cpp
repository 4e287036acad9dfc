/*
 * Validates KNX addresses by splitting the text at "." (individual form) or "/" (group form) and
 * range-checking each part. When there is no separator, it falls back to a plain 16-bit integer.
 */
#include "tables/KnxAddress.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

// Strips the part first, and writes value only when the part is in range.
bool inRange(QStringView part, int low, int high, int &value)
{
    const auto v = intValue(strip(part));
    if (!v || *v < low || *v > high)
        return false;
    value = *v;
    return true;
}

// 0 is refused, so "0" is never a valid address in either form.
bool plainAddress(QStringView text)
{
    const auto v = intValue(text);
    return v && *v >= 1 && *v <= 65535;
}

bool individualValid(QStringView text, bool allowZero)
{
    if (text.contains(QLatin1Char('/')))
        return false;
    const qsizetype dot1 = text.indexOf(QLatin1Char('.'));
    if (dot1 < 0)
        return plainAddress(text);
    const QStringView rest = text.mid(dot1 + 1);
    const qsizetype dot2 = rest.indexOf(QLatin1Char('.'));
    if (dot2 < 0)
        return false;
    const QStringView device = rest.mid(dot2 + 1);
    if (device.contains(QLatin1Char('.')))
        return false;
    int area = 0, line = 0, dev = 0;
    if (!inRange(text.left(dot1), 0, 15, area) || !inRange(rest.left(dot2), 0, 15, line)
        || !inRange(device, 0, 255, dev))
        return false;
    return allowZero || area != 0 || line != 0 || dev != 0;
}

// One slash gives main/sub and two give main/middle/sub. "0/0" and "0/0/0" fail, while "31/7/255"
// and "31/2047" pass.
bool groupValid(QStringView text)
{
    if (text.contains(QLatin1Char('.')))
        return false;
    const qsizetype slash1 = text.indexOf(QLatin1Char('/'));
    if (slash1 < 0)
        return plainAddress(text);
    int main = 0, middle = 0, sub = 0;
    if (!inRange(text.left(slash1), 0, 31, main))
        return false;
    const QStringView rest = text.mid(slash1 + 1);
    const qsizetype slash2 = rest.indexOf(QLatin1Char('/'));
    if (slash2 < 0)
        return inRange(rest, 0, 2047, sub) && (main != 0 || sub != 0);
    const QStringView subPart = rest.mid(slash2 + 1);
    if (subPart.contains(QLatin1Char('/')))
        return false;
    return inRange(rest.left(slash2), 0, 7, middle) && inRange(subPart, 0, 255, sub)
           && (main != 0 || middle != 0 || sub != 0);
}

} // namespace

int Check_KNX_Address(QStringView address, bool group, bool allowZero)
{
    // allowZero is ignored in group form, which refuses all-zero parts either way.
    const bool valid = group ? groupValid(address) : individualValid(address, allowZero);
    return valid ? 0 : 1;
}

bool Is_Group_Address(QStringView address)
{
    return !address.contains(QLatin1Char('.'));
}

bool Is_Group_Address(QUtf8StringView address)
{
    // No byte of a multi-byte UTF-8 sequence is ".".
    return std::find(address.begin(), address.end(), '.') == address.end();
}
