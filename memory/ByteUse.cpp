/*
 * Marks, for every byte of the in and out memories, which kinds of rows use it, then adds the
 * Conflict flag from the clash findings of a finished Analysis. The grids colour cells from these
 * flags, and the summary counts and free runs read them. rowsAt goes the other way, from a byte
 * back to the placed rows, for tooltips and clicks.
 */
#include "memory/ByteUse.h"

#include <algorithm>

namespace Memory {

namespace {

void mark(ByteUse &use, int firstByte, int lastByte, std::uint8_t flag)
{
    // Clamped to the memory, so a span running past the last byte marks only the bytes that exist.
    // With 1439 bytes, 1437..1441 marks 1437 and 1438; a range wholly outside marks nothing.
    for (int byte = std::max(firstByte, 0); byte <= std::min(lastByte, Bytes - 1); ++byte)
        use[size_t(byte)] |= flag;
}

void mark(ByteUse &use, const std::vector<Placed> &placed, std::uint8_t flag)
{
    for (const Placed &p : placed) {
        // Modbus rows the compiler refuses carry an empty span and mark nothing.
        if (!p.span.isEmpty())
            mark(use, p.span.firstByte(), p.span.lastByte(), flag);
    }
}

bool isConflict(Kind kind)
{
    // Only these kinds turn bytes red; WriteOverlap and the other warnings leave the byte's colour
    // alone.
    return kind == Kind::ReadOverlap || kind == Kind::KnxPartialOverlap || kind == Kind::OutsideMemory;
}

void touching(const std::vector<Placed> &placed, int byte, QList<Placed> &out)
{
    for (const Placed &p : placed) {
        if (!p.span.isEmpty() && p.span.firstByte() <= byte && byte <= p.span.lastByte())
            out.append(p);
    }
}

} // namespace

MemoryUse memoryUse(const Analysis &analysis)
{
    MemoryUse use;
    mark(use.in, analysis.reads, Use::Modbus);
    // Flags are or-ed, so a byte stored by a read and used by a KNX object ends up Modbus|Knx. KNX
    // objects are marked in both memories.
    mark(use.in, analysis.knx, Use::Knx);
    mark(use.out, analysis.writes, Use::Modbus);
    mark(use.out, analysis.knx, Use::Knx);
    for (const Finding &f : analysis.findings) {
        if (!isConflict(f.kind) || !f.hasBytes())
            continue;
        // Area::Both passes both tests and marks the clash in both memories.
        if (f.area != Area::Out)
            mark(use.in, f.firstByte, f.lastByte, Use::Conflict);
        if (f.area != Area::In)
            mark(use.out, f.firstByte, f.lastByte, Use::Conflict);
    }
    return use;
}

QList<ByteRange> freeRanges(const ByteUse &use)
{
    QList<ByteRange> ranges;
    for (int byte = 0; byte < Bytes; ++byte) {
        // Conflict alone does not make a byte used. A run grows while bytes follow each other:
        // with 0..3 and 10 used, the runs are {4,9} and {11,last}.
        if (use[size_t(byte)] & (Use::Modbus | Use::Knx))
            continue;
        if (!ranges.isEmpty() && ranges.back().last == byte - 1)
            ranges.back().last = byte;
        else
            ranges.append({byte, byte});
    }
    return ranges;
}

int countBytes(const ByteUse &use, std::uint8_t flags)
{
    // All the given flags must be set, so Modbus|Knx counts only shared bytes.
    return int(std::count_if(use.begin(), use.end(), [&](std::uint8_t u) { return (u & flags) == flags; }));
}

QList<Placed> rowsAt(const Analysis &analysis, Area area, int byte)
{
    QList<Placed> rows;
    touching(analysis.knx, byte, rows);
    // Area::Both looks at the reads, as In does.
    touching(area == Area::Out ? analysis.writes : analysis.reads, byte, rows);
    return rows;
}

} // namespace Memory
