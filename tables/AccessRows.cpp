/*
 * Reads and writes the row elements of access table files through pugixml. loadRows maps each
 * child element to a table row and each column to its attribute by name, and requiredSection finds
 * the element holding them. appendRows writes the rows back up to the table's end row. Load errors
 * are thrown as GatewrightError naming the file path.
 */
#include "tables/AccessRows.h"

#include "platform/GatewrightError.h"
#include "platform/Xml.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Attributes are normally in column order: look at the next one first and search
// the element only when the file has them in another order.
pugi::xml_attribute findAttribute(pugi::xml_node element, pugi::xml_attribute &next, const char *name)
{
    if (next && std::strcmp(next.name(), name) == 0) {
        const pugi::xml_attribute found = next;
        // Moving past the match means a file in column order costs one comparison per attribute
        // instead of a search.
        next = next.next_attribute();
        return found;
    }
    const pugi::xml_attribute found = element.attribute(name);
    if (found)
        next = found.next_attribute();
    return found;
}

} // namespace

void loadRows(Table &table, pugi::xml_node section, const QString &path, CellAdjust adjust)
{
    int row = 1;
    // row counts the elements used, so after the loop it is the first row no element filled.
    for (pugi::xml_node element = section.first_child(); element && row <= table.rowCount();
         element = element.next_sibling(), ++row) {
        pugi::xml_attribute next = element.first_attribute();
        for (int col = 1; col <= table.columnCount(); ++col) {
            const Column &column = table.column(col);
            const pugi::xml_attribute attribute = findAttribute(element, next, column.attribute);
            if (attribute) {
                table.setCellUtf8(row, col, attribute.value());
            } else if (column.loadDefault) {
                table.setCellUtf8(row, col, column.loadDefault);
            } else {
                // The cells read so far stay; everything after them is as Reset leaves it.
                const std::vector<QString> read(table.row(row).begin(), table.row(row).begin() + (col - 1));
                table.resetRows(row);
                std::ranges::copy(read, table.row(row).begin());
                throw GatewrightError(QStringLiteral("%1: row %2 has no attribute \"%3\"")
                                          .arg(QDir::toNativeSeparators(path))
                                          .arg(row)
                                          .arg(QLatin1String(column.attribute)));
            }
            if (adjust)
                adjust(table, row, col);
        }
    }
    // For example, three elements fill rows 1 to 3 and resetRows(4) resets the rest.
    table.resetRows(row);
}

pugi::xml_node requiredSection(pugi::xml_node parent, const char *name, const QString &path)
{
    const pugi::xml_node section = Xml::child(parent, name);
    if (!section) {
        throw GatewrightError(QStringLiteral("%1: element \"%2\" not found")
                                  .arg(QDir::toNativeSeparators(path), QLatin1String(name)));
    }
    return section;
}

void appendRows(pugi::xml_node section, const Table &table)
{
    const int end = endRow(table);
    // Rows from endRow onward are not written, so a table whose end is row 1 gives an empty
    // section.
    for (int row = 1; row < end; ++row) {
        pugi::xml_node element = section.append_child("row");
        for (int col = 1; col <= table.columnCount(); ++col)
            Xml::addAttribute(element, table.column(col).attribute, table.cell(row, col));
    }
}
