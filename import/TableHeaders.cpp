/*
 * Maps a table layout to the message ids of its column headers. The ids are held as fixed arrays,
 * one per layout, in column order.
 */
#include "import/TableHeaders.h"

#include "shell/Msg.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <array>

namespace {

// One entry per KNX column, in the order of the table's columns 1 to 18.
const std::array<int, 18> KnxHeaders = {
    Msg::KnxHeaderEnable, Msg::KnxHeaderSource, Msg::KnxHeaderDestination, Msg::KnxHeaderApci,
    Msg::KnxHeaderPriority, Msg::KnxHeaderFormat, Msg::KnxHeaderMulFactor, Msg::KnxHeaderExtended,
    Msg::KnxHeaderReTest, Msg::KnxHeaderOnCmd, Msg::KnxHeaderOnChange, Msg::KnxHeaderOnTimer,
    Msg::KnxHeaderPollTime, Msg::KnxHeaderPosition, Msg::KnxHeaderBitMode, Msg::KnxHeaderLength,
    Msg::KnxHeaderTimeOut, Msg::KnxHeaderMnemonic,
};
const std::array<int, 13> ReadHeaders = {
    Msg::ReadHeaderEnable, Msg::ReadHeaderSlaveIp, Msg::ReadHeaderPort, Msg::ReadHeaderSlaveId,
    Msg::ReadHeaderType, Msg::ReadHeaderAddress, Msg::ReadHeaderNPoint, Msg::ReadHeaderPollTime,
    Msg::ReadHeaderMaxError, Msg::ReadHeaderPosition, Msg::ReadHeaderStartBit, Msg::ReadHeaderSwap,
    Msg::ReadHeaderMnemonic,
};
const std::array<int, 16> WriteHeaders = {
    Msg::WriteHeaderEnable, Msg::WriteHeaderSlaveIp, Msg::WriteHeaderPort, Msg::WriteHeaderSlaveId,
    Msg::WriteHeaderType, Msg::WriteHeaderAddress, Msg::WriteHeaderNPoint, Msg::WriteHeaderUseFc1516,
    Msg::WriteHeaderPollTime, Msg::WriteHeaderOnChange, Msg::WriteHeaderOnCmd, Msg::WriteHeaderMaxError,
    Msg::WriteHeaderPosition, Msg::WriteHeaderStartBit, Msg::WriteHeaderSwap, Msg::WriteHeaderMnemonic,
};

} // namespace

std::span<const int> gridHeaderMessages(const TableLayout &layout)
{
    // Layouts are compared by address, so only the global layout objects match. Any other layout,
    // even a copy of one of them, gets the write headers.
    if (&layout == &Knx::Layout)
        return KnxHeaders;
    if (&layout == &Modbus::ReadLayout)
        return ReadHeaders;
    return WriteHeaders;
}
