/*
 * Turns register values, as received, into readings that help find the word and byte order a slave
 * uses. combine splits each of two registers into high and low bytes and reorders the four,
 * reading32 reinterprets the same 32 bits as unsigned, signed and float, and registerDetails lays
 * these out per register and per neighbouring pair in all four orders.
 */
#include "probe/Interpretation.h"

#include <bit>
#include <cstring>

QString byteOrderName(ByteOrder order)
{
    switch (order) {
    case ByteOrder::ABCD: return QStringLiteral("ABCD");
    case ByteOrder::CDAB: return QStringLiteral("CDAB");
    case ByteOrder::BADC: return QStringLiteral("BADC");
    case ByteOrder::DCBA: return QStringLiteral("DCBA");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::uint32_t combine(std::uint16_t first, std::uint16_t second, ByteOrder order)
{
    // Example: first 0x41B4, second 0x0000 give a 0x41, b 0xB4, c 0, d 0; ABCD is 0x41B40000, the
    // float 22.5, and CDAB is 0x000041B4.
    const std::uint32_t a = first >> 8, b = first & 0xFF, c = second >> 8, d = second & 0xFF;
    switch (order) {
    case ByteOrder::ABCD: return a << 24 | b << 16 | c << 8 | d;
    case ByteOrder::CDAB: return c << 24 | d << 16 | a << 8 | b;
    case ByteOrder::BADC: return b << 24 | a << 16 | d << 8 | c;
    case ByteOrder::DCBA: return d << 24 | c << 16 | b << 8 | a;
    }
    return 0;
}

Reading32 reading32(std::uint16_t first, std::uint16_t second, ByteOrder order)
{
    const std::uint32_t bits = combine(first, second, order);
    // bit_cast reinterprets the bits without converting the value.
    return {bits, std::bit_cast<std::int32_t>(bits), std::bit_cast<float>(bits)};
}

QString floatText(float value)
{
    return QString::number(double(value), 'g', 7);
}

QString rawText(const QList<std::uint16_t> &data, bool bits)
{
    QStringList parts;
    parts.reserve(data.size());
    for (std::uint16_t v : data)
        parts << (bits ? QString::number(v) : QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper());
    return parts.join(u' ');
}

QString registerDetails(const QList<std::uint16_t> &registers, std::uint16_t firstAddress,
                        const QString &registerHeading, const QString &pairHeading)
{
    QString text;
    if (!registerHeading.isEmpty())
        text += registerHeading + u'\n';
    for (int i = 0; i < registers.size(); ++i) {
        const std::uint16_t v = registers[i];
        // Right-aligned columns of width 5, 4, 6 and 7; the signed column reads the word as two's
        // complement, so 0xFFFF shows 65535 and -1.
        text += QStringLiteral("%1  %2  %3  %4\n")
                    .arg(firstAddress + i, 5)
                    .arg(QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper())
                    .arg(v, 6)
                    .arg(std::int16_t(v), 7);
    }
    // The pair heading appears only when there is at least one pair.
    if (registers.size() > 1 && !pairHeading.isEmpty())
        text += u'\n' + pairHeading + u'\n';
    // Pairs overlap: registers at 100, 101 and 102 give pairs 100-101 and 101-102.
    for (int i = 0; i + 1 < registers.size(); ++i) {
        text += QStringLiteral("\n%1-%2\n").arg(firstAddress + i).arg(firstAddress + i + 1);
        for (ByteOrder order : AllByteOrders) {
            const Reading32 r = reading32(registers[i], registers[i + 1], order);
            text += QStringLiteral("  %1  %2  %3  %4\n")
                        .arg(byteOrderName(order))
                        .arg(r.unsignedValue, 10)
                        .arg(r.signedValue, 11)
                        .arg(floatText(r.floatValue));
        }
    }
    return text;
}
