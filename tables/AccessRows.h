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
// attribute, with the cells read so far kept.
void Load_Rows(Table &table, pugi::xml_node section, const QString &path, Cell_Adjust adjust = nullptr);

// The first child of parent with this name; throws GatewrightError naming the path
// when there is none.
pugi::xml_node Required_Section(pugi::xml_node parent, const char *name, const QString &path);

// Appends a `row` element for each row before End_Row, every attribute written.
void Append_Rows(pugi::xml_node section, const Table &table);
