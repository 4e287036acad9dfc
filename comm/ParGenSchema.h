#pragma once

#include "shell/Msg.h"

#include <QString>
#include <array>

// The communication parameters of a configuration (ParGen.xml). Fields are named
// after their XML elements and listed in file order. Texts are kept exactly as typed.
struct ParGen
{
    int KNX_TYPE = 0; // KNX medium: 0 "KNX TP", 1 "KNXnet/IP"; carried through unchanged
    QString KNX_ID_DEV;
    QString Modbus_TCP_Master_TimeOut;
    QString Modbus_TCP_Master_Cyclic;
    QString Modbus_TCP_Master_IP1;
    QString Modbus_TCP_Master_IP2;
    QString Modbus_TCP_Master_IP3;
    QString Modbus_TCP_Master_IP4;
    QString Modbus_TCP_Master_SM1;
    QString Modbus_TCP_Master_SM2;
    QString Modbus_TCP_Master_SM3;
    QString Modbus_TCP_Master_SM4;
    QString Modbus_TCP_Master_GAT1;
    QString Modbus_TCP_Master_GAT2;
    QString Modbus_TCP_Master_GAT3;
    QString Modbus_TCP_Master_GAT4;
    bool Modbus_TCP_Master_EN_GAT = false; // the gateway octets are used and checked

    bool operator==(const ParGen &) const = default;
};

// One element of ParGen.xml: the one description the file code, the compiler and
// the Set Communication dialog read.
struct ParGenElement
{
    const char *name;
    // The text of a new file; the file reader keeps it for an absent element, the
    // compiler also for a text that is no integer.
    const char *defaultText;
    // The record's field of a text element; nullptr for KNX_TYPE and
    // Modbus_TCP_Master_EN_GAT, which the record holds as a number and a flag.
    QString ParGen::*text = nullptr;
    int max = 0;     // range check 0..max of the text as an integer
    int message = 0; // message of the failed check; 0: no check
};

namespace ParGenSchema {

inline constexpr const char *Root = "Par_Gen";

inline constexpr ParGenElement KnxType{"KNX_TYPE", "0"};
// Checked as an individual KNX address, not by range.
inline constexpr ParGenElement KnxIdDev{"KNX_ID_DEV", "1.1.200", &ParGen::KNX_ID_DEV, 0, Msg::KnxIdDeviceInvalid};
inline constexpr ParGenElement TimeOut{"Modbus_TCP_Master_TimeOut", "1000", &ParGen::Modbus_TCP_Master_TimeOut,
                                       100000, Msg::TimeOutOutOfRange};
inline constexpr ParGenElement Cyclic{"Modbus_TCP_Master_Cyclic", "100", &ParGen::Modbus_TCP_Master_Cyclic, 10000,
                                      Msg::CyclicDelayOutOfRange};
// The device's address, subnet mask and default gateway, first octet first.
inline constexpr std::array<ParGenElement, 4> Ip{{
    {"Modbus_TCP_Master_IP1", "192", &ParGen::Modbus_TCP_Master_IP1, 255, Msg::IpOctet1OutOfRange},
    {"Modbus_TCP_Master_IP2", "168", &ParGen::Modbus_TCP_Master_IP2, 255, Msg::IpOctet2OutOfRange},
    {"Modbus_TCP_Master_IP3", "0", &ParGen::Modbus_TCP_Master_IP3, 255, Msg::IpOctet3OutOfRange},
    {"Modbus_TCP_Master_IP4", "5", &ParGen::Modbus_TCP_Master_IP4, 255, Msg::IpOctet4OutOfRange},
}};
inline constexpr std::array<ParGenElement, 4> Sm{{
    {"Modbus_TCP_Master_SM1", "255", &ParGen::Modbus_TCP_Master_SM1, 255, Msg::SubnetOctet1OutOfRange},
    {"Modbus_TCP_Master_SM2", "255", &ParGen::Modbus_TCP_Master_SM2, 255, Msg::SubnetOctet2OutOfRange},
    {"Modbus_TCP_Master_SM3", "255", &ParGen::Modbus_TCP_Master_SM3, 255, Msg::SubnetOctet3OutOfRange},
    {"Modbus_TCP_Master_SM4", "0", &ParGen::Modbus_TCP_Master_SM4, 255, Msg::SubnetOctet4OutOfRange},
}};
// Checked only while Modbus_TCP_Master_EN_GAT is set.
inline constexpr std::array<ParGenElement, 4> Gat{{
    {"Modbus_TCP_Master_GAT1", "192", &ParGen::Modbus_TCP_Master_GAT1, 255, Msg::GatewayOctet1OutOfRange},
    {"Modbus_TCP_Master_GAT2", "168", &ParGen::Modbus_TCP_Master_GAT2, 255, Msg::GatewayOctet2OutOfRange},
    {"Modbus_TCP_Master_GAT3", "0", &ParGen::Modbus_TCP_Master_GAT3, 255, Msg::GatewayOctet3OutOfRange},
    {"Modbus_TCP_Master_GAT4", "1", &ParGen::Modbus_TCP_Master_GAT4, 255, Msg::GatewayOctet4OutOfRange},
}};
// Only the exact text "1" sets it.
inline constexpr ParGenElement EnGat{"Modbus_TCP_Master_EN_GAT", "0"};

// Every element in file order.
inline constexpr std::array<const ParGenElement *, 17> InFileOrder{
    &KnxType, &KnxIdDev, &TimeOut, &Cyclic, &Ip[0], &Ip[1], &Ip[2], &Ip[3], &Sm[0],
    &Sm[1],   &Sm[2],    &Sm[3],   &Gat[0], &Gat[1], &Gat[2], &Gat[3], &EnGat};

// The flag's reading of an element text.
inline bool flagSet(QStringView text) { return text == QLatin1String("1"); }

// The default of a numeric element as a number.
qint32 defaultNumber(const ParGenElement &element);

} // namespace ParGenSchema

// Every element at its default: 1.1.200; 1000 ms; 100 ms; 192.168.0.5;
// 255.255.255.0; gateway 192.168.0.1, not in use.
ParGen Default_ParGen();
