#include "comm/ParGenFile.h"

#include "platform/Text.h"
#include "platform/Xml.h"
#include "shell/Msg.h"
#include "store/VersionComment.h"
#include "tables/KnxAddress.h"

#include <QFileInfo>
#include <array>

namespace {

// Elements 2..16: texts stored as typed. Range checks use the whole text as an integer.
struct TextElement
{
    const char *name;
    QString ParGen::*field;
    int max;      // range 0..max
    int message;  // message of the range check; 0 for KNX_ID_DEV (address check)
    bool gateway; // checked only while Modbus_TCP_Master_EN_GAT is set
};

constexpr std::array<TextElement, 15> textElements = {{
    {"KNX_ID_DEV", &ParGen::KNX_ID_DEV, 0, 0, false},
    {"Modbus_TCP_Master_TimeOut", &ParGen::Modbus_TCP_Master_TimeOut, 100000, Msg::TimeOutOutOfRange, false},
    {"Modbus_TCP_Master_Cyclic", &ParGen::Modbus_TCP_Master_Cyclic, 10000, Msg::CyclicDelayOutOfRange, false},
    {"Modbus_TCP_Master_IP1", &ParGen::Modbus_TCP_Master_IP1, 255, Msg::IpOctet1OutOfRange, false},
    {"Modbus_TCP_Master_IP2", &ParGen::Modbus_TCP_Master_IP2, 255, Msg::IpOctet2OutOfRange, false},
    {"Modbus_TCP_Master_IP3", &ParGen::Modbus_TCP_Master_IP3, 255, Msg::IpOctet3OutOfRange, false},
    {"Modbus_TCP_Master_IP4", &ParGen::Modbus_TCP_Master_IP4, 255, Msg::IpOctet4OutOfRange, false},
    {"Modbus_TCP_Master_SM1", &ParGen::Modbus_TCP_Master_SM1, 255, Msg::SubnetOctet1OutOfRange, false},
    {"Modbus_TCP_Master_SM2", &ParGen::Modbus_TCP_Master_SM2, 255, Msg::SubnetOctet2OutOfRange, false},
    {"Modbus_TCP_Master_SM3", &ParGen::Modbus_TCP_Master_SM3, 255, Msg::SubnetOctet3OutOfRange, false},
    {"Modbus_TCP_Master_SM4", &ParGen::Modbus_TCP_Master_SM4, 255, Msg::SubnetOctet4OutOfRange, false},
    {"Modbus_TCP_Master_GAT1", &ParGen::Modbus_TCP_Master_GAT1, 255, Msg::GatewayOctet1OutOfRange, true},
    {"Modbus_TCP_Master_GAT2", &ParGen::Modbus_TCP_Master_GAT2, 255, Msg::GatewayOctet2OutOfRange, true},
    {"Modbus_TCP_Master_GAT3", &ParGen::Modbus_TCP_Master_GAT3, 255, Msg::GatewayOctet3OutOfRange, true},
    {"Modbus_TCP_Master_GAT4", &ParGen::Modbus_TCP_Master_GAT4, 255, Msg::GatewayOctet4OutOfRange, true},
}};

const char *const RootName = "Par_Gen";
const char *const KnxTypeName = "KNX_TYPE";
const char *const EnGatName = "Modbus_TCP_Master_EN_GAT";

} // namespace

ParGen Default_ParGen()
{
    ParGen p;
    p.KNX_TYPE = 0;
    p.KNX_ID_DEV = QStringLiteral("1.1.200");
    p.Modbus_TCP_Master_TimeOut = QStringLiteral("1000");
    p.Modbus_TCP_Master_Cyclic = QStringLiteral("100");
    p.Modbus_TCP_Master_IP1 = QStringLiteral("192");
    p.Modbus_TCP_Master_IP2 = QStringLiteral("168");
    p.Modbus_TCP_Master_IP3 = QStringLiteral("0");
    p.Modbus_TCP_Master_IP4 = QStringLiteral("5");
    p.Modbus_TCP_Master_SM1 = QStringLiteral("255");
    p.Modbus_TCP_Master_SM2 = QStringLiteral("255");
    p.Modbus_TCP_Master_SM3 = QStringLiteral("255");
    p.Modbus_TCP_Master_SM4 = QStringLiteral("0");
    p.Modbus_TCP_Master_GAT1 = QStringLiteral("192");
    p.Modbus_TCP_Master_GAT2 = QStringLiteral("168");
    p.Modbus_TCP_Master_GAT3 = QStringLiteral("0");
    p.Modbus_TCP_Master_GAT4 = QStringLiteral("1");
    p.Modbus_TCP_Master_EN_GAT = false;
    return p;
}

ParGen Load_ParGen(const QString &path)
{
    ParGen p = Default_ParGen();
    if (!QFileInfo::exists(path))
        return p;
    pugi::xml_document doc;
    Xml::loadFile(doc, path);
    // The first node is the root whatever it is; a comment there has no children,
    // so every element keeps its default.
    const pugi::xml_node root = Xml::firstNode(doc);
    if (const auto text = Xml::childText(root, KnxTypeName))
        p.KNX_TYPE = intOr(*text, 0);
    for (const TextElement &e : textElements) {
        if (auto text = Xml::childText(root, e.name))
            p.*e.field = std::move(*text);
    }
    if (const auto text = Xml::childText(root, EnGatName))
        p.Modbus_TCP_Master_EN_GAT = *text == QLatin1String("1");
    return p;
}

void Save_ParGen(const ParGen &p, const QString &path)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(RootName);
    appendVersionComment(doc);
    Xml::addTextElement(root, KnxTypeName, QString::number(p.KNX_TYPE));
    for (const TextElement &e : textElements)
        Xml::addTextElement(root, e.name, p.*e.field);
    Xml::addTextElement(root, EnGatName,
                          p.Modbus_TCP_Master_EN_GAT ? QStringLiteral("1") : QStringLiteral("0"));
    Xml::saveFile(doc, path);
}

QList<ParGenFailure> parGenFailures(const ParGen &p)
{
    QList<ParGenFailure> failures;
    if (Check_KNX_Address(strip(p.KNX_ID_DEV), false, false) != 0)
        failures.append({textElements[0].name, Msg::KnxIdDeviceInvalid});
    for (const TextElement &e : textElements) {
        if (e.message == 0 || (e.gateway && !p.Modbus_TCP_Master_EN_GAT))
            continue;
        const auto v = intValue(p.*e.field);
        if (!v || *v < 0 || *v > e.max)
            failures.append({e.name, e.message});
    }
    return failures;
}

int Controllo_Dati(const ParGen &p)
{
    const QList<ParGenFailure> failures = parGenFailures(p);
    return failures.isEmpty() ? 0 : failures.first().message;
}
