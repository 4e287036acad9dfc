#include "memory/Spans.h"

#include "platform/Text.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/Table.h"

#include <cstdint>

namespace Memory {

Span knxSpan(QStringView position, QStringView bitMode, QStringView length)
{
    const int count = std::uint8_t(Int_Or(length, 1));
    if (Equal_Ignoring_Ascii_Case(bitMode, QLatin1StringView("NO")))
        return {std::uint16_t(Int_Or(position, 0)) * 8, count * 8, false};
    // The image holds the bit position, byte * 8 + bit, in 16 bits.
    const int firstBit = std::uint16_t(Int_Or(position, 0) * 8 + Int_Or(bitMode, 0));
    return {firstBit, count, true};
}

Span knxSpan(const Table &knx, int row)
{
    return knxSpan(knx.cell(row, Knx::Position), knx.cell(row, Knx::Bit_Mode), knx.cell(row, Knx::Length));
}

std::optional<Span> modbusSpan(Direction direction, QStringView type, QStringView position, QStringView bit,
                               QStringView nPoint)
{
    const std::optional<qint32> start = Int_Value(position);
    const std::optional<qint32> points = Int_Value(nPoint);
    const std::optional<qint32> startBit = bit.isEmpty() ? std::optional<qint32>(0) : Int_Value(bit);
    if (!start || !points || !startBit)
        return std::nullopt;
    const int byte = std::uint16_t(*start);
    const int count = std::uint16_t(*points);
    const bool bits = Equal_Ignoring_Ascii_Case(type, QLatin1StringView("COIL STATUS"))
                      || (direction == Direction::Read && Equal_Ignoring_Ascii_Case(type, QLatin1StringView("INPUT STATUS")));
    if (bits)
        return Span{byte * 8 + int(std::uint16_t(*startBit)), count, true};
    return Span{byte * 8, count * 16, false};
}

std::optional<Span> modbusSpan(const Table &table, int row)
{
    if (&table.layout() == &Modbus::Write_Layout) {
        using namespace Modbus::Write;
        return modbusSpan(Direction::Write, table.cell(row, Type), table.cell(row, Position), table.cell(row, Bit),
                          table.cell(row, NPoint));
    }
    using namespace Modbus::Read;
    return modbusSpan(Direction::Read, table.cell(row, Type), table.cell(row, Position), table.cell(row, Bit),
                      table.cell(row, NPoint));
}

} // namespace Memory
