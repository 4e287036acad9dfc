#include "memory/CompiledRows.h"

#include "platform/Xml.h"
#include "tables/AccessRows.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QFileInfo>
#include <cstring>

namespace {

int readSection(Table &table, pugi::xml_node section)
{
    table.Reset();
    int row = 0;
    for (pugi::xml_node node = section.first_child(); node && row < table.Row_Count(); node = node.next_sibling()) {
        ++row;
        // Attributes come in column order in every file the editors write: try the
        // column after the last one first.
        int col = 0;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            const int columns = table.Column_Count();
            for (int tried = 0; tried < columns; ++tried) {
                col = col % columns + 1;
                if (std::strcmp(attribute.name(), table.column(col).Attribute) == 0) {
                    table.Set_Cell_Utf8(row, col, attribute.value());
                    break;
                }
            }
        }
    }
    return row;
}

} // namespace

CompiledRows::CompiledRows() : knx(Knx::Layout), read(Modbus::Read_Layout), write(Modbus::Write_Layout) {}

Memory::Configuration CompiledRows::configuration() const
{
    return {{&knx, knxRows}, {&read, readRows}, {&write, writeRows}};
}

void loadCompiledRows(CompiledRows &rows, const QString &knxPath, const QString &modbusPath)
{
    rows.knxRows = rows.readRows = rows.writeRows = 0;
    if (QFileInfo::exists(knxPath)) {
        pugi::xml_document doc;
        Xml::Load_File(doc, knxPath);
        rows.knxRows = readSection(rows.knx, Required_Section(Xml::First_Node(doc), "KNX_in_Write", knxPath));
    }
    if (QFileInfo::exists(modbusPath)) {
        pugi::xml_document doc;
        Xml::Load_File(doc, modbusPath);
        const pugi::xml_node root = Xml::First_Node(doc);
        const pugi::xml_node reads = Required_Section(root, "Modbus_Read", modbusPath);
        const pugi::xml_node writes = Required_Section(root, "Modbus_Write", modbusPath);
        rows.readRows = readSection(rows.read, reads);
        rows.writeRows = readSection(rows.write, writes);
    }
}
