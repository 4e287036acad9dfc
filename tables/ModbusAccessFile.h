#pragma once

#include "tables/RowFailure.h"
#include "tables/Table.h"

#include <QList>
#include <QString>

class MessageTable;

// The Modbus TCP master access tables (ModbusTCPM_SetAccess.xml): 512 read rows
// of 13 columns and 512 write rows of 16 columns.
namespace Modbus {

namespace Read {
enum Col { Enable = 1, IP_Address, Port, Slave_ID, Type, Address, NPoint, PollTime, MaxError, Position, Bit, Swap, Mnemonic };
}

namespace Write {
enum Col {
    Enable = 1, IP_Address, Port, Slave_ID, Type, Address, NPoint, UseFC1516, PollTime, OnChange, OnCMD,
    MaxError, Position, Bit, Swap, Mnemonic,
};
}

constexpr int Rows = 512;
constexpr int MemoryBytes = 1439; // NByte_IN and NByte_OUT

extern const TableLayout ReadLayout;  // key column: IP_Address
extern const TableLayout WriteLayout; // key column: IP_Address

} // namespace Modbus

// True when the text is NOT a valid IPv4 address: four parts separated by ".",
// each with an integer value 0..255.
bool Check_IP_Address(QStringView text);

// Resets both tables, then fills them from the file when it exists: read rows from
// the children of Modbus_Read, then write rows from Modbus_Write, at most 512 each.
// An absent attribute takes its column's loadDefault. Throws GatewrightError for
// a malformed file, a missing section, or an absent attribute without a default;
// the rows and cells filled so far are kept.
void Load_Modbus_Access(Table &read, Table &write, const QString &path);

// Writes the rows of each table before its end with every attribute, replacing the
// file atomically. Throws GatewrightError.
void Save_Modbus_Access(const Table &read, const Table &write, const QString &path);

// The failing checks of the enabled rows before the end of each table, the whole
// read table before the write table: all of them, or only the first.
// RowFailure::column is a column of the read table for the read messages
// (Msg::Read...) and of the write table for the write messages (Msg::Write...).
QList<RowFailure> modbusFailures(const Table &read, const Table &write, FailuresWanted wanted);

// The text of the first failing check ("Error row " + row + message [+ number]),
// or an empty text when both tables pass.
QString Controllo_dati(const Table &read, const Table &write, const MessageTable &messages);

namespace Modbus {
// True for a failure of modbusFailures that is about the write table.
bool isWriteFailure(const RowFailure &failure);
} // namespace Modbus
