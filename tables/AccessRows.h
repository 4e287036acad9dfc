#pragma once

#include "tables/Table.h"

#include <QString>
#include <pugixml.hpp>

// Row elements of the access table files: one `row` per table row, one attribute
// per column in column order.

// Called after each cell is read, with its row and column.
using Cell_Adjust = void (*)(Table &table, int row, int col);

// Fills rows 1, 2, ... from the child nodes of section, in document order; children
// beyond the table's last row are ignored. An absent attribute takes its column's
// Load_Default; one without a default throws GatewrightError naming path, row and
// attribute, with the cells read so far kept. Every cell it does not fill is reset
// (Table::Reset_Rows), also when it throws; it needs no Reset before it, so a file
// loaded again into the table that holds it leaves the cells as they are.
void Load_Rows(Table &table, pugi::xml_node section, const QString &path, Cell_Adjust adjust = nullptr);

// Resets the table when it goes out of scope unless Load_Rows has taken the table
// over: a missing file, or a load that fails before its rows, leaves it reset.
class Reset_Unless_Loaded
{
public:
    explicit Reset_Unless_Loaded(Table &table) : m_Table(table) {}
    ~Reset_Unless_Loaded()
    {
        if (!m_Handed_Over)
            m_Table.Reset();
    }
    Reset_Unless_Loaded(const Reset_Unless_Loaded &) = delete;
    Reset_Unless_Loaded &operator=(const Reset_Unless_Loaded &) = delete;

    // Calls Load_Rows, which from then on decides every cell.
    void Load_Rows(pugi::xml_node section, const QString &path, Cell_Adjust adjust = nullptr)
    {
        m_Handed_Over = true;
        ::Load_Rows(m_Table, section, path, adjust);
    }

private:
    Table &m_Table;
    bool m_Handed_Over = false;
};

// The first child of parent with this name; throws GatewrightError naming the path
// when there is none.
pugi::xml_node Required_Section(pugi::xml_node parent, const char *name, const QString &path);

// Appends a `row` element for each row before End_Row, every attribute written.
void Append_Rows(pugi::xml_node section, const Table &table);
