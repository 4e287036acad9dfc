#pragma once

#include "memory/Analysis.h"

#include <QList>
#include <array>
#include <cstdint>

// What each byte of the two memories is used by, for the map and the summary.
namespace Memory {

namespace Use {
constexpr std::uint8_t Modbus = 1;   // a read request (in) or a write request (out)
constexpr std::uint8_t Knx = 2;      // a KNX object
constexpr std::uint8_t Conflict = 4; // in a clash: two reads, two KNX objects in part, a span past the end
} // namespace Use

using ByteUse = std::array<std::uint8_t, Bytes>;

struct MemoryUse
{
    ByteUse in{};
    ByteUse out{};
};

MemoryUse memoryUse(const Analysis &analysis);

struct ByteRange
{
    int first;
    int last;
    bool operator==(const ByteRange &) const = default;
};

// Runs of bytes used by nothing.
QList<ByteRange> freeRanges(const ByteUse &use);
// Bytes with every one of the flags set.
int countBytes(const ByteUse &use, std::uint8_t flags);

// The rows whose span touches the byte of the in memory (reads and KNX objects)
// or of the out memory (writes and KNX objects), KNX objects first.
QList<Placed> rowsAt(const Analysis &analysis, Area area, int byte);

} // namespace Memory
