#pragma once

#include "tables/Table.h"

#include <QMap>
#include <QStringList>

// Reading and writing whole rows of a core table in tests.

using Cells = QMap<int, QString>; // column -> text

inline void setRow(Table &t, int row, const Cells &cells)
{
    for (auto it = cells.begin(); it != cells.end(); ++it)
        t.setCell(row, it.key(), it.value());
}

inline QStringList rowOf(const Table &t, int row)
{
    QStringList cells;
    for (const QString &c : t.row(row))
        cells << c;
    return cells;
}

// A row as reset: Enable "Y", every other of the columns empty.
inline QStringList resetRow(int columns)
{
    QStringList cells(columns);
    cells[0] = QStringLiteral("Y");
    return cells;
}
