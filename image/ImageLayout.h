#pragma once

#include <cstdint>

// Where the blocks of bank.bin lie. The image has no header: the Modbus table
// block, the KNX table block, the general parameter block and its byte sum follow
// one another, every integer little-endian.
namespace ImageLayout {

constexpr int TableEntries = 1024;

constexpr int ModbusRecordSize = 32;
constexpr int KnxRecordSize = 24;
constexpr int GeneralBlockSize = 2044;

constexpr int ModbusBlockOffset = 0;
constexpr int KnxBlockOffset = ModbusBlockOffset + TableEntries * ModbusRecordSize; // 0x8000
constexpr int GeneralBlockOffset = KnxBlockOffset + TableEntries * KnxRecordSize;    // 0xE000
constexpr int ChecksumOffset = GeneralBlockOffset + GeneralBlockSize;                 // 0xE7FC
constexpr int ImageSize = ChecksumOffset + 4;                                            // 59,392

// Where the gateway keeps the image: the updater writes it at this address, and the
// KNX table block follows the Modbus table block 0x8000 bytes later.
constexpr std::uint32_t ModbusTableLocation = 0x5A000;
constexpr std::uint32_t KnxTableLocation = ModbusTableLocation + KnxBlockOffset;

static_assert(KnxBlockOffset == 0x8000 && GeneralBlockOffset == 0xE000);
static_assert(ImageSize == 59392 && KnxTableLocation == 0x62000);

} // namespace ImageLayout
