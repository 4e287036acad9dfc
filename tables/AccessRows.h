#pragma once

#include "tables/Table.h"

#include <QString>
#include <pugixml.hpp>

// Row elements of the access table files: one `row` per table row, one attribute
// per column in column order.

// Called after each cell is read, with its row and column.
using CellAdjust = void (*)(Table &table, int row, int col);

// Fills rows 1, 2, ... from the child nodes of section, in document order; children
// beyond the table's last row are ignored. An absent attribute takes its column's
// loadDefault; one without a default throws GatewrightError naming path, row and
// attribute, with the cells read so far kept. Every cell it does not fill is reset
// (Table::resetRows), also when it throws; it needs no Reset before it, so a file
// loaded again into the table that holds it leaves the cells as they are.
void loadRows(Table &table, pugi::xml_node section, const QString &path, CellAdjust adjust = nullptr);

// Resets the table when it goes out of scope unless loadRows has taken the table
// over: a missing file, or a load that fails before its rows, leaves it reset.
class ResetUnlessLoaded
{
public:
    explicit ResetUnlessLoaded(Table &table) : m_table(table) {}
    ~ResetUnlessLoaded()
    {
        if (!m_handedOver)
            m_table.reset();
    }
    ResetUnlessLoaded(const ResetUnlessLoaded &) = delete;
    ResetUnlessLoaded &operator=(const ResetUnlessLoaded &) = delete;

    // Calls loadRows, which from then on decides every cell.
    void loadRows(pugi::xml_node section, const QString &path, CellAdjust adjust = nullptr)
    {
        m_handedOver = true;
        ::loadRows(m_table, section, path, adjust);
    }

private:
    Table &m_table;
    bool m_handedOver = false;
};

// The first child of parent with this name; throws GatewrightError naming the path
// when there is none.
pugi::xml_node requiredSection(pugi::xml_node parent, const char *name, const QString &path);

// Appends a `row` element for each row before endRow, every attribute written.
void appendRows(pugi::xml_node section, const Table &table);
