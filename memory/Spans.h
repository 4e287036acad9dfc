#pragma once

#include <QStringView>
#include <optional>

class Table;

// Where the rows of the access tables lie in the gateway's exchange memory: the in
// memory (what Modbus read requests store) and the out memory (what write requests
// take), 1439 bytes each. The numbers are those the compiler puts into the image,
// so a span shows what the gateway will really touch.
namespace Memory {

constexpr int Bytes = 1439;

// A run of bits, counted from bit 0 of byte 0. An object in byte mode or a register
// request covers whole bytes; an object in bit mode and a coil or input request cover
// single bits (bitwise).
struct Span
{
    int firstBit = 0;
    int bitCount = 0;
    bool bitwise = false;

    bool isEmpty() const { return bitCount <= 0; }
    int firstByte() const { return firstBit / 8; }
    // The last byte touched; firstByte() - 1 for an empty span.
    int lastByte() const { return (firstBit + bitCount + 7) / 8 - 1; }
    int endBit() const { return firstBit + bitCount; }
    // True when the span lies within bytes 0..Bytes-1.
    bool fits() const { return lastByte() < Bytes; }
    bool overlaps(const Span &other) const
    {
        return !isEmpty() && !other.isEmpty() && firstBit < other.endBit() && other.firstBit < endBit();
    }
    bool operator==(const Span &) const = default;
};

enum class Direction { Read, Write };

// A KNX object: "No" (any case) in Bit_Mode is byte mode, Length bytes from
// Position; anything else is bit mode, Length bits from bit Bit_Mode of the byte at
// Position. Texts that are no integer count as the compiler counts them (Position
// 0, bit 0, Length 1), and Length keeps its low 8 bits as in the image.
Span knxSpan(QStringView position, QStringView bitMode, QStringView length);
// The same for row 1..rowCount() of the KNX table.
Span knxSpan(const Table &knx, int row);

// A Modbus request: a register type takes 2 bytes a point from Position; a bit type
// ("Coil Status", and "Input Status" for reads, in any case) one bit a point from bit
// Bit of the byte at Position (an empty Bit is bit 0). A type none of these counts as
// registers, as the compiler does. nullopt when Position, NPoint or a non-empty Bit is
// no integer: the compiler refuses such a row.
std::optional<Span> modbusSpan(Direction direction, QStringView type, QStringView position, QStringView bit,
                               QStringView nPoint);
// The same for row 1..rowCount() of the read or the write table (told by its layout).
std::optional<Span> modbusSpan(const Table &table, int row);

} // namespace Memory
