/*
 * Writes each change into the table in list order, so later changes win.
 */
#include "tables/CellChange.h"

#include "tables/Table.h"

void applyCellChanges(Table &table, std::span<const CellChange> changes)
{
    for (const CellChange &c : changes)
        table.setCell(c.row, c.column, c.text);
}
