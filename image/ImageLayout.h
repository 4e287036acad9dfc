#pragma once

#include <cstdint>

// Where the blocks of bank.bin lie. The image has no header: the Modbus table
// block, the KNX table block, the general parameter block and its byte sum follow
// one another, every integer little-endian.
namespace Image_Layout {

constexpr int Table_Entries = 1024;

constexpr int Modbus_Record_Size = 32;
constexpr int KNX_Record_Size = 24;
constexpr int General_Block_Size = 2044;

constexpr int Modbus_Block_Offset = 0;
constexpr int KNX_Block_Offset = Modbus_Block_Offset + Table_Entries * Modbus_Record_Size; // 0x8000
constexpr int General_Block_Offset = KNX_Block_Offset + Table_Entries * KNX_Record_Size;    // 0xE000
constexpr int Checksum_Offset = General_Block_Offset + General_Block_Size;                 // 0xE7FC
constexpr int Image_Size = Checksum_Offset + 4;                                            // 59,392

// Where the gateway keeps the image: the updater writes it at this address, and the
// KNX table block follows the Modbus table block 0x8000 bytes later.
constexpr std::uint32_t Modbus_Table_Location = 0x5A000;
constexpr std::uint32_t KNX_Table_Location = Modbus_Table_Location + KNX_Block_Offset;

static_assert(KNX_Block_Offset == 0x8000 && General_Block_Offset == 0xE000);
static_assert(Image_Size == 59392 && KNX_Table_Location == 0x62000);

} // namespace Image_Layout
