/*
 * Builds the changes for a fill down without writing the table: numbered splits a text into a
 * leading part and a trailing integer, and fillDown either continues a series or copies the top
 * cell.
 */
#include "tables/FillDown.h"

#include "tables/Table.h"

#include <optional>

namespace {

// A text as its beginning and the integer its digits at the end make.
struct Numbered
{
    QStringView prefix;
    long long number;
    qsizetype digits;
};

std::optional<Numbered> numbered(const QString &text)
{
    qsizetype start = text.size();
    // At most 15 trailing digits are taken, so the value fits a long long; a text with no trailing
    // digit has no number.
    while (start > 0 && text[start - 1].isDigit() && text.size() - start < 15)
        --start;
    if (start == text.size())
        return std::nullopt;
    bool ok = false;
    const long long number = QStringView(text).mid(start).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return Numbered{QStringView(text).left(start), number, text.size() - start};
}

} // namespace

std::vector<CellChange> fillDown(const Table &table, int top, int bottom, const std::vector<int> &columns)
{
    std::vector<CellChange> changes;
    if (bottom <= top)
        return changes;
    changes.reserve(size_t(bottom - top) * columns.size());
    for (int col : columns) {
        const QString &first = table.cell(top, col);
        const auto a = numbered(first);
        const auto b = bottom > top + 1 ? numbered(table.cell(top + 1, col)) : std::nullopt;
        // With only two rows b stays empty and the top cell is copied. Position 0 over Position 2
        // gives step 2, so rows top+2 and top+3 get Position 4 and Position 6, while the second
        // row keeps its text.
        if (a && b && a->prefix == b->prefix) {
            const long long step = b->number - a->number;
            const QString prefix = a->prefix.toString();
            for (int row = top + 2; row <= bottom; ++row)
                changes.push_back({row, col, prefix + QString::number(a->number + step * (row - top))});
        } else {
            for (int row = top + 1; row <= bottom; ++row)
                changes.push_back({row, col, first});
        }
    }
    return changes;
}
