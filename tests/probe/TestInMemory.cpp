/*
 * Tests how answered Modbus read results are laid into a model of the device's byte memory, which
 * regions of it KNX rows cover, and the report text built from both. measuredInMemory places each
 * request's data at its byte position, registers as two bytes each as received and bits starting
 * from the given bit of the position byte, and marks every bit it sets as known. knxRegions then
 * picks enabled KNX rows whose bytes were at least partly measured, and inMemoryReport prints runs
 * of known bytes, the KNX slices and the rows whose Swap or Format the device applies.
 */
#include "probe/InMemory.h"

#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"
#include "tables/Table.h"

#include <QtTest>

namespace {

ProbeRequest request(int row, int functionCode, int position, int bit, int count, bool swap = false)
{
    ProbeRequest r;
    r.row = row;
    r.functionCode = std::uint8_t(functionCode);
    r.position = position;
    r.bit = bit;
    r.count = std::uint16_t(count);
    r.swap = swap;
    return r;
}

ProbeResult answered(const QList<std::uint16_t> &data)
{
    ProbeResult r;
    r.outcome = ProbeOutcome::Ok;
    r.data = data;
    return r;
}

void setKnxRow(Table &knx, int row, const QString &position, const QString &bitMode, const QString &length,
               const QString &format)
{
    knx.setCell(row, Knx::Enable, "Y");
    knx.setCell(row, Knx::Source_Address, "1.1.1");
    knx.setCell(row, Knx::Position, position);
    knx.setCell(row, Knx::Bit_Mode, bitMode);
    knx.setCell(row, Knx::Length, length);
    knx.setCell(row, Knx::Format, format);
    knx.setCell(row, Knx::Mnemonic, "object " + QString::number(row));
}

} // namespace

class TestInMemory : public QObject
{
    Q_OBJECT
private slots:
    void bytesAsReceivedAtTheirPosition();
    void knxRegionsAndTheRowsTheDeviceConverts();
    void report();
};

void TestInMemory::bytesAsReceivedAtTheirPosition()
{
    ProbeResult failed;
    failed.outcome = ProbeOutcome::TimeOut;
    const QList<ProbeRequest> requests{
        request(1, 3, 0, 0, 2, true),         // two holding registers at 0..3
        request(2, 1, 4, 2, 3),               // three coils from bit 2 of byte 4
        request(3, 4, 8, 0, 1),               // no answer: byte 8 stays unknown
        request(4, 4, 2, 0, 1),               // a later row over an earlier one
        request(5, 2, 1438, 6, 2),            // the last bits of the memory
    };
    const QList<ProbeResult> results{answered({0x41B4, 0x0000}), answered({1, 0, 1}), failed, answered({0xBEEF}),
                                     answered({1, 1})};
    const MeasuredMemory m = measuredInMemory(requests, results);
    // The highest bits set lie in byte 1438, so the memory spans 1439 bytes, indices 0 to 1438.
    QCOMPARE(m.bytes.size(), 1439);
    // Row 1 puts 41 B4 00 00 at bytes 0..3 with Swap not applied, and row 4 then writes BE EF over
    // bytes 2..3; coils 1,0,1 at bits 2..4 of byte 4 give 4 + 16 = 0x14; byte 5 reads 00 though
    // nothing measured it.
    QCOMPARE(m.bytes.left(6).toHex(' '), QByteArray("41 b4 be ef 14 00"));
    // Bits 6 and 7 of byte 1438 set give 0x40 + 0x80 = 0xC0.
    QCOMPARE(quint8(m.bytes[1438]), quint8(0xC0));
    QVERIFY(m.byteKnown(0) && m.byteKnown(3) && m.byteKnown(4) && m.byteKnown(1438));
    // Byte 5 lies past the coils, and byte 8 belongs to the request that timed out.
    QVERIFY(!m.byteKnown(5) && !m.byteKnown(8));
    // Only bits 2 to 4 of byte 4 are known; bits 1 and 5 stay unknown.
    QVERIFY(m.known.testBit(4 * 8 + 2) && m.known.testBit(4 * 8 + 4));
    QVERIFY(!m.known.testBit(4 * 8 + 1) && !m.known.testBit(4 * 8 + 5));
    // Only row 1 has Swap set, and it was answered.
    QCOMPARE(swappedRows(requests, results), QList<int>{1});
}

void TestInMemory::knxRegionsAndTheRowsTheDeviceConverts()
{
    // Row 1 fills bytes 10..13 with 12 34 56 78; row 2 sets bits 3 and 4 of byte 20, giving 8 + 16
    // = 0x18.
    const QList<ProbeRequest> requests{request(1, 3, 10, 0, 2), request(2, 1, 20, 3, 2)};
    const QList<ProbeResult> results{answered({0x1234, 0x5678}), answered({1, 1})};
    const MeasuredMemory m = measuredInMemory(requests, results);
    Table knx(Knx::Layout);
    setKnxRow(knx, 1, "10", "No", "4", "Swap32");     // all four bytes measured, converted
    // Bytes 12..15 of which only 12..13 were measured: the region shows 56 78 then zeros and is
    // incomplete.
    setKnxRow(knx, 2, "12", "No", "4", "None");       // half of it measured
    setKnxRow(knx, 3, "20", "3", "1", "None");        // the first coil, bit mode
    setKnxRow(knx, 4, "100", "No", "2", "None");      // nothing measured: not listed
    setKnxRow(knx, 5, "10", "No", "2", "Int To Float");
    knx.setCell(5, Knx::Enable, "N");                // disabled: not listed
    const QList<KnxRegion> regions = knxRegions(knx, m);
    QCOMPARE(regions.size(), 3);
    QCOMPARE(regions[0].row, 1);
    QCOMPARE(regions[0].bytes.toHex(' '), QByteArray("12 34 56 78"));
    QVERIFY(regions[0].complete);
    QCOMPARE(regions[0].format, QString("Swap32"));
    QCOMPARE(regions[0].mnemonic, QString("object 1"));
    QCOMPARE(regions[1].row, 2);
    QCOMPARE(regions[1].bytes.toHex(' '), QByteArray("56 78 00 00"));
    QVERIFY(!regions[1].complete);
    // A Format of None comes out as an empty format.
    QVERIFY(regions[1].format.isEmpty());
    QCOMPARE(regions[2].row, 3);
    // Bit mode on byte 20 still shows the whole measured byte, 0x18.
    QCOMPARE(regions[2].bytes.toHex(' '), QByteArray("18"));
    QVERIFY(regions[2].complete);
}

void TestInMemory::report()
{
    // A default MessageTable supplies the built-in English texts the report uses.
    const MessageTable messages;
    // Registers at 10..29, then coils in byte 30 (one run), then byte 40 apart.
    const QList<ProbeRequest> requests{request(1, 3, 10, 0, 10, true), request(2, 1, 30, 0, 3),
                                       request(3, 4, 40, 0, 1)};
    const QList<ProbeResult> results{answered({0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C, 0x0D0E, 0x0F10,
                                              0x1112, 0x1314}),
                                     answered({1, 1, 0}), answered({0xCAFE})};
    Table knx(Knx::Layout);
    setKnxRow(knx, 1, "12", "No", "2", "Swap16");
    setKnxRow(knx, 2, "30", "0", "3", "None");
    const QString text = inMemoryReport(requests, results, &knx, messages);
    const QStringList lines = text.split(u'\n');
    // Bytes 10..29 from row 1 and byte 30 from coils 1,1,0 (0x03) form one run printed 16 per
    // line, so 10-25 then 26-30; byte 40 starts a new run because 31..39 are unknown.
    QCOMPARE(lines.mid(1), (QStringList{
        "",
        "Bytes 10-25: 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10",
        "Bytes 26-30: 11 12 13 14 03",
        "Bytes 40-41: CA FE",
        "",
        "KNX row 1 object 1, bytes 12-13: 03 04",
        "KNX row 2 object 2, bytes 30-30: 03",
        "",
        "Read rows whose Swap the device will apply: 1",
        "KNX rows whose Format the device will apply: 1 (Swap16)",
    }));
    // The first line is a heading saying the bytes are shown as received.
    QVERIFY(lines[0].contains("as received"));
    // With only default results no request counts as answered, and the report is a single
    // sentence.
    QCOMPARE(inMemoryReport(requests, {ProbeResult{}, ProbeResult{}, ProbeResult{}}, &knx, messages),
             QString("No read request answered: nothing measured."));
}

QTEST_GUILESS_MAIN(TestInMemory)
#include "TestInMemory.moc"
