#pragma once

#include "import/EtsExport.h"
#include "tables/CellChange.h"

#include <QString>
#include <vector>

class MessageTable;
class Table;

enum class EtsPositions { Auto, None };

struct EtsPlanOptions
{
    QString apci = QStringLiteral("Write");
    EtsPositions positions = EtsPositions::Auto;
    bool groupNames = false;  // Mnemonic "Main - Middle - Name" instead of the name alone
    QString sourceAddress;    // the gateway's KNX individual address (ParGen KNX_ID_DEV)
};

enum class EtsRowKind { New, Updated, Unchanged };

// What one chosen group address becomes.
struct EtsRowPlan
{
    int row = 0; // the KNX table row (1-based)
    EtsRowKind kind = EtsRowKind::New;
    QStringList warnings;
};

struct EtsPlan
{
    std::vector<CellChange> changes;
    std::vector<EtsRowPlan> rows; // one per chosen group address, in the same order
    ImportWarnings warnings;      // line-numbered, in the order of the addresses
    ImportWarnings updates;       // every cell a re-import changes ("row 3: Mnemonic ...")
    int newRows = 0;
    int updatedRows = 0;
};

// The Mnemonic a group address gets.
QString etsMnemonic(const EtsGroupAddress &address, bool groupNames);

// The exchange memory the tables' rows in use already occupy, byte by byte
// (Memory::Bytes entries): every KNX row with an integer Position, every Modbus
// read and write request, after the memory span rules.
std::vector<bool> usedMemory(const Table &knx, const Table &read, const Table &write);

// Plans the import of the chosen group addresses into the KNX table. A row in use
// whose Destination_Address names the same group (by value) keeps its cells and
// only gets Mnemonic and the sizes refreshed; every other address becomes a new row
// after the last row in use, with its size from the datapoint type and, for Auto
// positions, the next free bytes after everything usedBytes marks (a bit-mode
// object takes a byte of its own). Throws GatewrightError, planning nothing, when
// the new rows do not fit into the table.
EtsPlan planEtsImport(const QList<EtsGroupAddress> &chosen, const Table &knx, std::vector<bool> usedBytes,
                      const EtsPlanOptions &options, const MessageTable &messages);

// "3 new rows, 1 updated, 1 warning": the counts of a plan as the preview and
// import-ets show them (warnings: the reader's and the plan's together).
QString etsCounts(const EtsPlan &plan, qsizetype warnings, const MessageTable &messages);
