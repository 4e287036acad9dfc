/*
 * Builds and reads back the image's general parameter block. Read_General_Parameters fills
 * General_Parameters from ParGen.xml, falling back to each element's default, and expects
 * Reset_General_Parameters to have run first because a missing file leaves every field but the
 * table locations untouched. Put_General_Block zeroes the block, lays down the fixed values, then
 * the settings, and writes the byte sum last. getGeneralBlock reads back only the setting fields,
 * at the same offsets, for decoding a stored image.
 */
#include "image/GeneralBlock.h"

#include "image/ImageLayout.h"
#include "comm/ParGenSchema.h"
#include "platform/Text.h"
#include "platform/Xml.h"

#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace {

// Record offsets of the fields.
enum Offset : int {
    // Offsets are from the start of the block, not of the image; every field lies inside its 2,044
    // bytes.
    Timeout = 0x020,
    CyclicDelay = 0x024,
    IpAddress = 0x028,
    SubnetMask = 0x02C,
    GatewayAddress = 0x030,
    ModbusRecordCount = 0x048,
    ModbusTableLocation = 0x0C4,
    KnxInReadLocation = 0x1BC,
    KnxInWriteLocation = 0x1C0,
    KnxInReadCount = 0x1C4,
    KnxInWriteCount = 0x1C8,
    KnxIndividualAddress = 0x1CE,
};

// Values the gateway expects that no setting of this configurator changes.
struct Fixed16 { int offset; std::uint16_t value; };
struct Fixed32 { int offset; std::uint32_t value; };
// No fixed offset overlaps a setting field (0x020 to 0x033, 0x048, 0x0C4, 0x1BC to 0x1CB, 0x1CE),
// so the order in which Put_General_Block writes the two groups does not change the result.
constexpr Fixed32 Fixed32Values[] = {{0x000, 125000}, {0x00C, 9600}, {0x03C, 9600}, {0x194, 38400}};
constexpr Fixed16 Fixed16Values[] = {{0x010, 8},     {0x034, 10000}, {0x036, 10001}, {0x038, 10001},
                                {0x040, 8},     {0x1CC, 3671},  {0x1D4, 50000}, {0x1D6, 50001},
                                {0x1D8, 50002}, {0x1DE, 512}};
constexpr int FixedByte1 = 0x1AF;      // holds 1
constexpr int FixedEightsBegin = 0x1B4; // 0x1B4 to 0x1BB hold 8 each
// The end is exclusive: 0x1B4 up to 0x1BC is eight bytes.
constexpr int FixedEightsEnd = 0x1BC;

namespace S = ParGenSchema;

// Integer-or-default of an element: its default when the element is absent, holds
// elements, or its text is no decimal integer.
qint32 elementValue(pugi::xml_node root, const ParGenElement &e)
{
    const qint32 fallback = S::defaultNumber(e);
    const std::optional<QString> text = Xml::childText(root, e.name);
    return text ? intOr(*text, fallback) : fallback;
}

void readOctets(pugi::xml_node root, const std::array<ParGenElement, 4> &elements,
                std::array<std::uint8_t, 4> &octets)
{
    // The conversion to uint8_t keeps the low eight bits, so an out-of-range 300 stores 44 and -1
    // stores 255; nothing here rejects such values.
    for (int i = 0; i < 4; ++i)
        octets[i] = std::uint8_t(elementValue(root, elements[i]));
}

} // namespace

void Reset_General_Parameters(General_Parameters &gp)
{
    // Value-initialising zeroes the timings, counters and table locations before the three default
    // addresses are set.
    gp = General_Parameters{};
    gp.ip_address = {192, 168, 2, 205};
    gp.subnet_mask = {255, 255, 255, 0};
    gp.gateway_address = {255, 255, 255, 255};
}

std::uint16_t individualAddressSetting(const QString &text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return std::uint16_t(intOr(text, 4372));
    const QStringView area = stripView(QStringView(text).left(dot));
    const QStringView rest = stripView(QStringView(text).mid(dot + 1));
    const qsizetype second = rest.indexOf(QLatin1Char('.'));
    // With a single dot there is no line part, so line takes its fallback 1: "3.7" gives 3 * 4096
    // + 256 + 7 = 12551.
    const QStringView line = second < 0 ? QStringView() : stripView(rest.left(second));
    const QStringView device = second < 0 ? rest : stripView(rest.mid(second + 1));
    // Unsigned arithmetic wraps where a signed one would be undefined; the low 16
    // bits are those of the plain sum for every part the conversion admits.
    return std::uint16_t(std::uint32_t(intOr(area, 1)) * 4096u + std::uint32_t(intOr(line, 1)) * 256u
                         + std::uint32_t(intOr(device, 20)));
}

void Read_General_Parameters(General_Parameters &gp, const QString &parGenPath)
{
    // The locations are set before the existence check, so they hold even when ParGen.xml is
    // missing; the counts are filled in later by the table readers.
    gp.modbus_table_location = ImageLayout::ModbusTableLocation;
    gp.knx_in_read_location = ImageLayout::KnxTableLocation;
    gp.knx_in_write_location = ImageLayout::KnxTableLocation;
    if (!QFileInfo::exists(parGenPath))
        return;
    pugi::xml_document doc;
    // A file that is not well-formed XML throws here, before any field changes.
    Xml::loadFile(doc, parGenPath);
    const pugi::xml_node root = Xml::firstNode(doc);

    const std::optional<QString> knxId = Xml::childText(root, S::KnxIdDev.name);
    // An absent element goes through the schema's default text, so it is parsed like any other
    // KNX_ID_DEV text.
    gp.knx_individual_address = individualAddressSetting(knxId ? *knxId : QString::fromLatin1(S::KnxIdDev.defaultText));
    gp.timeout_ms = std::uint32_t(elementValue(root, S::TimeOut));
    gp.cyclic_delay_ms = std::uint32_t(elementValue(root, S::Cyclic));
    readOctets(root, S::Ip, gp.ip_address);
    readOctets(root, S::Sm, gp.subnet_mask);
    readOctets(root, S::Gat, gp.gateway_address);
    // Only a set flag enables the default gateway; the gateway reads
    // 255.255.255.255 as "none".
    const std::optional<QString> enGat = Xml::childText(root, S::EnGat.name);
    if (!enGat || !S::flagSet(*enGat))
        gp.gateway_address = {255, 255, 255, 255};
}

void Put_General_Block(const General_Parameters &gp, std::uint8_t *image)
{
    std::uint8_t *const block = image;
    // The block is zeroed first because the caller's buffer is reused between runs; the reserved
    // bytes must not keep old contents.
    std::memset(block, 0, ImageLayout::GeneralBlockSize);
    for (const Fixed32 &f : Fixed32Values)
        qToLittleEndian<std::uint32_t>(f.value, block + f.offset);
    for (const Fixed16 &f : Fixed16Values)
        qToLittleEndian<std::uint16_t>(f.value, block + f.offset);
    block[FixedByte1] = 1;
    std::memset(block + FixedEightsBegin, 8, FixedEightsEnd - FixedEightsBegin);

    qToLittleEndian<std::uint32_t>(gp.timeout_ms, block + Timeout);
    qToLittleEndian<std::uint32_t>(gp.cyclic_delay_ms, block + CyclicDelay);
    // Octets are copied as they are, first octet at the lowest address, with no byte-order
    // conversion.
    std::memcpy(block + IpAddress, gp.ip_address.data(), 4);
    std::memcpy(block + SubnetMask, gp.subnet_mask.data(), 4);
    std::memcpy(block + GatewayAddress, gp.gateway_address.data(), 4);
    qToLittleEndian<std::uint32_t>(gp.modbus_record_count, block + ModbusRecordCount);
    qToLittleEndian<std::uint32_t>(gp.modbus_table_location, block + ModbusTableLocation);
    qToLittleEndian<std::uint32_t>(gp.knx_in_read_location, block + KnxInReadLocation);
    qToLittleEndian<std::uint32_t>(gp.knx_in_write_location, block + KnxInWriteLocation);
    qToLittleEndian<std::uint32_t>(gp.knx_in_read_count, block + KnxInReadCount);
    qToLittleEndian<std::uint32_t>(gp.knx_in_write_count, block + KnxInWriteCount);
    qToLittleEndian<std::uint16_t>(gp.knx_individual_address, block + KnxIndividualAddress);

    // The sum covers the finished block, so this must stay the last write; it lands at block +
    // 2,044, so image must have room for 2,048 bytes.
    qToLittleEndian<std::uint32_t>(generalBlockSum(block), block + ImageLayout::GeneralBlockSize);
}

std::uint32_t generalBlockSum(const std::uint8_t *image)
{
    std::uint32_t sum = 0;
    // A plain byte sum: at most 2,044 * 255 = 521,220, far inside 32 bits, so it never wraps.
    for (int i = 0; i < ImageLayout::GeneralBlockSize; ++i)
        sum += image[i];
    return sum;
}

General_Parameters getGeneralBlock(const std::uint8_t *image)
{
    // Fields not read back from the image stay zero.
    General_Parameters gp{};
    gp.timeout_ms = qFromLittleEndian<std::uint32_t>(image + Timeout);
    gp.cyclic_delay_ms = qFromLittleEndian<std::uint32_t>(image + CyclicDelay);
    std::memcpy(gp.ip_address.data(), image + IpAddress, 4);
    std::memcpy(gp.subnet_mask.data(), image + SubnetMask, 4);
    std::memcpy(gp.gateway_address.data(), image + GatewayAddress, 4);
    gp.modbus_record_count = qFromLittleEndian<std::uint32_t>(image + ModbusRecordCount);
    gp.modbus_table_location = qFromLittleEndian<std::uint32_t>(image + ModbusTableLocation);
    gp.knx_in_read_location = qFromLittleEndian<std::uint32_t>(image + KnxInReadLocation);
    gp.knx_in_write_location = qFromLittleEndian<std::uint32_t>(image + KnxInWriteLocation);
    gp.knx_in_read_count = qFromLittleEndian<std::uint32_t>(image + KnxInReadCount);
    gp.knx_in_write_count = qFromLittleEndian<std::uint32_t>(image + KnxInWriteCount);
    gp.knx_individual_address = qFromLittleEndian<std::uint16_t>(image + KnxIndividualAddress);
    return gp;
}
