/*
 * Builds the full configuration that the benchmarks run on. Every row of the KNX, Modbus read and
 * Modbus write tables is filled with values that vary with the row number. The constructor writes
 * a default ParGen file and the two table files into the given folder. Each fill builds one row's
 * cells as a list in column order, so the list must hold at least as many entries as the table has
 * columns.
 */
#pragma once

#include "comm/ParGenFile.h"
#include "platform/Paths.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/Table.h"

#include <QStringList>

// The full configuration the benchmarks run on: every row of every table.

// Every row enabled and of the kinds the editors offer, with the optional cells
// sometimes filled, so that every conversion of the compiler runs.
inline void fillKnx(Table &t)
{
    static const char *const formats[] = {"None", "Swap16", "Swap32", "Swap All", "Int to Float", "Float to Int"};
    for (int row = 1; row <= t.rowCount(); ++row) {
        // Every fourth row uses bit values.
        const bool bits = row % 4 == 0;
        const QStringList cells = {
            "Y", QStringLiteral("1.%1.%2").arg(row % 16).arg(row % 256),
            row % 5 ? QStringLiteral("%1/%2/%3").arg(row % 32).arg(row % 8).arg(row % 256) : QStringLiteral("1.1.%1").arg(row % 256),
            row % 2 ? "Write" : "Read", row % 3 ? "Low" : "Normal", formats[row % 6], row % 3 ? "" : "0,5",
            row % 7 ? "N" : "Y", "N", "Y", "Y", row % 2 ? "Y" : "N", "1000", QString::number(row % 1400),
            bits ? QString::number(row % 8) : QStringLiteral("No"), bits ? "9" : "2", "5000",
            QStringLiteral("Object %1").arg(row)};
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(row, col, cells[col - 1]);
    }
}

inline void fillModbus(Table &t, bool write)
{
    for (int row = 1; row <= t.rowCount(); ++row) {
        const bool coils = row % 3 == 0;
        // Row 300 gives the address 127.0.1.44. Every third row uses coils.
        QStringList cells = {"Y", QStringLiteral("127.0.%1.%2").arg(row / 256).arg(row % 256), "502", "1",
                             coils ? "Coil Status" : "Holding Register", QString::number(row * 10), coils ? "16" : "4"};
        // The write layout has three extra cells: one before "1000" and two after it.
        if (write)
            cells << (row % 2 ? "Y" : "N");
        cells << "1000";
        if (write)
            cells << "Y" << "N";
        cells << "3" << QString::number(row % 1400) << (coils ? "3" : "") << "N" << QStringLiteral("Request %1").arg(row);
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(row, col, cells[col - 1]);
    }
}

// The three files of a full configuration, written into a folder, and its tables.
struct FullConfiguration
{
    Table knx{Knx::Layout};
    Table read{Modbus::ReadLayout};
    Table write{Modbus::WriteLayout};
    QString parGenFile, knxFile, modbusFile;

    explicit FullConfiguration(const QString &folder)
        : parGenFile(pathJoin(folder, QStringLiteral("ParGen.xml"))),
          knxFile(pathJoin(folder, QStringLiteral("KNX_SetAccess.xml"))),
          modbusFile(pathJoin(folder, QStringLiteral("ModbusTCPM_SetAccess.xml")))
    {
        fillKnx(knx);
        fillModbus(read, false);
        fillModbus(write, true);
        // Writing to disk happens in the constructor, once the tables are filled.
        Save_ParGen(Default_ParGen(), parGenFile);
        Save_KNX_Access(knx, knxFile);
        Save_Modbus_Access(read, write, modbusFile);
    }
};
