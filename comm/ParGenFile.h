#pragma once

#include <QList>
#include <QString>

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

// 1.1.200; 1000 ms; 100 ms; 192.168.0.5; 255.255.255.0; gateway 192.168.0.1, not in use.
ParGen Default_ParGen();

// Reads the file; Default_ParGen when it does not exist. Each element is read on
// its own: a missing one, or one holding elements, keeps its default; an empty one
// gives an empty text. Throws GatewrightError when the file is not well-formed.
ParGen Load_ParGen(const QString &path);

// Writes all 17 elements under Par_Gen followed by the version comment, replacing
// the file atomically. Throws GatewrightError.
void Save_ParGen(const ParGen &parGen, const QString &path);

// One failed check: the element tested and the message index to show.
struct ParGenFailure
{
    const char *element;
    int message;
};

// Every failing check in check order (the KNX address, the time-out, the cyclic
// delay, then the octets of the address, mask and gateway; the gateway octets only
// while Modbus_TCP_Master_EN_GAT is set).
QList<ParGenFailure> parGenFailures(const ParGen &parGen);

// 0 when every check passes, else the message index of the first failing check.
int Controllo_Dati(const ParGen &parGen);
