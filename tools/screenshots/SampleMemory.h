/*
 * Builds, in its constructor, three tables for the memory-map picture: ten KNX objects, five
 * Modbus reads and two Modbus writes, each filled from row 1. configuration() passes the three
 * tables to Memory::gridConfiguration, which turns them into the configuration the memory map
 * window shows. Every cell is set by column constant, so the tables do not depend on the order of
 * their layouts.
 */
#pragma once

#include "memory/Analysis.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/Table.h"

#include <initializer_list>

// A small plant for the memory map's picture: a heat pump and an energy meter read
// over Modbus, a setpoint written back, and the mistakes such tables often hold
// (two reads into the same bytes, an object fed by nothing, two objects overlapping).
struct SampleMemory
{
    Table knx{Knx::Layout};
    Table read{Modbus::ReadLayout};
    Table write{Modbus::WriteLayout};

    SampleMemory()
    {
        int row = 0;
        // Each call takes the next row, so the ten objects fill rows 1 to 10 in call order. Only
        // position, bit mode, length and mnemonic vary.
        const auto object = [&](const char *position, const char *bitMode, const char *length, const char *name) {
            ++row;
            using namespace Knx;
            for (auto [col, text] : std::initializer_list<std::pair<int, const char *>>{
                     {Enable, "Y"}, {Source_Address, "1.1.1"}, {Destination_Address, "1/1/1"}, {APCI, "Write"},
                     {Priority, "Low"}, {Format, "None"}, {Position, position}, {Bit_Mode, bitMode},
                     {Length, length}, {TimeOut, "0"}, {Mnemonic, name}})
                knx.setCell(row, col, QString::fromUtf8(text));
        };
        object("0", "No", "2", "Flow temperature");
        // The same position and length as the row before, so these two objects overlap completely.
        object("0", "No", "2", "Flow temperature status");
        object("2", "No", "2", "Return temperature");
        object("4", "0", "1", "Pump running");
        object("4", "1", "1", "Compressor running");
        object("4", "2", "6", "Alarms");
        object("10", "No", "4", "Energy");
        // Energy spans 4 bytes from position 10, so this 2-byte object at 12 lies inside it.
        object("12", "No", "2", "Energy low word");
        object("40", "No", "2", "Setpoint");
        // Nothing in the read or write tables uses this position, so this object has no source.
        object("100", "No", "14", "Display text");

        const auto request = [](Table &t, int row, bool isWrite, const char *ip, const char *type, const char *address,
                                const char *points, const char *position, const char *bit) {
            // Read and write layouts number their columns differently, so each cell picks its
            // column from the enum that matches isWrite. Port 502 and slave 1 are the same for
            // every request.
            const int ipCol = isWrite ? int(Modbus::Write::IP_Address) : int(Modbus::Read::IP_Address);
            t.setCell(row, ipCol, QString::fromUtf8(ip));
            t.setCell(row, isWrite ? int(Modbus::Write::Port) : int(Modbus::Read::Port), QStringLiteral("502"));
            t.setCell(row, isWrite ? int(Modbus::Write::Slave_ID) : int(Modbus::Read::Slave_ID), QStringLiteral("1"));
            t.setCell(row, isWrite ? int(Modbus::Write::Type) : int(Modbus::Read::Type), QString::fromUtf8(type));
            t.setCell(row, isWrite ? int(Modbus::Write::Address) : int(Modbus::Read::Address), QString::fromUtf8(address));
            t.setCell(row, isWrite ? int(Modbus::Write::NPoint) : int(Modbus::Read::NPoint), QString::fromUtf8(points));
            t.setCell(row, isWrite ? int(Modbus::Write::Position) : int(Modbus::Read::Position), QString::fromUtf8(position));
            t.setCell(row, isWrite ? int(Modbus::Write::Bit) : int(Modbus::Read::Bit), QString::fromUtf8(bit));
        };
        request(read, 1, false, "127.0.0.10", "Holding Register", "0", "2", "0", "");
        // Only the coil row gives a bit; the register rows leave it empty.
        request(read, 2, false, "127.0.0.10", "Coil Status", "0", "8", "4", "0");
        request(read, 3, false, "127.0.0.11", "Input Register", "0", "3", "10", "");
        request(read, 4, false, "127.0.0.12", "Input Register", "10", "1", "14", "");
        request(read, 5, false, "127.0.0.10", "Holding Register", "2", "1", "20", "");
        // Writes the setpoint from position 40, where the "Setpoint" object lies.
        request(write, 1, true, "127.0.0.10", "Holding Register", "100", "1", "40", "");
        request(write, 2, true, "127.0.0.13", "Holding Register", "0", "1", "60", "");
    }

    Memory::Configuration configuration() const { return Memory::gridConfiguration(knx, read, write); }
};
