/*
 * Splits the text at its first three dots, trimming each part, then range-checks all four parts.
 */
#include "update/ValidIp.h"

#include "platform/Text.h"

std::optional<std::array<QString, 4>> Valid_IP(const QString &text)
{
    std::array<QString, 4> parts;
    QString rest = strip(text);
    for (int i = 0; i < 3; ++i) {
        const qsizetype dot = rest.indexOf(u'.');
        if (dot < 0)
            return std::nullopt;
        parts[i] = strip(QStringView(rest).left(dot));
        rest = strip(QStringView(rest).mid(dot + 1));
    }
    parts[3] = rest;
    for (const QString &part : parts) {
        // The fallback 1000 is above 255, so a part that reads as it is refused.
        const qint32 value = intOr(part, 1000);
        if (value < 0 || value > 255)
            return std::nullopt;
    }
    return parts;
}
