/*
 * Loads a configuration's KNX and Modbus files into core tables as the compiler reads them, so the
 * analysis can check saved files as well as open grids. loadCompiledRows clears the counts, then,
 * for each file present, finds the sections and lets readSection fill one table; configuration()
 * hands the tables with those counts on.
 */
#include "memory/CompiledRows.h"

#include "platform/Xml.h"
#include "tables/AccessRows.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QFileInfo>
#include <cstring>

namespace {

// Resets the table first, so no cell of an earlier load survives. Rows beyond rowCount are not
// read; the result is the number filled.
int readSection(Table &table, pugi::xml_node section)
{
    table.reset();
    int row = 0;
    for (pugi::xml_node node = section.first_child(); node && row < table.rowCount(); node = node.next_sibling()) {
        ++row;
        // Attributes come in column order in every file the editors write: try the
        // column after the last one first.
        int col = 0;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            const int columns = table.columnCount();
            for (int tried = 0; tried < columns; ++tried) {
                // Wraps round: after column 5 of 5 it tries 1. An attribute naming no column is
                // tried against every column once, leaves col where it was, and is dropped.
                col = col % columns + 1;
                if (std::strcmp(attribute.name(), table.column(col).attribute) == 0) {
                    table.setCellUtf8(row, col, attribute.value());
                    break;
                }
            }
        }
    }
    return row;
}

} // namespace

CompiledRows::CompiledRows() : knx(Knx::Layout), read(Modbus::ReadLayout), write(Modbus::WriteLayout) {}

Memory::Configuration CompiledRows::configuration() const
{
    return {{&knx, knxRows}, {&read, readRows}, {&write, writeRows}};
}

void loadCompiledRows(CompiledRows &rows, const QString &knxPath, const QString &modbusPath)
{
    // Cleared first, so a file that does not exist leaves its tables at zero rows.
    rows.knxRows = rows.readRows = rows.writeRows = 0;
    if (QFileInfo::exists(knxPath)) {
        pugi::xml_document doc;
        Xml::loadFile(doc, knxPath);
        rows.knxRows = readSection(rows.knx, requiredSection(Xml::firstNode(doc), "KNX_in_Write", knxPath));
    }
    if (QFileInfo::exists(modbusPath)) {
        pugi::xml_document doc;
        Xml::loadFile(doc, modbusPath);
        const pugi::xml_node root = Xml::firstNode(doc);
        // Both sections are looked up before either table is read.
        const pugi::xml_node reads = requiredSection(root, "Modbus_Read", modbusPath);
        const pugi::xml_node writes = requiredSection(root, "Modbus_Write", modbusPath);
        rows.readRows = readSection(rows.read, reads);
        rows.writeRows = readSection(rows.write, writes);
    }
}
