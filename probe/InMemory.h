#pragma once

#include "memory/Spans.h"
#include "probe/ProbeRequest.h"
#include "probe/ProbeResult.h"

#include <QBitArray>
#include <QByteArray>
#include <QList>

class MessageTable;
class Table;

// The in memory after one cycle of the read requests that answered: each request's
// data at its Position, as received (registers high byte first, bits one a point
// from Bit), later rows over earlier ones. The device's Swap and KNX Format
// handling is not applied.
struct MeasuredMemory
{
    QByteArray bytes = QByteArray(Memory::Bytes, '\0');
    QBitArray known = QBitArray(Memory::Bytes * 8); // per bit, from bit 0 of byte 0

    bool byteKnown(int byte) const;
};

MeasuredMemory measuredInMemory(const QList<ProbeRequest> &requests, const QList<ProbeResult> &results);

// The read rows that answered and whose data the device swaps (Swap "Y").
QList<int> swappedRows(const QList<ProbeRequest> &requests, const QList<ProbeResult> &results);

// A KNX object whose region holds measured bits: the bytes of its region as
// measured (bits the probe did not reach are 0), whether all its bits were
// measured, and its Format when the device converts the value.
struct KnxRegion
{
    int row;
    Memory::Span span;
    QByteArray bytes;
    bool complete;
    QString format; // empty for "None" and texts the device ignores
    QString mnemonic;
};
QList<KnxRegion> knxRegions(const Table &knx, const MeasuredMemory &memory);

// What the results view shows of the in memory: the note that the bytes are as
// received, the measured bytes in runs (16 a line), the KNX objects over them, and
// the rows whose Swap or Format the device will apply. knx may be null.
QString inMemoryReport(const QList<ProbeRequest> &requests, const QList<ProbeResult> &results, const Table *knx,
                       const MessageTable &messages);
