/*
 * Builds the KNX object table of a gateway image from the enabled rows of the KNX_in_Write section
 * of an XML file, and converts records to and from their 24-byte little-endian form.
 * Reset_KNX_Table gives every entry a neutral value. Read_KNX_Table then overwrites entries from 0
 * on, one per enabled row, and stores the count in the general parameters. Put_KNX_Table writes
 * all entries, filled or not, while getKnxRecord reads one back. The address helpers pack dotted
 * or slashed address texts into 16-bit codes with each part masked to its field width.
 */
#include "image/KnxBlock.h"

#include "image/GeneralBlock.h"
#include "image/RowReader.h"
#include "platform/GatewrightError.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "tables/AccessRows.h"
#include "tables/KnxAccessFile.h"
#include "tables/KnxAddress.h"
#include "tables/TextConversions.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>

static_assert(sizeof(KNX_Record) == ImageLayout::KnxRecordSize, "natural layout has no padding");

void Reset_KNX_Table(KnxTable &table)
{
    // The initializer lists the ten fields in declaration order: nine zeros, then a factor of 1.0
    // for the unused entries.
    table.fill(KNX_Record{0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f});
}

namespace {

// Stripped text read as an integer, 0 when it is not one, and truncated to 16 bits.
std::uint16_t part(QUtf8StringView text)
{
    return std::uint16_t(intOr(stripView(text), 0));
}

qsizetype indexOf(QUtf8StringView text, char c)
{
    const char *found = std::find(text.data(), text.data() + text.size(), c);
    return found == text.data() + text.size() ? -1 : found - text.data();
}

void fillRecord(KNX_Record &r, RowReader &row)
{
    using namespace Knx;
    r.apci = std::uint16_t(APCI_Value(row.text(APCI)));
    r.priority = std::uint8_t(Priority_Value(row.text(Priority)));
    // The record is cleared before any bit is set, because entries are reused between runs.
    r.options = 0;
    if (row.flag(Extended))
        r.options |= KnxOption::Extended;
    const QUtf8StringView destination = row.text(Destination_Address);
    // The destination's text form decides both the GroupDestination bit and which encoding it
    // gets.
    const bool group = Is_Group_Address(destination);
    if (group)
        r.options |= KnxOption::GroupDestination;
    if (row.flag(ReTest))
        r.options |= KnxOption::ReTest;
    r.source_address = individualAddressCode(row.text(Source_Address));
    r.destination_address = group ? groupAddressCode(destination) : individualAddressCode(destination);
    if (row.optionalFlag(On_Command))
        r.options |= KnxOption::On_Command;
    if (row.flag(On_Change))
        r.options |= KnxOption::On_Change;

    r.poll_time = 0;
    // The poll time is kept only when On_Timer is set. A missing Poll_Time column then gives 0,
    // and text that is not an integer gives 1000.
    if (row.optionalFlag(On_Timer)) {
        const std::optional<QUtf8StringView> poll = row.optionalText(Poll_Time);
        r.poll_time = poll ? std::uint32_t(intOr(*poll, 1000)) : 0;
    }
    if (const std::optional<QUtf8StringView> format = row.optionalText(Format))
        r.options |= std::uint16_t(Format_Flags(*format)) & KnxOption::FormatMask;
    r.factor = factorValue(row.wide(row.optionalText(MultiplicationFactor).value_or(QUtf8StringView())));

    const QUtf8StringView bitMode = row.text(Bit_Mode);
    // Unsigned, so that a position of any size wraps to its low 16 bits instead of
    // overflowing.
    std::uint32_t position = std::uint32_t(intOr(row.text(Position), 0));
    // Any Bit_Mode text other than "NO" (in any case) turns bit mode on and is read as the bit
    // number. Example: position 3 with bit 5 is stored as 3 * 8 + 5 = 29.
    if (!equalIgnoringAsciiCase(bitMode, QLatin1StringView("NO"))) {
        r.options |= KnxOption::Bit_Mode;
        position = position * 8u + std::uint32_t(intOr(bitMode, 0));
    }
    r.position = std::uint16_t(position);
    // Length text that is not an integer gives 1.
    r.length = std::uint8_t(intOr(row.text(Length), 1));
    const std::optional<QUtf8StringView> timeout = row.optionalText(TimeOut);
    r.timeout = timeout ? std::uint32_t(intOr(*timeout, 0)) : 0;
}

} // namespace

void Read_KNX_Table(KnxTable &table, General_Parameters &gp, const QString &knxPath)
{
    // Both counters are cleared first, so a missing file leaves an empty table count. This
    // function never fills the read counter.
    gp.knx_in_read_count = 0;
    gp.knx_in_write_count = 0;
    if (!QFileInfo::exists(knxPath))
        return;
    pugi::xml_document doc;
    Xml::loadFile(doc, knxPath);
    const pugi::xml_node section = requiredSection(Xml::firstNode(doc), "KNX_in_Write", knxPath);

    RowReader row(knxPath, "KNX_in_Write", Knx::Layout);
    std::uint32_t count = 0;
    int number = 0;
    for (pugi::xml_node node = section.first_child(); node; node = node.next_sibling()) {
        // number counts every child, skipped or not, so it is the row's 1-based place in the
        // section.
        row.startRow(node, ++number);
        if (!row.taken())
            continue;
        // Only a hand-made file can hold more; the gateway's table cannot.
        if (count == ImageLayout::TableEntries) {
            throw GatewrightError(
                QStringLiteral("%1: more than %2 enabled rows in KNX_in_Write; the KNX table holds at most %2")
                    .arg(QDir::toNativeSeparators(knxPath))
                    .arg(ImageLayout::TableEntries));
        }
        fillRecord(table[count], row);
        ++count;
    }
    gp.knx_in_write_count = count;
}

// Writes every entry of the table, so the block is always TableEntries * 24 bytes long. The float
// is stored as its IEEE bit pattern, copied into an integer first.
std::uint8_t *Put_KNX_Table(const KnxTable &table, std::uint8_t *image)
{
    for (const KNX_Record &r : table) {
        qToLittleEndian<std::uint32_t>(r.poll_time, image + 0);
        qToLittleEndian<std::uint32_t>(r.timeout, image + 4);
        image[8] = r.priority;
        image[9] = r.length;
        qToLittleEndian<std::uint16_t>(r.options, image + 10);
        qToLittleEndian<std::uint16_t>(r.apci, image + 12);
        qToLittleEndian<std::uint16_t>(r.source_address, image + 14);
        qToLittleEndian<std::uint16_t>(r.destination_address, image + 16);
        qToLittleEndian<std::uint16_t>(r.position, image + 18);
        std::uint32_t bits;
        std::memcpy(&bits, &r.factor, 4);
        qToLittleEndian<std::uint32_t>(bits, image + 20);
        image += ImageLayout::KnxRecordSize;
    }
    return image;
}

// Reads the exact byte offsets that Put_KNX_Table writes.
KNX_Record getKnxRecord(const std::uint8_t *at)
{
    KNX_Record r;
    r.poll_time = qFromLittleEndian<std::uint32_t>(at + 0);
    r.timeout = qFromLittleEndian<std::uint32_t>(at + 4);
    r.priority = at[8];
    r.length = at[9];
    r.options = qFromLittleEndian<std::uint16_t>(at + 10);
    r.apci = qFromLittleEndian<std::uint16_t>(at + 12);
    r.source_address = qFromLittleEndian<std::uint16_t>(at + 14);
    r.destination_address = qFromLittleEndian<std::uint16_t>(at + 16);
    r.position = qFromLittleEndian<std::uint16_t>(at + 18);
    const std::uint32_t bits = qFromLittleEndian<std::uint32_t>(at + 20);
    std::memcpy(&r.factor, &bits, 4);
    return r;
}

std::uint16_t individualAddressCode(QUtf8StringView text)
{
    const QUtf8StringView address = stripView(text);
    const qsizetype dot = indexOf(address, '.');
    // Without a dot, the whole text is taken as the code, truncated to 16 bits but not split.
    if (dot < 0)
        return part(address);
    const QUtf8StringView area = address.left(dot);
    const QUtf8StringView rest = address.mid(dot + 1);
    const qsizetype second = indexOf(rest, '.');
    const QUtf8StringView line = second < 0 ? QUtf8StringView() : rest.left(second);
    const QUtf8StringView device = second < 0 ? rest : rest.mid(second + 1);
    // Examples: "1.2.3" gives 0x1203. "1.3" has no line part, so it gives 0x1003. "17.2.3" masks
    // the area to 1.
    return std::uint16_t((part(area) & 0x0F) << 12 | (part(line) & 0x0F) << 8 | (part(device) & 0xFF));
}

std::uint16_t groupAddressCode(QUtf8StringView text)
{
    const QUtf8StringView address = stripView(text);
    const qsizetype slash = indexOf(address, '/');
    if (slash < 0)
        return part(address);
    const std::uint16_t main = (part(address.left(slash)) & 0x1F) << 11;
    const QUtf8StringView rest = address.mid(slash + 1);
    const qsizetype second = indexOf(rest, '/');
    // In the two-part form, the second part fills all 11 low bits: "1/515" gives 2048 | 515 =
    // 0x0A03, the same code as "1/2/3".
    if (second < 0)
        return std::uint16_t(main | (part(rest) & 0x7FF));
    return std::uint16_t(main | (part(rest.left(second)) & 0x07) << 8 | (part(rest.mid(second + 1)) & 0xFF));
}

float factorValue(QStringView text)
{
    const QStringView factor = stripView(text);
    // A blank factor gives 1.0 before any parsing.
    if (factor.isEmpty())
        return 1.0f;
    // Text_To_Float takes "," and "." alike, so the regional settings never
    // change an image.
    return Text_To_Float(factor).value;
}
