#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The gateway-wide settings of the image, stored at 0xE000 and followed by the
// 32-bit sum of its 2,044 bytes. Only the fields this configurator sets are kept
// here; the fixed values and the reserved zeros are laid down by Put_General_Block.
struct General_Parameters
{
    std::uint32_t timeout_ms;
    std::uint32_t cyclic_delay_ms;
    std::array<std::uint8_t, 4> ip_address;      // first octet first
    std::array<std::uint8_t, 4> subnet_mask;     // first octet first
    std::array<std::uint8_t, 4> gateway_address; // first octet first
    std::uint32_t modbus_record_count;
    std::uint32_t modbus_table_location;
    std::uint32_t knx_in_read_location;
    std::uint32_t knx_in_write_location;
    std::uint32_t knx_in_read_count;
    std::uint32_t knx_in_write_count;
    std::uint16_t knx_individual_address;
};

// The reset values, used as they are when ParGen.xml does not exist.
void Reset_General_Parameters(General_Parameters &gp);

// Sets the table locations, then, when the file exists, its values. A file that
// cannot be loaded as XML stops the run (GatewrightError); a missing element or a
// text that is no integer never does.
void Read_General_Parameters(General_Parameters &gp, const QString &parGenPath);

// Stores the 2,044 bytes of the block at image and their sum directly after them.
void Put_General_Block(const General_Parameters &gp, std::uint8_t *image);

// The fields back from a stored block (for reading an image).
General_Parameters getGeneralBlock(const std::uint8_t *image);

// The sum of the 2,044 bytes of a stored block.
std::uint32_t generalBlockSum(const std::uint8_t *image);

// KNX_ID_DEV to its 16-bit value: area.line.device with the parts unmasked, or a
// plain integer; unreadable parts take 1, 1 and 20, a plain text 4372.
std::uint16_t individualAddressSetting(const QString &text);
