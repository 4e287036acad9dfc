#pragma once

#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/TableRows.h"

#include <QList>

// Small configurations for the memory tests: rows given by what matters to the
// memory, every other cell valid for the editors.

inline Cells knxRow(const QString &position, const QString &bitMode, const QString &length)
{
    using namespace Knx;
    return {{Enable, "Y"}, {Source_Address, "1.1.1"}, {Destination_Address, "1/1/1"}, {APCI, "Write"},
            {Priority, "Low"}, {Format, "None"}, {Extended, "N"}, {ReTest, "N"}, {On_Command, "N"},
            {On_Change, "N"}, {On_Timer, "N"}, {Position, position}, {Bit_Mode, bitMode}, {Length, length},
            {TimeOut, "0"}};
}

inline Cells readRow(const QString &ip, const QString &type, const QString &address, const QString &nPoint,
                     const QString &position, const QString &bit = QString())
{
    using namespace Modbus::Read;
    return {{Enable, "Y"}, {IP_Address, ip}, {Port, "502"}, {Slave_ID, "1"}, {Type, type}, {Address, address},
            {NPoint, nPoint}, {PollTime, "1000"}, {MaxError, "3"}, {Position, position}, {Bit, bit}, {Swap, "N"}};
}

inline Cells writeRow(const QString &ip, const QString &type, const QString &address, const QString &nPoint,
                      const QString &position, const QString &bit = QString())
{
    using namespace Modbus::Write;
    return {{Enable, "Y"}, {IP_Address, ip}, {Port, "502"}, {Slave_ID, "1"}, {Type, type}, {Address, address},
            {NPoint, nPoint}, {UseFC1516, "N"}, {PollTime, "1000"}, {OnChange, "N"}, {OnCMD, "N"},
            {MaxError, "3"}, {Position, position}, {Bit, bit}, {Swap, "N"}};
}

struct MemoryTables
{
    Table knx{Knx::Layout};
    Table read{Modbus::ReadLayout};
    Table write{Modbus::WriteLayout};

    MemoryTables() = default;
    MemoryTables(const QList<Cells> &knxRows, const QList<Cells> &readRows, const QList<Cells> &writeRows)
    {
        fill(knx, knxRows);
        fill(read, readRows);
        fill(write, writeRows);
    }

    static void fill(Table &t, const QList<Cells> &rows)
    {
        for (int i = 0; i < rows.size(); ++i)
            setRow(t, i + 1, rows[i]);
    }
};

// A configuration with nothing to report: a KNX object (and a second one on the same
// region) fed by a read request and feeding a write request, each to its own slave.
inline QList<Cells> cleanKnx()
{
    return {knxRow("0", "No", "4"), knxRow("0", "No", "4")};
}
inline QList<Cells> cleanReads()
{
    return {readRow("127.0.0.1", "Holding Register", "0", "1", "0")};
}
inline QList<Cells> cleanWrites()
{
    return {writeRow("127.0.0.2", "Holding Register", "0", "1", "0")};
}
