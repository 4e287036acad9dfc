#pragma once

#include "tables/CellChange.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

class Table;

// Finding and replacing text in the cells of one table, and reading a row number
// typed to go to: what the grids' find bar does, without a window. Check-box cells
// ("Y"/"N") are never searched; rows and columns are the table's (1-based).

struct CellRef
{
    int row;
    int column;

    bool operator==(const CellRef &) const = default;
    auto operator<=>(const CellRef &) const = default; // row by row, then column by column
};

struct SearchQuery
{
    QString text; // what is looked for; an empty text finds nothing
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
    bool wholeCell = false; // the cell's whole text, not a part of it
};

// Where a search looks: the whole table, one column, or a set of cells (a selection).
struct SearchScope
{
    enum class Kind { Table, Column, Cells };
    Kind kind = Kind::Table;
    int column = 0;       // Column: the table column
    QList<CellRef> cells; // Cells: in any order; duplicates count once

    static SearchScope wholeTable() { return {}; }
    static SearchScope oneColumn(int column) { return {Kind::Column, column, {}}; }
    static SearchScope someCells(QList<CellRef> cells) { return {Kind::Cells, 0, std::move(cells)}; }
};

// The cells a scope covers in the table, row by row, check-box cells left out.
std::vector<CellRef> searchCells(const Table &table, const SearchScope &scope);

bool cellMatches(const QString &cell, const SearchQuery &query);

// The cell's text with every occurrence of the query replaced (the whole text, for
// a whole-cell query); the text unchanged when it does not match.
QString replacedText(const QString &cell, const SearchQuery &query, const QString &replacement);

enum class SearchDirection { Next, Previous };

struct SearchHit
{
    CellRef cell;
    bool wrapped; // the search passed the end (or the start) of the scope to find it
};

// The nearest matching cell after `from` (before it, for Previous) in the scope's
// order, going round once. Without `from` the search starts at the scope's start
// (end). `from` itself is found last, after a full round.
std::optional<SearchHit> findCell(const Table &table, const SearchQuery &query, const SearchScope &scope,
                                  std::optional<CellRef> from, SearchDirection direction);

// How many cells of the scope match.
int countMatches(const Table &table, const SearchQuery &query, const SearchScope &scope);

// The changes that replace the query in every matching cell of the scope, row by row.
std::vector<CellChange> replaceAllChanges(const Table &table, const SearchQuery &query, const SearchScope &scope,
                                          const QString &replacement);

// The row a typed number names: an integer 1..rowCount, blanks around it allowed.
std::optional<int> parseRowNumber(QStringView text, int rowCount);
