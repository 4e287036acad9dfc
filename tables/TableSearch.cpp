/*
 * Implements the find bar's logic over a Table. searchCells turns a scope into a sorted,
 * duplicate-free list of searchable cells, and findCell, countMatches and replaceAllChanges all
 * walk that list, testing each cell with cellMatches. Because the list is sorted, findCell can
 * binary-search the cell it starts from. parseRowNumber stands apart and checks a typed row number
 * against the row count.
 */
#include "tables/TableSearch.h"

#include "tables/Table.h"

#include <algorithm>

namespace {

bool searchable(const Table &table, int column)
{
    // The range check also covers columns that come from the caller (a scope's column, a
    // selection's cells), so an out-of-range column is dropped rather than indexed.
    return column >= 1 && column <= table.columnCount()
        && table.column(column).kind != ColumnKind::CheckBox;
}

} // namespace

std::vector<CellRef> searchCells(const Table &table, const SearchScope &scope)
{
    std::vector<CellRef> cells;
    switch (scope.kind) {
    case SearchScope::Kind::Table:
        // This is an upper bound; check-box columns are skipped below.
        cells.reserve(size_t(table.rowCount()) * size_t(table.columnCount()));
        for (int row = 1; row <= table.rowCount(); ++row) {
            for (int col = 1; col <= table.columnCount(); ++col) {
                if (searchable(table, col))
                    cells.push_back({row, col});
            }
        }
        break;
    case SearchScope::Kind::Column:
        // A check-box or out-of-range column gives an empty list, so nothing in it is ever found
        // or counted.
        if (searchable(table, scope.column)) {
            cells.reserve(size_t(table.rowCount()));
            for (int row = 1; row <= table.rowCount(); ++row)
                cells.push_back({row, scope.column});
        }
        break;
    case SearchScope::Kind::Cells:
        for (const CellRef &c : scope.cells) {
            if (c.row >= 1 && c.row <= table.rowCount() && searchable(table, c.column))
                cells.push_back(c);
        }
        // findCell's lower_bound needs the cells in row-then-column order. The same cell selected
        // twice must count once, so duplicates are removed after sorting.
        std::ranges::sort(cells);
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        break;
    }
    return cells;
}

bool cellMatches(const QString &cell, const SearchQuery &query)
{
    // An empty query matches nothing, so counting gives 0 and replace-all gives no changes.
    if (query.text.isEmpty())
        return false;
    return query.wholeCell ? cell.compare(query.text, query.caseSensitivity) == 0
                           : cell.contains(query.text, query.caseSensitivity);
}

QString replacedText(const QString &cell, const SearchQuery &query, const QString &replacement)
{
    if (!cellMatches(cell, query))
        return cell;
    if (query.wholeCell)
        return replacement;
    // replace works in place and the cell is const, so it runs on a copy.
    QString text = cell;
    return text.replace(query.text, replacement, query.caseSensitivity);
}

std::optional<SearchHit> findCell(const Table &table, const SearchQuery &query, const SearchScope &scope,
                                  std::optional<CellRef> from, SearchDirection direction)
{
    const std::vector<CellRef> cells = searchCells(table, scope);
    const qsizetype n = qsizetype(cells.size());
    if (n == 0 || query.text.isEmpty())
        return std::nullopt;
    const bool forward = direction == SearchDirection::Next;
    // The first position to look at, and whether `from` lies outside the scope's cells
    // (then the cell at that position has not been passed yet).
    qsizetype start;
    if (!from) {
        start = forward ? 0 : n - 1;
    } else {
        // lower_bound gives the first scope cell not before `from`. With cells (1,1),(1,2),(2,1)
        // and from (1,2), the search starts at index 2 going forward and at index 0 going back.
        // From (1,3), which is not in the scope, it starts at index 2 going forward (not yet
        // passed) and at index 1 going back.
        const auto at = std::ranges::lower_bound(cells, *from);
        const qsizetype i = at - cells.begin();
        const bool inScope = at != cells.end() && *at == *from;
        start = forward ? (inScope ? i + 1 : i) : i - 1;
    }
    for (qsizetype step = 0; step < n; ++step) {
        const qsizetype raw = forward ? start + step : start - step;
        // Wraps in both directions. For n = 3, raw -1 becomes ((-1 % 3) + 3) % 3 = 2, and raw 3
        // becomes 0.
        const qsizetype i = ((raw % n) + n) % n;
        const CellRef &c = cells[size_t(i)];
        if (cellMatches(table.cell(c.row, c.column), query))
            return SearchHit{c, forward ? raw >= n : raw < 0};
    }
    return std::nullopt;
}

int countMatches(const Table &table, const SearchQuery &query, const SearchScope &scope)
{
    int count = 0;
    for (const CellRef &c : searchCells(table, scope))
        count += cellMatches(table.cell(c.row, c.column), query) ? 1 : 0;
    return count;
}

std::vector<CellChange> replaceAllChanges(const Table &table, const SearchQuery &query, const SearchScope &scope,
                                          const QString &replacement)
{
    std::vector<CellChange> changes;
    for (const CellRef &c : searchCells(table, scope)) {
        const QString &cell = table.cell(c.row, c.column);
        if (!cellMatches(cell, query))
            continue;
        QString text = replacedText(cell, query, replacement);
        // A match can leave the text the same, for example when the replacement equals the matched
        // text. Only cells whose text really changes become a change.
        if (text != cell)
            changes.push_back({c.row, c.column, std::move(text)});
    }
    return changes;
}

std::optional<int> parseRowNumber(QStringView text, int rowCount)
{
    bool ok = false;
    // Fails on empty or non-numeric text, and on values outside 1..rowCount.
    const int row = text.trimmed().toInt(&ok);
    if (!ok || row < 1 || row > rowCount)
        return std::nullopt;
    return row;
}
