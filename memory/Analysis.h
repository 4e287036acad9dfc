#pragma once

#include "memory/Spans.h"

#include <QList>
#include <QString>
#include <compare>
#include <vector>

class Table;

// What the exchange memory holds and what is wrong with it: the spans of the rows
// the gateway will use, and findings about them. Works on core tables, so the same
// rules serve the saved files (as the compiler reads them) and the grids of the
// open dialogs.
namespace Memory {

enum class Source { Knx, Read, Write };

// A row of one of the three tables, 1-based as in the grid and the file.
struct RowRef
{
    Source table = Source::Knx;
    int row = 0;
    auto operator<=>(const RowRef &) const = default;
};

// Rows 1..count of a table are looked at; of those, the enabled ones are used.
struct TableRows
{
    const Table *table = nullptr;
    int count = 0;
};

struct Configuration
{
    TableRows knx, read, write;
};

// The tables as their grids hold them: the rows before each table's end.
Configuration gridConfiguration(const Table &knx, const Table &read, const Table &write);

// True when the row is enabled as the compiler takes it: Enable, stripped, "Y" in any case.
bool rowEnabled(const Table &table, int row);

// In: what read requests store; Out: what write requests take. A KNX object has
// its region in both.
enum class Area { In, Out, Both };

enum class Severity { Error, Warning, Note };

// Ordered by severity: the errors, then the warnings, then the notes.
enum class Kind {
    ReadOverlap,       // two read requests store into the same bits
    OutsideMemory,     // a span runs past the last byte
    NotAnItem,         // a drop-down cell holds none of its column's items
    KnxUnfed,          // no Modbus request touches a KNX object's region
    WriteUnfed,        // no KNX object touches a write request's region
    KnxPartialOverlap, // two KNX objects overlap without having the same region
    ReadUnused,        // no KNX object uses what a read request stores
    WriteOverlap,      // two write requests take the same bits
    MergeableReads,    // two read requests could be one
    SlaveRequests,     // how many requests go to one slave (from two on)
};
constexpr int Kind_Count = int(Kind::SlaveRequests) + 1;

Severity severityOf(Kind kind);

struct Finding
{
    Kind kind = Kind::ReadOverlap;
    QList<RowRef> rows;     // in table and row order
    Area area = Area::In;
    int firstByte = -1;     // the bytes concerned; -1 when the finding has none
    int lastByte = -1;
    int column = 0;         // NotAnItem: the column of the cell
    QString detail;         // NotAnItem: the cell's text; SlaveRequests: "address:port"

    Severity severity() const { return severityOf(kind); }
    bool hasBytes() const { return firstByte >= 0; }
};

struct Placed
{
    RowRef row;
    Span span;
};

struct Analysis
{
    // The spans of the enabled rows, in row order; Modbus rows the compiler
    // refuses (Position or NPoint no number) have none.
    std::vector<Placed> knx, reads, writes;
    // Sorted by kind, then by rows.
    QList<Finding> findings;

    int count(Severity severity) const;
};

Analysis analyse(const Configuration &configuration);

// Findings of one kind, in kind order.
struct FindingGroup
{
    Kind kind;
    QList<Finding> findings;
};
QList<FindingGroup> groupByKind(const QList<Finding> &findings);

} // namespace Memory
