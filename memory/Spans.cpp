/*
 * Works out where KNX and Modbus rows lie in the exchange memory, turning cell texts into numbers
 * with the same truncations the image applies. The table overloads pick the row's cells by column
 * and hand them to the text overloads, which do all the work.
 */
#include "memory/Spans.h"

#include "platform/Text.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/Table.h"

#include <cstdint>

namespace Memory {

Span knxSpan(QStringView position, QStringView bitMode, QStringView length)
{
    // Length keeps only its low 8 bits: "300" becomes 44, and a text that is no integer gives 1.
    const int count = std::uint8_t(intOr(length, 1));
    if (equalIgnoringAsciiCase(bitMode, QLatin1StringView("NO")))
        return {std::uint16_t(intOr(position, 0)) * 8, count * 8, false};
    // The image holds the bit position, byte * 8 + bit, in 16 bits.
    const int firstBit = std::uint16_t(intOr(position, 0) * 8 + intOr(bitMode, 0));
    return {firstBit, count, true};
}

Span knxSpan(const Table &knx, int row)
{
    return knxSpan(knx.cell(row, Knx::Position), knx.cell(row, Knx::Bit_Mode), knx.cell(row, Knx::Length));
}

std::optional<Span> modbusSpan(Direction direction, QStringView type, QStringView position, QStringView bit,
                               QStringView nPoint)
{
    const std::optional<qint32> start = intValue(position);
    const std::optional<qint32> points = intValue(nPoint);
    const std::optional<qint32> startBit = bit.isEmpty() ? std::optional<qint32>(0) : intValue(bit);
    if (!start || !points || !startBit)
        return std::nullopt;
    // Position, point count and start bit each wrap at 16 bits as in the image.
    const int byte = std::uint16_t(*start);
    const int count = std::uint16_t(*points);
    const bool bits = equalIgnoringAsciiCase(type, QLatin1StringView("COIL STATUS"))
                      || (direction == Direction::Read && equalIgnoringAsciiCase(type, QLatin1StringView("INPUT STATUS")));
    if (bits)
        return Span{byte * 8 + int(std::uint16_t(*startBit)), count, true};
    // Registers take 16 bits a point: position 4 with 3 points gives bits 32..79, bytes 4..9.
    return Span{byte * 8, count * 16, false};
}

std::optional<Span> modbusSpan(const Table &table, int row)
{
    // The layout is compared by address, so any table whose layout is not that very write layout
    // object is read with the read table's columns.
    if (&table.layout() == &Modbus::WriteLayout) {
        using namespace Modbus::Write;
        return modbusSpan(Direction::Write, table.cell(row, Type), table.cell(row, Position), table.cell(row, Bit),
                          table.cell(row, NPoint));
    }
    using namespace Modbus::Read;
    return modbusSpan(Direction::Read, table.cell(row, Type), table.cell(row, Position), table.cell(row, Bit),
                      table.cell(row, NPoint));
}

} // namespace Memory
