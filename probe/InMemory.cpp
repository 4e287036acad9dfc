/*
 * Builds a picture of the exchange memory from the read requests that answered, and renders it as
 * text for the results view. measuredInMemory pairs requests and results by index and writes every
 * received bit through putBit, which also marks that bit known. knxRegions and inMemoryReport then
 * read that MeasuredMemory, and swappedRows lists the rows whose data the device will swap. All
 * fixed texts come from the MessageTable.
 */
#include "probe/InMemory.h"

#include "platform/Text.h"
#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/AccessRows.h"
#include "tables/KnxAccessFile.h"
#include "tables/TextConversions.h"
#include "tables/YesRules.h"

// A byte counts as known when any one of its eight bits was measured, so a one-bit request makes
// its whole byte show; bits nobody measured stay 0.
bool MeasuredMemory::byteKnown(int byte) const
{
    for (int bit = 0; bit < 8; ++bit) {
        if (known.testBit(byte * 8 + bit))
            return true;
    }
    return false;
}

// One bit per byte of memory, set when byteKnown is true for that byte.
QBitArray MeasuredMemory::knownBytes() const
{
    QBitArray bytes(Memory::Bytes);
    for (int byte = 0; byte < Memory::Bytes; ++byte)
        bytes.setBit(byte, byteKnown(byte));
    return bytes;
}

namespace {

void putBit(MeasuredMemory &m, int bitIndex, bool on)
{
    // Bits past the end of memory are dropped, so a request running beyond Memory::Bytes only
    // fills what fits.
    if (bitIndex >= Memory::Bytes * 8)
        return;
    char &byte = m.bytes[bitIndex / 8];
    // Bit 0 of the index within a byte is the least significant bit.
    const char mask = char(1 << (bitIndex % 8));
    // The bit is both set and cleared as received, so a later request overwrites what an earlier
    // one put there.
    byte = on ? char(byte | mask) : char(byte & ~mask);
    m.known.setBit(bitIndex);
}

} // namespace

MeasuredMemory measuredInMemory(const QList<ProbeRequest> &requests, const QList<ProbeResult> &results)
{
    MeasuredMemory m;
    // Requests and results are paired by index; entries beyond the shorter list are ignored.
    for (qsizetype i = 0; i < requests.size() && i < results.size(); ++i) {
        const ProbeRequest &r = requests[i];
        const ProbeResult &result = results[i];
        // Rows of the write table and results other than Ok contribute nothing.
        if (r.writeTable || result.outcome != ProbeOutcome::Ok)
            continue;
        // Bit types put one point per bit, starting at bit r.bit of byte position and crossing
        // bytes: position 4, bit 6, three points fill bits 6 and 7 of byte 4 and bit 0 of byte 5.
        if (r.bits()) {
            for (int k = 0; k < result.data.size(); ++k)
                putBit(m, r.position * 8 + r.bit + k, result.data[k] != 0);
        } else {
            for (int k = 0; k < result.data.size(); ++k) {
                const std::uint16_t v = result.data[k];
                for (int bit = 0; bit < 16; ++bit) {
                    // High byte first: bits 15..8 go to the byte at Position + 2k.
                    const int byte = r.position + 2 * k + (bit < 8 ? 1 : 0);
                    putBit(m, byte * 8 + bit % 8, (v >> bit) & 1);
                }
            }
        }
    }
    return m;
}

QList<int> swappedRows(const QList<ProbeRequest> &requests, const QList<ProbeResult> &results)
{
    QList<int> rows;
    // Only answered read-table requests with swap set are listed.
    for (qsizetype i = 0; i < requests.size() && i < results.size(); ++i) {
        if (requests[i].swap && !requests[i].writeTable && results[i].outcome == ProbeOutcome::Ok)
            rows << requests[i].row;
    }
    return rows;
}

QList<KnxRegion> knxRegions(const Table &knx, const MeasuredMemory &memory)
{
    QList<KnxRegion> regions;
    const int end = endRow(knx);
    for (int row = 1; row < end; ++row) {
        if (!enabledForCompiler(knx.cell(row, Knx::Enable)))
            continue;
        const Memory::Span span = Memory::knxSpan(knx, row);
        if (span.isEmpty())
            continue;
        int knownBits = 0;
        // Counts the measured bits of the span, stopping at the end of memory.
        for (int bit = span.firstBit; bit < span.endBit() && bit < Memory::Bytes * 8; ++bit)
            knownBits += memory.known.testBit(bit) ? 1 : 0;
        // A region with no measured bit is left out.
        if (knownBits == 0)
            continue;
        // The bytes are cut at the end of memory; unmeasured bits inside them are 0.
        const int last = std::min(span.lastByte(), Memory::Bytes - 1);
        QByteArray bytes = memory.bytes.mid(span.firstByte(), last - span.firstByte() + 1);
        const QString &format = knx.cell(row, Knx::Format);
        regions << KnxRegion{row,
                             span,
                             bytes,
                             knownBits == span.bitCount,
                             Format_Flags(format) != 0 ? format : QString(),
                             knx.cell(row, Knx::Mnemonic)};
    }
    return regions;
}

namespace {

QString hexBytes(const QByteArray &bytes)
{
    // Upper-case hex pairs separated by spaces, as "0A 1B".
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString rowList(const QStringList &rows)
{
    return rows.join(QStringLiteral(", "));
}

} // namespace

QString inMemoryReport(const QList<ProbeRequest> &requests, const QList<ProbeResult> &results, const Table *knx,
                       const MessageTable &messages)
{
    const MeasuredMemory m = measuredInMemory(requests, results);
    QStringList lines{messages[Msg::ProbeAsReceived], QString()};
    bool any = false;
    // Prints runs of consecutive known bytes, at most 16 a line: bytes 0 to 19 known give a line
    // for 0 to 15 and one for 16 to 19; an unknown byte ends a run.
    for (int byte = 0; byte < Memory::Bytes;) {
        if (!m.byteKnown(byte)) {
            ++byte;
            continue;
        }
        int end = byte;
        while (end < Memory::Bytes && m.byteKnown(end) && end - byte < 16)
            ++end;
        lines << messages[Msg::ProbeMeasuredBytes].arg(byte).arg(end - 1) + hexBytes(m.bytes.mid(byte, end - byte));
        any = true;
        byte = end;
    }
    // With nothing measured only this message is returned, without the heading.
    if (!any)
        return messages[Msg::ProbeNothingMeasured];

    QStringList formatRows;
    if (knx) {
        const QList<KnxRegion> regions = knxRegions(*knx, m);
        if (!regions.isEmpty())
            lines << QString();
        for (const KnxRegion &r : regions) {
            lines << messages[Msg::ProbeKnxObject].arg(r.row).arg(r.mnemonic).arg(r.span.firstByte()).arg(r.span.lastByte())
                         + hexBytes(r.bytes) + (r.complete ? QString() : messages[Msg::ProbePartly]);
            if (!r.format.isEmpty())
                formatRows << QStringLiteral("%1 (%2)").arg(r.row).arg(r.format);
        }
    }
    QStringList swapRows;
    for (int row : swappedRows(requests, results))
        swapRows << QString::number(row);
    // One blank line separates the swap and format lists from what comes before.
    if (!swapRows.isEmpty() || !formatRows.isEmpty())
        lines << QString();
    if (!swapRows.isEmpty())
        lines << messages[Msg::ProbeSwapRows] + rowList(swapRows);
    if (!formatRows.isEmpty())
        lines << messages[Msg::ProbeFormatRows] + rowList(formatRows);
    return lines.join(u'\n');
}
