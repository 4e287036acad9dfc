/*
 * Converts group address text to its 16-bit value, but only after the KNX table's own checks
 * accept it.
 */
#include "import/GroupAddressValue.h"

#include "platform/Text.h"
#include "tables/KnxAddress.h"

#include <QList>

std::optional<int> groupAddressValue(QStringView text)
{
    const QStringView address = stripView(text);
    if (!Is_Group_Address(address) || Check_KNX_Address(address, true, true) != 0)
        return std::nullopt;
    const auto parts = address.split(QLatin1Char('/'));
    const auto part = [&](qsizetype i) { return intOr(stripView(parts[i]), 0); };
    switch (parts.size()) {
    case 3:
        // For example, 1/2/3 gives (1<<11)|(2<<8)|3 = 2048+512+3 = 2563.
        return (part(0) << 11) | (part(1) << 8) | part(2);
    case 2:
        return (part(0) << 11) | part(1);
    default:
        return part(0);
    }
}
