#pragma once

#include <QString>

#include <span>

class Table;

// One cell's new text: the unit every bulk change of a table is made of (range
// paste, fill, clear, replace, imports). row 1..rowCount(), column 1..columnCount().
struct CellChange
{
    int row;
    int column;
    QString text;
};

// Stores each change's text in its cell, in order.
void applyCellChanges(Table &table, std::span<const CellChange> changes);
