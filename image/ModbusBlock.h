#pragma once

#include "image/ImageLayout.h"

#include <QString>
#include <QUtf8StringView>
#include <array>
#include <cstdint>
#include <optional>

struct General_Parameters;

// One Modbus TCP request of the gateway, 32 bytes in the image in this field order.
struct Modbus_Record
{
    std::uint16_t position;
    std::uint16_t start_bit;
    std::uint32_t poll_time;
    std::uint8_t slave_id;
    std::uint8_t function_code;
    std::uint16_t address;
    std::uint16_t point_count;
    std::uint16_t port;
    std::uint32_t slave_ip_address; // first octet in the most significant byte
    std::uint8_t reserved20[4];
    std::uint32_t max_error;
    std::uint8_t reserved28[2];
    std::uint8_t byte_count;
    std::uint8_t options;
};

using ModbusTable = std::array<Modbus_Record, ImageLayout::TableEntries>;

// Bits of Modbus_Record::options.
namespace ModbusOption {
constexpr std::uint8_t On_Change = 0x01;
constexpr std::uint8_t Swap = 0x04;
constexpr std::uint8_t On_Command = 0x10;
} // namespace ModbusOption

// Every record zero.
void Reset_Modbus_Table(ModbusTable &table);

// Fills records from the enabled rows of Modbus_Read and then of Modbus_Write, in one
// count from entry 0, and stores the count in gp (0 when the file does not exist).
// Throws GatewrightError naming file, row and attribute when a row cannot be
// compiled, and when the rows would overrun the table.
void Read_Modbus_Table(ModbusTable &table, General_Parameters &gp, const QString &modbusPath);

// Stores the records at image; returns the position after the block.
std::uint8_t *Put_Modbus_Table(const ModbusTable &table, std::uint8_t *image);

// One stored record back (for reading an image).
Modbus_Record getModbusRecord(const std::uint8_t *at);

// Function code of a read request by its Type (any case, not stripped): 1 coils,
// 2 discrete inputs, 3 holding registers, 4 input registers; 0 for any other text.
std::uint8_t readFunctionCode(QUtf8StringView type);

// Function code of a write request: the single write (5 coil, 6 register) for one
// point, the multiple write (15, 16) for more or when useMultiple (UseFC1516) asks;
// 0 for a type other than "Coil Status" and "Holding Register".
std::uint8_t writeFunctionCode(QUtf8StringView type, std::uint16_t points, bool useMultiple);

// The slave address text as a 32-bit value, first octet most significant; nullopt
// when it has fewer than four parts or an octet that is no integer.
std::optional<std::uint32_t> slaveAddressValue(QUtf8StringView text);
