#include "image/ImageReport.h"

#include "image/ImageDecoder.h"
#include "image/ImageLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <charconv>

namespace {

QString dotted(const std::array<std::uint8_t, 4> &octets)
{
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

QString slaveAddress(std::uint32_t value)
{
    return dotted({std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                   std::uint8_t(value)});
}

QString individualAddress(std::uint16_t a)
{
    return QStringLiteral("%1.%2.%3").arg(a >> 12).arg(a >> 8 & 0x0F).arg(a & 0xFF);
}

QString groupAddress(std::uint16_t a)
{
    return QStringLiteral("%1/%2/%3").arg(a >> 11).arg(a >> 8 & 0x07).arg(a & 0xFF);
}

QString hex(std::uint32_t value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

// The shortest text that reads back as the same single-precision value.
QString floatText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString functionName(std::uint8_t code)
{
    switch (code) {
    case 1: return QStringLiteral("Read Coils");
    case 2: return QStringLiteral("Read Discrete Inputs");
    case 3: return QStringLiteral("Read Holding Registers");
    case 4: return QStringLiteral("Read Input Registers");
    case 5: return QStringLiteral("Write Single Coil");
    case 6: return QStringLiteral("Write Single Register");
    case 15: return QStringLiteral("Write Multiple Coils");
    case 16: return QStringLiteral("Write Multiple Registers");
    default: return QStringLiteral("none");
    }
}

QString priorityName(std::uint8_t priority)
{
    static const char *const names[] = {"System", "Normal", "Urgent", "Low"};
    return priority < 4 ? QString::fromLatin1(names[priority]) : QString::number(priority);
}

QString formatName(std::uint16_t options)
{
    static const char *const names[] = {"None",         "Swap16",       "Swap32",             "Swap All",
                                        "Int to Float", "Float to Int", "Float16 to Float32", "Float16 to Int"};
    return QString::fromLatin1(names[(options & KnxOption::FormatMask) >> 12]);
}

QString apciName(std::uint16_t apci)
{
    if (apci == 0)
        return QStringLiteral("Read");
    if (apci == 0x80)
        return QStringLiteral("Write");
    return QString::number(apci);
}

struct FlagName { unsigned bit; const char *name; };

QStringList flagNames(unsigned options, std::initializer_list<FlagName> names)
{
    QStringList list;
    for (const FlagName &f : names) {
        if (options & f.bit)
            list.append(QString::fromLatin1(f.name));
    }
    return list;
}

QStringList modbusFlags(const Modbus_Record &r)
{
    return flagNames(r.options, {{ModbusOption::On_Change, "OnChange"},
                                 {ModbusOption::Swap, "Swap"},
                                 {ModbusOption::On_Command, "OnCMD"}});
}

QStringList knxFlags(const KNX_Record &r)
{
    return flagNames(r.options, {{KnxOption::On_Change, "On_Change"},
                                 {KnxOption::ReTest, "ReTest"},
                                 {KnxOption::On_Command, "On_Command"},
                                 {KnxOption::Extended, "Extended"}});
}

bool bitMode(const KNX_Record &r)
{
    return r.options & KnxOption::Bit_Mode;
}

QString destination(const KNX_Record &r)
{
    return r.options & KnxOption::GroupDestination ? groupAddress(r.destination_address)
                                                      : individualAddress(r.destination_address);
}

QString flagsText(const QStringList &flags)
{
    return flags.isEmpty() ? QStringLiteral("-") : flags.join(QLatin1Char(','));
}

bool gatewayEnabled(const General_Parameters &g)
{
    return g.gateway_address != std::array<std::uint8_t, 4>{255, 255, 255, 255};
}

// A counter the table cannot hold is shown with what is listed.
QString countText(std::uint32_t counter)
{
    if (counter <= std::uint32_t(ImageLayout::TableEntries))
        return QString::number(counter);
    return QStringLiteral("%1 (more than the table holds; %2 listed)").arg(counter).arg(ImageLayout::TableEntries);
}

} // namespace

QString imageReportText(const DecodedImage &image)
{
    const General_Parameters &g = image.General;
    QString out;
    const auto line = [&out](const char *label, const QString &value) {
        out += QStringLiteral("  %1 %2\n").arg(QString::fromLatin1(label), -24).arg(value);
    };
    out += QStringLiteral("General parameters\n");
    line("IP address", dotted(g.ip_address));
    line("Subnet mask", dotted(g.subnet_mask));
    line("Default gateway", dotted(g.gateway_address) + (gatewayEnabled(g) ? QString() : QStringLiteral(" (none)")));
    line("KNX individual address", individualAddress(g.knx_individual_address));
    line("Modbus time-out", QStringLiteral("%1 ms").arg(g.timeout_ms));
    line("Cyclic delay", QStringLiteral("%1 ms").arg(g.cyclic_delay_ms));
    line("Modbus table location", hex(g.modbus_table_location));
    line("KNX read table location", hex(g.knx_in_read_location));
    line("KNX write table location", hex(g.knx_in_write_location));
    line("Modbus records", countText(g.modbus_record_count));
    line("KNX read records", QString::number(g.knx_in_read_count));
    line("KNX write records", countText(g.knx_in_write_count));
    out += QStringLiteral("Checksum %1 (%2): %3\n")
               .arg(hex(image.storedSum), QString::number(image.storedSum),
                    image.storedSum == image.computedSum
                        ? QStringLiteral("matches")
                        : QStringLiteral("does not match (the block sums to %1)").arg(hex(image.computedSum)));

    out += QStringLiteral("Modbus requests (%1)\n").arg(image.Modbus.size());
    for (int i = 0; i < image.Modbus.size(); ++i) {
        const Modbus_Record &r = image.Modbus[i];
        out += QStringLiteral("  #%1 %2:%3 unit %4, FC %5 %6, address %7, points %8, poll %9 ms, ")
                   .arg(i)
                   .arg(slaveAddress(r.slave_ip_address))
                   .arg(r.port)
                   .arg(r.slave_id)
                   .arg(r.function_code)
                   .arg(functionName(r.function_code))
                   .arg(r.address)
                   .arg(r.point_count)
                   .arg(r.poll_time);
        out += QStringLiteral("max errors %1, position %2/%3, bytes %4, flags %5\n")
                   .arg(r.max_error)
                   .arg(r.position)
                   .arg(r.start_bit)
                   .arg(r.byte_count)
                   .arg(flagsText(modbusFlags(r)));
    }

    out += QStringLiteral("KNX objects (%1)\n").arg(image.KNX.size());
    for (int i = 0; i < image.KNX.size(); ++i) {
        const KNX_Record &r = image.KNX[i];
        out += QStringLiteral("  #%1 %2 -> %3, APCI %4, priority %5, format %6, factor %7, ")
                   .arg(i)
                   .arg(individualAddress(r.source_address), destination(r), apciName(r.apci),
                        priorityName(r.priority), formatName(r.options), floatText(r.factor));
        const QString position = bitMode(r) ? QStringLiteral("%1/%2").arg(r.position / 8).arg(r.position % 8)
                                            : QString::number(r.position);
        out += QStringLiteral("position %1, length %2 %3, time-out %4 ms, poll %5 ms, flags %6\n")
                   .arg(position)
                   .arg(r.length)
                   .arg(bitMode(r) ? QStringLiteral("bits") : QStringLiteral("bytes"))
                   .arg(r.timeout)
                   .arg(r.poll_time)
                   .arg(flagsText(knxFlags(r)));
    }
    return out;
}

QByteArray imageReportJson(const DecodedImage &image)
{
    const General_Parameters &g = image.General;
    const QJsonObject general{
        {"ip_address", dotted(g.ip_address)},
        {"subnet_mask", dotted(g.subnet_mask)},
        {"gateway_address", dotted(g.gateway_address)},
        {"gateway_enabled", gatewayEnabled(g)},
        {"knx_individual_address", individualAddress(g.knx_individual_address)},
        {"timeout_ms", qint64(g.timeout_ms)},
        {"cyclic_delay_ms", qint64(g.cyclic_delay_ms)},
        {"modbus_table_location", qint64(g.modbus_table_location)},
        {"knx_in_read_location", qint64(g.knx_in_read_location)},
        {"knx_in_write_location", qint64(g.knx_in_write_location)},
        {"modbus_record_count", qint64(g.modbus_record_count)},
        {"knx_in_read_count", qint64(g.knx_in_read_count)},
        {"knx_in_write_count", qint64(g.knx_in_write_count)},
    };
    const QJsonObject checksum{{"stored", qint64(image.storedSum)},
                               {"computed", qint64(image.computedSum)},
                               {"matches", image.storedSum == image.computedSum}};
    QJsonArray modbus;
    for (int i = 0; i < image.Modbus.size(); ++i) {
        const Modbus_Record &r = image.Modbus[i];
        modbus.append(QJsonObject{
            {"index", i},
            {"slave_ip_address", slaveAddress(r.slave_ip_address)},
            {"port", r.port},
            {"unit", r.slave_id},
            {"function_code", r.function_code},
            {"function", functionName(r.function_code)},
            {"address", r.address},
            {"points", r.point_count},
            {"poll_time_ms", qint64(r.poll_time)},
            {"max_errors", qint64(r.max_error)},
            {"position", r.position},
            {"start_bit", r.start_bit},
            {"byte_count", r.byte_count},
            {"flags", QJsonArray::fromStringList(modbusFlags(r))},
        });
    }
    QJsonArray knx;
    for (int i = 0; i < image.KNX.size(); ++i) {
        const KNX_Record &r = image.KNX[i];
        QJsonObject record{
            {"index", i},
            {"source_address", individualAddress(r.source_address)},
            {"destination_address", destination(r)},
            {"group_destination", bool(r.options & KnxOption::GroupDestination)},
            {"apci", r.apci},
            {"apci_name", apciName(r.apci)},
            {"priority", r.priority},
            {"priority_name", priorityName(r.priority)},
            {"format", formatName(r.options)},
            // The shortest decimal of the single-precision value: 0.1, not 0.100000001.
            {"factor", floatText(r.factor).toDouble()},
            {"bit_mode", bitMode(r)},
            {"position", bitMode(r) ? r.position / 8 : r.position},
            {"length", r.length},
            {"timeout_ms", qint64(r.timeout)},
            {"poll_time_ms", qint64(r.poll_time)},
            {"flags", QJsonArray::fromStringList(knxFlags(r))},
        };
        if (bitMode(r))
            record.insert(QStringLiteral("bit"), r.position % 8);
        knx.append(record);
    }
    const QJsonObject root{{"general", general}, {"checksum", checksum}, {"modbus", modbus}, {"knx", knx}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
