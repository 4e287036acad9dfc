#pragma once

#include "tables/RowFailure.h"
#include "tables/Table.h"

#include <QList>
#include <QString>

class MessageTable;

// The KNX access table (KNX_SetAccess.xml): 1024 rows of 18 columns.
namespace Knx {

enum Col {
    Enable = 1,
    Source_Address,
    Destination_Address,
    APCI,
    Priority,
    Format,
    MultiplicationFactor,
    Extended,
    ReTest,
    On_Command,
    On_Change,
    On_Timer,
    Poll_Time,
    Position,
    Bit_Mode,
    Length,
    TimeOut,
    Mnemonic,
};

constexpr int Rows = 1024;
constexpr int MemoryBytes = 1439; // gateway memory addressed by Position (Max_Num_Byte)

extern const TableLayout Layout; // key column: Source_Address

} // namespace Knx

// Resets the table, then fills it from the file when it exists: rows from the
// children of KNX_in_Write, at most 1024. An absent attribute takes its column's
// loadDefault; a Priority other than the four items becomes "Normal". Throws
// GatewrightError for a malformed file, a missing KNX_in_Write, or an absent
// attribute without a default; the rows and cells filled so far are kept.
void Load_KNX_Access(Table &table, const QString &path);

// Writes rows 1..endRow-1 with all 18 attributes, replacing the file atomically.
// Throws GatewrightError.
void Save_KNX_Access(const Table &table, const QString &path);

// The failing checks of the enabled rows before the end of the table, in row and
// check order: all of them, or only the first (what the OK button reports).
QList<RowFailure> knxFailures(const Table &table, FailuresWanted wanted);

// The text of the first failing check ("Error row " + row + message [+ number]),
// or an empty text when the table passes.
QString Controllo_dati(const Table &table, const MessageTable &messages);
