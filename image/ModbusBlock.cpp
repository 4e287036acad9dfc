/*
 * Builds the Modbus request table of a gateway image from the enabled rows of an XML file's
 * Modbus_Read and Modbus_Write sections, and converts records to and from their 32-byte
 * little-endian form. One fillRecord serves both sections through a ModbusColumns description that
 * says where each column lies and whether the section is the write table. Read rows fill the table
 * first and write rows follow them. A single counter bounds both sections together and is stored
 * in the general parameters once both have been read. Function codes and byte counts are derived
 * from the Type, point count and UseFC1516 columns.
 */
#include "image/ModbusBlock.h"

#include "image/GeneralBlock.h"
#include "image/RowReader.h"
#include "platform/GatewrightError.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "tables/AccessRows.h"
#include "tables/ModbusAccessFile.h"
#include "tables/YesRules.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>

static_assert(sizeof(Modbus_Record) == ImageLayout::ModbusRecordSize, "natural layout has no padding");

void Reset_Modbus_Table(ModbusTable &table)
{
    // Value-initialization zeroes every field, including both reserved byte ranges.
    table.fill(Modbus_Record{});
}

std::optional<std::uint32_t> slaveAddressValue(QUtf8StringView text)
{
    std::uint32_t value = 0;
    QUtf8StringView rest = text;
    for (int octet = 0; octet < 4; ++octet) {
        QUtf8StringView part = rest;
        const char *found = std::find(rest.data(), rest.data() + rest.size(), '.');
        const qsizetype dot = found == rest.data() + rest.size() ? -1 : found - rest.data();
        if (octet < 3) {
            if (dot < 0)
                return std::nullopt;
            part = rest.left(dot);
            rest = rest.mid(dot + 1);
        } else if (dot >= 0) {
            part = rest.mid(dot + 1); // a surplus dot: the part after it is the fourth octet
        }
        const std::optional<qint32> n = intValue(stripView(part));
        if (!n)
            return std::nullopt;
        value = value << 8 | std::uint8_t(*n);
    }
    return value;
}

std::uint8_t readFunctionCode(QUtf8StringView type)
{
    if (equalIgnoringAsciiCase(type, QLatin1StringView("COIL STATUS")))
        return 1;
    if (equalIgnoringAsciiCase(type, QLatin1StringView("INPUT STATUS")))
        return 2;
    if (equalIgnoringAsciiCase(type, QLatin1StringView("HOLDING REGISTER")))
        return 3;
    if (equalIgnoringAsciiCase(type, QLatin1StringView("INPUT REGISTER")))
        return 4;
    // A type that is none of the four read types gives code 0.
    return 0;
}

std::uint8_t writeFunctionCode(QUtf8StringView type, std::uint16_t points, bool useMultiple)
{
    std::uint8_t single = 0;
    if (equalIgnoringAsciiCase(type, QLatin1StringView("COIL STATUS")))
        single = 5;
    else if (equalIgnoringAsciiCase(type, QLatin1StringView("HOLDING REGISTER")))
        single = 6;
    else
        return 0;
    const std::uint8_t multiple = single == 5 ? 15 : 16;
    // Example: a holding register with 4 points gives 16. With 1 point it gives 6, unless
    // UseFC1516 forces 16. A type other than coil or holding register gives 0.
    return useMultiple || points != 1 ? multiple : single;
}

namespace {

// Where the columns the compiler reads lie in the read and in the write table.
struct ModbusColumns
{
    const char *section;
    const TableLayout &layout;
    bool write;
    int IP_Address, Port, Slave_ID, Type, Address, NPoint, PollTime, MaxError, Position, Bit, Swap;
    // In ReadColumns these three are 0. fillRecord reads them only when write is true.
    int UseFC1516, OnChange, OnCMD; // write table only
};

const ModbusColumns ReadColumns{"Modbus_Read", Modbus::ReadLayout, false,
                                  Modbus::Read::IP_Address, Modbus::Read::Port, Modbus::Read::Slave_ID,
                                  Modbus::Read::Type, Modbus::Read::Address, Modbus::Read::NPoint,
                                  Modbus::Read::PollTime, Modbus::Read::MaxError, Modbus::Read::Position,
                                  Modbus::Read::Bit, Modbus::Read::Swap, 0, 0, 0};

const ModbusColumns WriteColumns{"Modbus_Write", Modbus::WriteLayout, true,
                                   Modbus::Write::IP_Address, Modbus::Write::Port, Modbus::Write::Slave_ID,
                                   Modbus::Write::Type, Modbus::Write::Address, Modbus::Write::NPoint,
                                   Modbus::Write::PollTime, Modbus::Write::MaxError, Modbus::Write::Position,
                                   Modbus::Write::Bit, Modbus::Write::Swap, Modbus::Write::UseFC1516,
                                   Modbus::Write::OnChange, Modbus::Write::OnCMD};

// Byte count of the request's data: bits packed eight to a byte, registers two bytes each.
std::uint8_t byteCount(std::uint8_t functionCode, std::uint16_t points)
{
    const bool bits = functionCode == 1 || functionCode == 2 || functionCode == 5 || functionCode == 15;
    // Examples: 10 coils need (10 + 7) / 8 = 2 bytes, and 3 registers need 6 bytes. Code 0 falls
    // into the register branch.
    return std::uint8_t(bits ? (points + 7) / 8 : 2 * points);
}

// The register types leave Start Bit empty in the editor, which counts it as bit 0;
// any other text that is no integer stops the run.
std::uint16_t startBit(RowReader &row, const ModbusColumns &c)
{
    if (row.text(c.Bit).isEmpty())
        return 0;
    return std::uint16_t(row.toInt(c.Bit));
}

void fillRecord(Modbus_Record &r, RowReader &row, const ModbusColumns &c)
{
    const QUtf8StringView ip = row.text(c.IP_Address);
    const std::optional<std::uint32_t> slave = slaveAddressValue(ip);
    if (!slave) {
        row.fail(c.IP_Address,
                 QStringLiteral("is not an IPv4 address: \"%1\"").arg(QString::fromUtf8(ip.data(), ip.size())));
    }
    r.slave_ip_address = *slave;
    const std::optional<QUtf8StringView> port = row.optionalText(c.Port);
    // A missing Port column or text that is not an integer gives the standard Modbus port 502.
    r.port = std::uint16_t(port ? intOr(*port, 502) : 502);
    r.slave_id = std::uint8_t(row.toInt(c.Slave_ID));
    if (!c.write) {
        r.function_code = readFunctionCode(row.text(c.Type));
        r.point_count = std::uint16_t(row.toInt(c.NPoint));
    } else {
        // The point count has to be known before the function code, because it decides between the
        // single and multiple write codes.
        r.point_count = std::uint16_t(row.toInt(c.NPoint));
        const std::optional<QUtf8StringView> useMultiple = row.optionalText(c.UseFC1516);
        r.function_code = writeFunctionCode(row.text(c.Type), r.point_count,
                                              useMultiple && enabledForCompiler(*useMultiple));
    }
    // The byte count depends on the function code, so it comes after both branches have set one.
    r.byte_count = byteCount(r.function_code, r.point_count);
    r.address = std::uint16_t(row.toInt(c.Address));
    r.poll_time = std::uint32_t(row.toInt64(c.PollTime));
    const std::optional<QUtf8StringView> maxError = row.optionalText(c.MaxError);
    // A missing MaxError column or text that is not an integer gives 0.
    r.max_error = maxError ? std::uint32_t(int64Value(*maxError).value_or(0)) : 0;

    r.options = 0;
    // Read rows can only set Swap, through readSwapForCompiler. Write rows take On_Change,
    // On_Command and Swap from their flag columns.
    if (!c.write) {
        r.position = std::uint16_t(row.toInt(c.Position));
        r.start_bit = startBit(row, c);
        const std::optional<QUtf8StringView> swap = row.optionalText(c.Swap);
        if (swap && readSwapForCompiler(*swap))
            r.options |= ModbusOption::Swap;
    } else {
        if (row.flag(c.OnChange))
            r.options |= ModbusOption::On_Change;
        if (row.optionalFlag(c.OnCMD))
            r.options |= ModbusOption::On_Command;
        r.position = std::uint16_t(row.toInt(c.Position));
        r.start_bit = startBit(row, c);
        if (row.optionalFlag(c.Swap))
            r.options |= ModbusOption::Swap;
    }
}

// count is shared between calls, so the second section continues where the first stopped and the
// table limit applies to both together.
void readSection(ModbusTable &table, std::uint32_t &count, const pugi::xml_node section,
                 const QString &path, const ModbusColumns &c)
{
    RowReader row(path, c.section, c.layout);
    int number = 0;
    for (pugi::xml_node node = section.first_child(); node; node = node.next_sibling()) {
        row.startRow(node, ++number);
        if (!row.taken())
            continue;
        // Only a hand-made file can hold more; the gateway's table cannot.
        if (count == ImageLayout::TableEntries) {
            throw GatewrightError(QStringLiteral("%1: more than %2 enabled rows in Modbus_Read and "
                                                 "Modbus_Write together; the Modbus table holds at most %2")
                                      .arg(QDir::toNativeSeparators(path))
                                      .arg(ImageLayout::TableEntries));
        }
        fillRecord(table[count], row, c);
        ++count;
    }
}

} // namespace

void Read_Modbus_Table(ModbusTable &table, General_Parameters &gp, const QString &modbusPath)
{
    // The counter is cleared first and stored only after both sections succeed. A missing file or
    // a throw leaves it at 0.
    gp.modbus_record_count = 0;
    if (!QFileInfo::exists(modbusPath))
        return;
    pugi::xml_document doc;
    Xml::loadFile(doc, modbusPath);
    // Both sections are looked up before any row is read.
    const pugi::xml_node reads = requiredSection(Xml::firstNode(doc), ReadColumns.section, modbusPath);
    const pugi::xml_node writes = requiredSection(Xml::firstNode(doc), WriteColumns.section, modbusPath);
    std::uint32_t count = 0;
    readSection(table, count, reads, modbusPath, ReadColumns);
    readSection(table, count, writes, modbusPath, WriteColumns);
    gp.modbus_record_count = count;
}

// Writes every entry of the table, so the block always has TableEntries records. The reserved
// bytes are copied through unchanged.
std::uint8_t *Put_Modbus_Table(const ModbusTable &table, std::uint8_t *image)
{
    for (const Modbus_Record &r : table) {
        qToLittleEndian<std::uint16_t>(r.position, image + 0);
        qToLittleEndian<std::uint16_t>(r.start_bit, image + 2);
        qToLittleEndian<std::uint32_t>(r.poll_time, image + 4);
        image[8] = r.slave_id;
        image[9] = r.function_code;
        qToLittleEndian<std::uint16_t>(r.address, image + 10);
        qToLittleEndian<std::uint16_t>(r.point_count, image + 12);
        qToLittleEndian<std::uint16_t>(r.port, image + 14);
        qToLittleEndian<std::uint32_t>(r.slave_ip_address, image + 16);
        std::memcpy(image + 20, r.reserved20, 4);
        qToLittleEndian<std::uint32_t>(r.max_error, image + 24);
        std::memcpy(image + 28, r.reserved28, 2);
        image[30] = r.byte_count;
        image[31] = r.options;
        image += ImageLayout::ModbusRecordSize;
    }
    return image;
}

Modbus_Record getModbusRecord(const std::uint8_t *at)
{
    // The record is value-initialized, so fields are zeroed before the stored bytes are read in at
    // the offsets Put_Modbus_Table writes.
    Modbus_Record r{};
    r.position = qFromLittleEndian<std::uint16_t>(at + 0);
    r.start_bit = qFromLittleEndian<std::uint16_t>(at + 2);
    r.poll_time = qFromLittleEndian<std::uint32_t>(at + 4);
    r.slave_id = at[8];
    r.function_code = at[9];
    r.address = qFromLittleEndian<std::uint16_t>(at + 10);
    r.point_count = qFromLittleEndian<std::uint16_t>(at + 12);
    r.port = qFromLittleEndian<std::uint16_t>(at + 14);
    r.slave_ip_address = qFromLittleEndian<std::uint32_t>(at + 16);
    std::memcpy(r.reserved20, at + 20, 4);
    r.max_error = qFromLittleEndian<std::uint32_t>(at + 24);
    std::memcpy(r.reserved28, at + 28, 2);
    r.byte_count = at[30];
    r.options = at[31];
    return r;
}
