#pragma once

#include "memory/Analysis.h"
#include "tables/Table.h"

#include <QString>

// The access tables of a configuration's files as the compiler reads them: every
// row element of a section is a row, numbered from 1 in document order, its cells
// the attribute values exactly (an absent Enable counts as "Y", any other absent
// attribute as empty). Rows beyond a table's size are left out.
struct CompiledRows
{
    CompiledRows();

    Table knx, read, write;
    int knxRows = 0, readRows = 0, writeRows = 0;

    Memory::Configuration configuration() const;
};

// Fills rows from the two files; a missing file gives no rows. Throws GatewrightError
// for a file that is no XML or lacks a section the compiler reads.
void loadCompiledRows(CompiledRows &rows, const QString &knxPath, const QString &modbusPath);
