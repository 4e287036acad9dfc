#pragma once

#include "tables/ModbusAccessFile.h"
#include "tables/Table.h"

#include <QModbusTcpServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVariant>
#include <QtTest>
#include <memory>
#include <vector>

// Modbus slaves on loopback for the probe's tests.

// A port nothing listens on right now (taken from the system, then released).
inline quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// A Modbus TCP slave on 127.0.0.1, unit 1: coils and discrete inputs 0..15,
// holding and input registers 0..9, all zero until a test sets them.
struct LocalSlave
{
    QModbusTcpServer server;
    quint16 port = 0;

    bool start()
    {
        QModbusDataUnitMap map;
        map.insert(QModbusDataUnit::Coils, {QModbusDataUnit::Coils, 0, 16});
        map.insert(QModbusDataUnit::DiscreteInputs, {QModbusDataUnit::DiscreteInputs, 0, 16});
        map.insert(QModbusDataUnit::HoldingRegisters, {QModbusDataUnit::HoldingRegisters, 0, 10});
        map.insert(QModbusDataUnit::InputRegisters, {QModbusDataUnit::InputRegisters, 0, 10});
        server.setMap(map);
        server.setServerAddress(1);
        port = freePort();
        server.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
        server.setConnectionParameter(QModbusDevice::NetworkPortParameter, port);
        return port != 0 && server.connectDevice();
    }

    void set(QModbusDataUnit::RegisterType type, int address, const QList<quint16> &values)
    {
        for (int i = 0; i < values.size(); ++i)
            server.setData(type, quint16(address + i), values[i]);
    }

    quint16 value(QModbusDataUnit::RegisterType type, int address)
    {
        quint16 v = 0;
        server.data(type, quint16(address), &v);
        return v;
    }
};

// Accepts connections, reads what comes and never answers.
struct SilentSlave
{
    QTcpServer server;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    QByteArray received;

    bool start()
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] { received += s->readAll(); });
                sockets.emplace_back(s);
            }
        });
        return server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return server.serverPort(); }
};

// One enabled read row of the given type; the other fields as a gateway on
// loopback would have them.
inline void setReadRow(Table &t, int row, quint16 port, const QString &type, int address, int nPoint,
                       int position = 0, const QString &bit = QString(), const QString &slaveId = QStringLiteral("1"))
{
    using namespace Modbus::Read;
    t.setCell(row, Enable, QStringLiteral("Y"));
    t.setCell(row, IP_Address, QStringLiteral("127.0.0.1"));
    t.setCell(row, Port, QString::number(port));
    t.setCell(row, Slave_ID, slaveId);
    t.setCell(row, Type, type);
    t.setCell(row, Address, QString::number(address));
    t.setCell(row, NPoint, QString::number(nPoint));
    t.setCell(row, PollTime, QStringLiteral("1000"));
    t.setCell(row, MaxError, QStringLiteral("3"));
    t.setCell(row, Position, QString::number(position));
    t.setCell(row, Bit, bit);
    t.setCell(row, Swap, QStringLiteral("N"));
}
