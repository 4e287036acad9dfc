#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// Readings of registers as received, to find the word and byte order a slave uses.

// The four orders of the bytes A B (first register, high byte first) and C D (the
// register after it) in a 32-bit value, most significant byte first.
enum class ByteOrder { ABCD, CDAB, BADC, DCBA };
inline constexpr std::array<ByteOrder, 4> AllByteOrders{ByteOrder::ABCD, ByteOrder::CDAB, ByteOrder::BADC,
                                                          ByteOrder::DCBA};
QString byteOrderName(ByteOrder order);

// The 32 bits of the register pair (first, second) in the given order.
std::uint32_t combine(std::uint16_t first, std::uint16_t second, ByteOrder order);

struct Reading32
{
    std::uint32_t unsignedValue;
    std::int32_t signedValue;
    float floatValue;
};
Reading32 reading32(std::uint16_t first, std::uint16_t second, ByteOrder order);

// A float as the details show it: up to 7 significant digits ("22.5", "2.4e-41", "nan").
QString floatText(float value);

// Registers as four-digit hex words, "41B4 0000"; bits as "0 1 1".
QString rawText(const QList<std::uint16_t> &data, bool bits);

// The details of a register read: under the first heading one line per register
// (address, hex, unsigned, signed); under the second, for each pair of neighbouring
// registers the 32-bit unsigned, signed and float in the four orders.
QString registerDetails(const QList<std::uint16_t> &registers, std::uint16_t firstAddress,
                        const QString &registerHeading = {}, const QString &pairHeading = {});
