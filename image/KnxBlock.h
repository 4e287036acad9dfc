#pragma once

#include "image/ImageLayout.h"

#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <array>
#include <cstdint>

struct General_Parameters;

// One KNX object of the gateway, 24 bytes in the image in this field order.
struct KNX_Record
{
    std::uint32_t poll_time;
    std::uint32_t timeout;
    std::uint8_t priority;
    std::uint8_t length;
    std::uint16_t options;
    std::uint16_t apci;
    std::uint16_t source_address;
    std::uint16_t destination_address;
    std::uint16_t position; // in bit mode: byte position * 8 + bit
    float factor;
};

using KnxTable = std::array<KNX_Record, ImageLayout::TableEntries>;

// Bits of KNX_Record::options; bits 12 to 14 hold the format code.
namespace KnxOption {
constexpr std::uint16_t On_Change = 0x0001;
constexpr std::uint16_t ReTest = 0x0002;
constexpr std::uint16_t On_Command = 0x0008;
constexpr std::uint16_t Extended = 0x0010;
constexpr std::uint16_t GroupDestination = 0x0020;
constexpr std::uint16_t Bit_Mode = 0x0040;
constexpr std::uint16_t FormatMask = 0x7000;
} // namespace KnxOption

// Every record zero with the factor 1.0.
void Reset_KNX_Table(KnxTable &table);

// Fills records from the enabled rows of KNX_in_Write, from entry 0 on, and stores
// the counters in gp (0 records when the file does not exist). Throws
// GatewrightError naming file, row and attribute when a row cannot be compiled,
// and when the rows would overrun the table.
void Read_KNX_Table(KnxTable &table, General_Parameters &gp, const QString &knxPath);

// Stores the records at image; returns the position after the block.
std::uint8_t *Put_KNX_Table(const KnxTable &table, std::uint8_t *image);

// One stored record back (for reading an image).
KNX_Record getKnxRecord(const std::uint8_t *at);

// Address texts to their 16-bit codes. Parts are stripped and read as integers
// (0 when not); each part is masked to its width.
std::uint16_t individualAddressCode(QUtf8StringView text); // area.line.device or area.device
std::uint16_t groupAddressCode(QUtf8StringView text);      // main/middle/sub or main/sub

// The multiplication factor of a stored record: 1.0 for an empty text or one
// that is no number; "," and "." both count as the decimal separator.
float factorValue(QStringView text);
