/*
 * Checks the KNX, Modbus read and Modbus write tables against the shared memory and against each
 * other. analyse walks the enabled rows of each table, reports drop-down cells whose text is not
 * one of the column's items, and places each row on a bit span, reporting spans outside the
 * memory. It then sweeps each table's spans for overlaps and uses prefix sums of covered bits to
 * find KNX spans that no Modbus row feeds, and Modbus spans that no KNX row uses. Requests are
 * also checked for reads that could be merged and for slaves that get several requests. Findings
 * are sorted by kind, then rows, which groupByKind relies on.
 */
#include "memory/Analysis.h"

#include "platform/Text.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/Table.h"
#include "tables/YesRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>

namespace Memory {

namespace {

// Spans are counted in bits, so the memory of Bytes bytes has Bytes*8 positions.
constexpr int MemoryBits = Bytes * 8;

// Where the columns the analysis reads lie in the read and in the write table.
struct ModbusColumns
{
    Source source;
    Area area;
    Direction direction;
    int ip, port, slaveId, type, address, nPoint, position, bit;
};
// These are the read table's column indices, used by readModbusTable.
const ModbusColumns ReadColumns{Source::Read, Area::In, Direction::Read,
                                 Modbus::Read::IP_Address, Modbus::Read::Port, Modbus::Read::Slave_ID,
                                 Modbus::Read::Type, Modbus::Read::Address, Modbus::Read::NPoint,
                                 Modbus::Read::Position, Modbus::Read::Bit};
const ModbusColumns WriteColumns{Source::Write, Area::Out, Direction::Write,
                                  Modbus::Write::IP_Address, Modbus::Write::Port, Modbus::Write::Slave_ID,
                                  Modbus::Write::Type, Modbus::Write::Address, Modbus::Write::NPoint,
                                  Modbus::Write::Position, Modbus::Write::Bit};

Area areaOf(Source source)
{
    // A KNX row can use either area, so its findings are marked Both.
    return source == Source::Knx ? Area::Both : source == Source::Read ? Area::In : Area::Out;
}

Finding spanFinding(Kind kind, const Placed &p)
{
    Finding f;
    f.kind = kind;
    f.rows = {p.row};
    f.area = areaOf(p.row.table);
    f.firstByte = p.span.firstByte();
    f.lastByte = p.span.lastByte();
    return f;
}

// A drop-down cell holds one of its column's items when it equals one in any case,
// as the compiler compares them; a Position, whose items are the memory's byte
// numbers, when it is an integer (one past the memory is a span outside it).
bool isItem(const Column &column, int col, int positionCol, const QString &text)
{
    // Any integer is accepted as a Position, even one outside the memory; the span check reports
    // that case as OutsideMemory instead.
    if (col == positionCol)
        return intValue(text).has_value();
    return std::any_of(column.items.begin(), column.items.end(), [&](const QString &item) {
        return equalIgnoringAsciiCase(text, item);
    });
}

void checkItems(const Table &t, int row, Source source, int positionCol, QList<Finding> &out)
{
    for (int col = 1; col <= t.columnCount(); ++col) {
        const Column &column = t.column(col);
        if (column.kind != ColumnKind::DropDown)
            continue;
        const QString &text = t.cell(row, col);
        // Empty drop-down cells are never reported.
        if (text.isEmpty() || isItem(column, col, positionCol, text))
            continue;
        Finding f;
        f.kind = Kind::NotAnItem;
        f.rows = {RowRef{source, row}};
        f.area = areaOf(source);
        f.column = col;
        f.detail = text;
        out.append(f);
    }
}

// How many bits of each memory the spans cover, summed up to each bit, so that
// whether a span touches any of them is one subtraction.
class Coverage
{
public:
    void add(const std::vector<Placed> &placed)
    {
        for (const Placed &p : placed) {
            const auto [from, to] = clipped(p.span);
            // Each covered bit is set to 1, so bits that several spans share still count once.
            for (int bit = from; bit < to; ++bit)
                m_covered[size_t(bit)] = 1;
        }
    }
    void finish()
    {
        for (int bit = 0; bit < MemoryBits; ++bit)
            m_sum[size_t(bit) + 1] = m_sum[size_t(bit)] + m_covered[size_t(bit)];
    }
    bool touches(const Span &span) const
    {
        const auto [from, to] = clipped(span);
        // A span that is empty after clipping never touches.
        return from < to && m_sum[size_t(to)] > m_sum[size_t(from)];
    }

private:
    static std::pair<int, int> clipped(const Span &span)
    {
        // A span that starts at or past the end becomes empty, and one that runs past the end is
        // cut there. For example, with a start 4 bits before the end and 8 bits, it becomes the
        // last 4 bits.
        const int from = std::min(span.firstBit, MemoryBits);
        return {from, std::clamp(span.endBit(), from, MemoryBits)};
    }
    // These arrays hold one int per bit of the memory; analyse creates each Coverage with
    // make_unique, which keeps them off the stack.
    std::array<int, MemoryBits> m_covered{};
    std::array<int, MemoryBits + 1> m_sum{};
};

// Calls report(a, b) for every two spans that share a bit, a placed before b in
// order of first bit: a sweep over the spans sorted by their first bit.
template <typename Report>
void overlappingPairs(const std::vector<Placed> &placed, Report report)
{
    std::vector<const Placed *> order;
    order.reserve(placed.size());
    for (const Placed &p : placed) {
        // Empty spans share no bit and are left out of the sweep.
        if (!p.span.isEmpty())
            order.push_back(&p);
    }
    // The stable sort keeps spans with the same first bit in table order, so a is the earlier row.
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed *a, const Placed *b) { return a->span.firstBit < b->span.firstBit; });
    std::vector<const Placed *> active;
    for (const Placed *p : order) {
        // A span that ends at or before p's first bit cannot meet p, or any later span, since
        // those start no earlier. Every span still active starts at or before p and ends after p's
        // first bit, so each one overlaps p.
        std::erase_if(active, [&](const Placed *a) { return a->span.endBit() <= p->span.firstBit; });
        for (const Placed *a : active)
            report(*a, *p);
        active.push_back(p);
    }
}

Finding pairFinding(Kind kind, const Placed &a, const Placed &b)
{
    Finding f;
    f.kind = kind;
    // The rows are ordered so that a pair gives the same finding whichever way round it was
    // reported.
    f.rows = {std::min(a.row, b.row), std::max(a.row, b.row)};
    f.area = areaOf(a.row.table);
    // The finding covers only the shared bits. For example, [4,12) and [8,20) share [8,12), which
    // gives bytes 1 to 1.
    const int from = std::max(a.span.firstBit, b.span.firstBit);
    const int to = std::min(a.span.endBit(), b.span.endBit());
    f.firstByte = from / 8;
    f.lastByte = (to - 1) / 8;
    return f;
}

// A request as the slave sees it, for the notes about slaves.
struct Request
{
    RowRef row;
    QString ip;
    int port;
    std::optional<qint32> slaveId, address, points;
    int function; // 1 coils, 2 inputs, 3 holding registers, 4 input registers; 0 other
};

int readFunction(const QString &type)
{
    static const std::array<QLatin1StringView, 4> types = {
        QLatin1StringView("COIL STATUS"), QLatin1StringView("INPUT STATUS"),
        QLatin1StringView("HOLDING REGISTER"), QLatin1StringView("INPUT REGISTER")};
    // The match ignores case, and the index plus 1 gives function codes 1 to 4.
    for (size_t i = 0; i < types.size(); ++i) {
        if (equalIgnoringAsciiCase(type, types[i]))
            return int(i) + 1;
    }
    return 0;
}

void readModbusTable(const TableRows &rows, const ModbusColumns &c, std::vector<Placed> &placed,
                     std::vector<Request> &requests, QList<Finding> &findings)
{
    // A missing table adds nothing.
    if (!rows.table)
        return;
    const Table &t = *rows.table;
    for (int row = 1; row <= rows.count; ++row) {
        if (!rowEnabled(t, row))
            continue;
        const RowRef ref{c.source, row};
        checkItems(t, row, c.source, c.position, findings);
        const QString &port = t.cell(row, c.port);
        // An empty or non-numeric port falls back to 502. Write rows get function 0, so they are
        // never merged.
        requests.push_back({ref, strip(t.cell(row, c.ip)), port.isEmpty() ? 502 : intOr(port, 502),
                            intValue(t.cell(row, c.slaveId)), intValue(t.cell(row, c.address)),
                            intValue(t.cell(row, c.nPoint)),
                            c.direction == Direction::Read ? readFunction(t.cell(row, c.type)) : 0});
        const std::optional<Span> span = modbusSpan(c.direction, t.cell(row, c.type), t.cell(row, c.position),
                                                    t.cell(row, c.bit), t.cell(row, c.nPoint));
        // A row without a span still counts as a request for the slave notes.
        if (!span)
            continue;
        placed.push_back({ref, *span});
        if (!span->fits())
            findings.append(spanFinding(Kind::OutsideMemory, placed.back()));
    }
}

// Two reads of the same slave and function whose addresses follow each other, and
// that together stay within one request's limit.
void findMergeableReads(std::vector<Request> reads, QList<Finding> &findings)
{
    std::erase_if(reads, [](const Request &r) {
        // Reads without a function, slave, address or at least one point cannot be merged. The
        // vector is a copy, so erasing leaves the caller's list whole.
        return r.function == 0 || !r.slaveId || !r.address || !r.points || *r.points < 1;
    });
    const auto key = [](const Request &r) { return std::tie(r.ip, r.port, *r.slaveId, r.function, *r.address); };
    // Sorting by the key puts the reads of one slave and function next to each other, in address
    // order.
    std::sort(reads.begin(), reads.end(), [&](const Request &a, const Request &b) { return key(a) < key(b); });
    for (size_t i = 1; i < reads.size(); ++i) {
        const Request &a = reads[i - 1];
        const Request &b = reads[i];
        // A request is limited to 2000 points for coils and inputs, and to 125 for registers.
        const int limit = a.function <= 2 ? 2000 : 125;
        // For example, holding registers at 100 with 10 points and at 110 with 20 points qualify,
        // since 110 = 100+10 and 30 ≤ 125. Only neighbours are compared, so a chain gives one
        // finding per adjacent pair.
        if (a.ip == b.ip && a.port == b.port && *a.slaveId == *b.slaveId && a.function == b.function
            && *b.address == *a.address + *a.points && *a.points + *b.points <= limit) {
            Finding f;
            f.kind = Kind::MergeableReads;
            f.rows = {std::min(a.row, b.row), std::max(a.row, b.row)};
            findings.append(f);
        }
    }
}

// Slaves that get more than one request: small slaves accept only a few connections.
void countSlaveRequests(const std::vector<Request> &requests, QList<Finding> &findings)
{
    // The std::map orders slaves by IP, then port. Requests without an IP are not counted.
    std::map<std::pair<QString, int>, QList<RowRef>> bySlave;
    for (const Request &r : requests) {
        if (!r.ip.isEmpty())
            bySlave[{r.ip, r.port}].append(r.row);
    }
    for (auto &[slave, rows] : bySlave) {
        if (rows.size() < 2)
            continue;
        Finding f;
        f.kind = Kind::SlaveRequests;
        f.rows = std::move(rows);
        f.detail = QStringLiteral("%1:%2").arg(slave.first).arg(slave.second);
        findings.append(f);
    }
}

} // namespace

Severity severityOf(Kind kind)
{
    switch (kind) {
    case Kind::ReadOverlap:
    case Kind::OutsideMemory:
    case Kind::NotAnItem:
        return Severity::Error;
    case Kind::KnxUnfed:
    case Kind::WriteUnfed:
    case Kind::KnxPartialOverlap:
        return Severity::Warning;
    case Kind::ReadUnused:
    case Kind::WriteOverlap:
    case Kind::MergeableReads:
    case Kind::SlaveRequests:
        break;
    }
    // The note kinds break out of the switch and end here.
    return Severity::Note;
}

bool rowEnabled(const Table &table, int row)
{
    // Column 1 holds the row's enable cell.
    return enabledForCompiler(table.cell(row, 1));
}

Configuration gridConfiguration(const Table &knx, const Table &read, const Table &write)
{
    return {{&knx, endRow(knx) - 1}, {&read, endRow(read) - 1}, {&write, endRow(write) - 1}};
}

int Analysis::count(Severity severity) const
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [&](const Finding &f) { return f.severity() == severity; }));
}

Analysis analyse(const Configuration &configuration)
{
    Analysis a;
    QList<Finding> &findings = a.findings;

    if (const Table *knx = configuration.knx.table) {
        for (int row = 1; row <= configuration.knx.count; ++row) {
            if (!rowEnabled(*knx, row))
                continue;
            checkItems(*knx, row, Source::Knx, Knx::Position, findings);
            // Disabled rows are left out of every check that follows.
            a.knx.push_back({RowRef{Source::Knx, row}, knxSpan(*knx, row)});
            if (!a.knx.back().span.fits())
                findings.append(spanFinding(Kind::OutsideMemory, a.knx.back()));
        }
    }
    std::vector<Request> reads;
    std::vector<Request> requests;
    readModbusTable(configuration.read, ReadColumns, a.reads, reads, findings);
    readModbusTable(configuration.write, WriteColumns, a.writes, requests, findings);
    // The reads go first, so each slave's row list starts with its reads.
    requests.insert(requests.begin(), reads.begin(), reads.end());

    overlappingPairs(a.reads, [&](const Placed &x, const Placed &y) {
        findings.append(pairFinding(Kind::ReadOverlap, x, y));
    });
    overlappingPairs(a.writes, [&](const Placed &x, const Placed &y) {
        findings.append(pairFinding(Kind::WriteOverlap, x, y));
    });
    // A status and a command object often share one region: only a partial overlap is suspect.
    overlappingPairs(a.knx, [&](const Placed &x, const Placed &y) {
        // Identical spans are allowed; only spans that differ in start or length are reported.
        if (x.span.firstBit != y.span.firstBit || x.span.bitCount != y.span.bitCount)
            findings.append(pairFinding(Kind::KnxPartialOverlap, x, y));
    });

    auto in = std::make_unique<Coverage>();
    in->add(a.reads);
    in->finish();
    auto out = std::make_unique<Coverage>();
    out->add(a.writes);
    out->finish();
    auto knx = std::make_unique<Coverage>();
    knx->add(a.knx);
    knx->finish();
    // A KNX span that is touched by neither reads nor writes is reported as unfed.
    for (const Placed &p : a.knx) {
        if (!p.span.isEmpty() && !in->touches(p.span) && !out->touches(p.span))
            findings.append(spanFinding(Kind::KnxUnfed, p));
    }
    for (const Placed &p : a.writes) {
        if (!p.span.isEmpty() && !knx->touches(p.span))
            findings.append(spanFinding(Kind::WriteUnfed, p));
    }
    for (const Placed &p : a.reads) {
        if (!p.span.isEmpty() && !knx->touches(p.span))
            findings.append(spanFinding(Kind::ReadUnused, p));
    }

    findMergeableReads(reads, findings);
    countSlaveRequests(requests, findings);

    // The stable sort keeps findings with equal kind and rows in the order they were found.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &x, const Finding &y) {
        return std::tie(x.kind, x.rows) < std::tie(y.kind, y.rows);
    });
    return a;
}

QList<FindingGroup> groupByKind(const QList<Finding> &findings)
{
    QList<FindingGroup> groups;
    for (const Finding &f : findings) {
        // A new group starts whenever the kind changes, so unsorted input would give several
        // groups of one kind.
        if (groups.isEmpty() || groups.back().kind != f.kind)
            groups.append({f.kind, {}});
        groups.back().findings.append(f);
    }
    return groups;
}

} // namespace Memory
