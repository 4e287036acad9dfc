#pragma once

#include "shell/AppState.h"
#include "tables/Table.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

class MessageTable;

// The access tables of one configuration folder, loaded and saved as their dialogs
// do, for the verbs that change a table.
struct ConfTables
{
    ConfTables();

    AppState state;
    Table knx;
    Table read;
    Table write;

    // Sets the folder and its file set.
    void setFolder(const QString &folder);
    // Loads KNX_SetAccess.xml (knx) or ModbusTCPM_SetAccess.xml (both Modbus tables).
    // Throws GatewrightError.
    void load(bool knxFile);
    // Writes that file atomically through its writer. Throws GatewrightError.
    void save(bool knxFile) const;
    // Prints the file's validation failures as `check --all` does.
    void printChecks(bool knxFile, QTextStream &out, const MessageTable &messages) const;
};

// "knx", "read" or "write": the table it names, or nullptr.
Table *namedTable(ConfTables &tables, const QString &name);
