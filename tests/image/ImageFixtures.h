#pragma once

// Hand-made configuration files for the compiler tests: rows are written as XML
// text with exactly the attributes a case gives, so missing and odd attributes
// can be tried that the editors never write.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "image/ImageCompiler.h"
#include "platform/Paths.h"

#include <memory>

using Attributes = QList<QPair<QString, QString>>;

inline QString rowXml(const Attributes &attributes)
{
    QString row = QStringLiteral("<row");
    for (const auto &[name, value] : attributes)
        row += QStringLiteral(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
    return row + QStringLiteral("/>");
}

// The attributes with name set to value (appended when absent).
inline Attributes With(Attributes attributes, const QString &name, const QString &value)
{
    for (auto &a : attributes) {
        if (a.first == name) {
            a.second = value;
            return attributes;
        }
    }
    attributes.append({name, value});
    return attributes;
}

inline Attributes without(Attributes attributes, const QString &name)
{
    attributes.removeIf([&](const auto &a) { return a.first == name; });
    return attributes;
}

// A KNX row the editor accepts: 1.1.1 -> 1/1/1, Write, Low, byte mode, two bytes at 0.
inline Attributes knxRow()
{
    return {{"Enable", "Y"},        {"Source_Address", "1.1.1"}, {"Destination_Address", "1/1/1"},
            {"APCI", "Write"},      {"Priority", "Low"},         {"Format", "None"},
            {"MultiplicationFactor", ""}, {"Extended", ""},      {"ReTest", ""},
            {"On_Command", ""},     {"On_Change", ""},           {"On_Timer", ""},
            {"Poll_Time", ""},      {"Position", "0"},           {"Bit_Mode", "No"},
            {"Length", "2"},        {"TimeOut", "0"},            {"Mnemonic", ""}};
}

// The read row of the 32-byte example: 192.168.0.10:502 unit 1, ten holding registers.
inline Attributes Modbus_Read_Row()
{
    return {{"Enable", "Y"},   {"IP_Address", "192.168.0.10"}, {"Port", "502"},
            {"Slave_ID", "1"}, {"Type", "Holding Register"},    {"Address", "0"},
            {"NPoint", "10"},  {"PollTime", "1000"},            {"MaxError", "3"},
            {"Position", "0"}, {"Bit", "0"},                    {"Swap", "N"},
            {"Mnemonic", ""}};
}

// The write row of the 32-byte example: two holding registers from position 20.
inline Attributes Modbus_Write_Row()
{
    return {{"Enable", "Y"},       {"IP_Address", "192.168.0.10"}, {"Port", "502"},
            {"Slave_ID", "1"},     {"Type", "Holding Register"},    {"Address", "100"},
            {"NPoint", "2"},       {"UseFC1516", "N"},              {"PollTime", "0"},
            {"OnChange", "Y"},     {"OnCMD", "Y"},                  {"MaxError", "0"},
            {"Position", "20"},    {"Bit", "0"},                    {"Swap", "N"},
            {"Mnemonic", ""}};
}

inline void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text.toUtf8());
}

inline QString rowsXml(const QList<Attributes> &rows)
{
    QString xml;
    for (const Attributes &r : rows)
        xml += rowXml(r) + QLatin1Char('\n');
    return xml;
}

inline void writeKnxFile(const QString &path, const QList<Attributes> &rows)
{
    writeText(path, QStringLiteral("<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>\n%1</KNX_in_Write>"
                                    "</BACnet_to_KNX><!--SW_VERSION = 1.104-->")
                         .arg(rowsXml(rows)));
}

inline void writeModbusFile(const QString &path, const QList<Attributes> &reads,
                              const QList<Attributes> &writes)
{
    writeText(path, QStringLiteral("<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>\n%1</Modbus_Read>"
                                    "<Modbus_Write>\n%2</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>"
                                    "<!--SW_VERSION = 1.104-->")
                         .arg(rowsXml(reads), rowsXml(writes)));
}

// ParGen.xml from element name/text pairs.
inline void writeParGenFile(const QString &path, const Attributes &elements)
{
    QString xml = QStringLiteral("<ParGen>");
    for (const auto &[name, text] : elements)
        xml += QStringLiteral("<%1>%2</%1>").arg(name, text.toHtmlEscaped());
    writeText(path, xml + QStringLiteral("</ParGen><!--SW_VERSION = 1.104-->"));
}

// The Set Communication dialog's defaults, gateway not enabled.
inline Attributes dialogDefaultParGen()
{
    return {{"KNX_TYPE", "0"},
            {"KNX_ID_DEV", "1.1.200"},
            {"Modbus_TCP_Master_IP1", "192"},  {"Modbus_TCP_Master_IP2", "168"},
            {"Modbus_TCP_Master_IP3", "0"},    {"Modbus_TCP_Master_IP4", "5"},
            {"Modbus_TCP_Master_SM1", "255"},  {"Modbus_TCP_Master_SM2", "255"},
            {"Modbus_TCP_Master_SM3", "255"},  {"Modbus_TCP_Master_SM4", "0"},
            {"Modbus_TCP_Master_GAT1", "192"}, {"Modbus_TCP_Master_GAT2", "168"},
            {"Modbus_TCP_Master_GAT3", "0"},   {"Modbus_TCP_Master_GAT4", "1"},
            {"Modbus_TCP_Master_EN_GAT", "0"},
            {"Modbus_TCP_Master_TimeOut", "1000"},
            {"Modbus_TCP_Master_Cyclic", "100"}};
}

// A configuration folder of its own and a compiler run over its three files.
struct TestConfiguration
{
    QTemporaryDir dir;
    std::unique_ptr<ImageCompiler> compiler = std::make_unique<ImageCompiler>();

    QString parGen() const { return pathJoin(dir.path(), QStringLiteral("ParGen.xml")); }
    QString knx() const { return pathJoin(dir.path(), QStringLiteral("KNX_SetAccess.xml")); }
    QString modbus() const { return pathJoin(dir.path(), QStringLiteral("ModbusTCPM_SetAccess.xml")); }

    // The image of one run; throws what the compiler throws.
    QByteArray compile()
    {
        compiler->Compile_Image(parGen(), knx(), modbus());
        return compiler->image().toByteArray();
    }
};

// Bytes written out in a test as hex ("00 A0 05 00").
inline QByteArray hexBytes(const char *text)
{
    return QByteArray::fromHex(text);
}
