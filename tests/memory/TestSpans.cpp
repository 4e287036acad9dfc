/*
 * Checks how a table row becomes a Span of the memory, whose last byte is 1438. knxSpan and
 * modbusSpan read the position, bit and length cells and return a first bit, a bit count and
 * whether the row works in bits. lastByte and fits are derived from those values. overlaps
 * compares spans bit by bit, and the test checks it in both orders.
 */
#include "memory/Spans.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/TableRows.h"

#include <QTest>

using Memory::Span;

// Needed so Span and an optional Span can serve as QTest data columns.
Q_DECLARE_METATYPE(Span)
Q_DECLARE_METATYPE(std::optional<Span>)

class TestSpans : public QObject
{
    Q_OBJECT

private slots:
    void knx_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("bitMode");
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("firstBit");
        QTest::addColumn<int>("bitCount");
        QTest::addColumn<bool>("bitwise");
        QTest::addColumn<int>("lastByte");
        QTest::addColumn<bool>("fits");

        // The first bit is Position × 8, so 10 gives 80. In byte mode Length counts bytes, so 2
        // gives 16 bits, ending in byte (80 + 16 - 1) / 8 = 11.
        QTest::newRow("bytes") << "10" << "No" << "2" << 80 << 16 << false << 11 << true;
        QTest::newRow("bytes, mode in any case") << "10" << "nO" << "1" << 80 << 8 << false << 10 << true;
        // A numeric Bit_Mode starts at that bit and Length counts bits: bits 83-84 stay in byte
        // 10, while from bit 7, bits 87-88 reach byte 11.
        QTest::newRow("bits within a byte") << "10" << "3" << "2" << 83 << 2 << true << 10 << true;
        QTest::newRow("bits across a byte") << "10" << "7" << "2" << 87 << 2 << true << 11 << true;
        QTest::newRow("last byte") << "1438" << "No" << "1" << 11504 << 8 << false << 1438 << true;
        QTest::newRow("one byte past the end") << "1438" << "No" << "2" << 11504 << 16 << false << 1439 << false;
        // 1437 × 8 + 7 = 11503, so two bits end at 11504, in byte 1438; from byte 1438 they end in
        // byte 1439.
        QTest::newRow("bits up to the end") << "1437" << "7" << "2" << 11503 << 2 << true << 1438 << true;
        QTest::newRow("bits past the end") << "1438" << "7" << "2" << 11511 << 2 << true << 1439 << false;
        QTest::newRow("empty length counts 1") << "5" << "No" << "" << 40 << 8 << false << 5 << true;
        QTest::newRow("empty bit mode is bit 0") << "5" << "" << "4" << 40 << 4 << true << 5 << true;
        // A position that is no number counts as 0, so three bytes end at byte 2.
        QTest::newRow("position no number counts 0") << "x" << "No" << "3" << 0 << 24 << false << 2 << true;
        // 257 keeps 1 and counts one byte. 256 keeps 0, an empty span whose lastByte is (40 - 1) /
        // 8 = 4.
        QTest::newRow("length keeps its low 8 bits") << "5" << "No" << "257" << 40 << 8 << false << 5 << true;
        QTest::newRow("length 256 is empty") << "5" << "No" << "256" << 40 << 0 << false << 4 << true;
    }
    void knx()
    {
        QFETCH(QString, position);
        QFETCH(QString, bitMode);
        QFETCH(QString, length);
        QFETCH(int, firstBit);
        QFETCH(int, bitCount);
        QFETCH(bool, bitwise);

        Table knx(Knx::Layout);
        setRow(knx, 3, {{Knx::Position, position}, {Knx::Bit_Mode, bitMode}, {Knx::Length, length}});
        const Span span = Memory::knxSpan(knx, 3);
        QCOMPARE(span, (Span{firstBit, bitCount, bitwise}));
        QTEST(span.lastByte(), "lastByte");
        QTEST(span.fits(), "fits");
    }

    void modbus_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("nPoint");
        QTest::addColumn<std::optional<Span>>("expected");
        QTest::addColumn<int>("lastByte");

        auto span = [](int first, int count, bool bitwise) { return std::optional<Span>(Span{first, count, bitwise}); };
        // Registers take 16 bits each: three from bit 80 take 48 bits and end in byte 15.
        QTest::newRow("holding registers") << false << "Holding Register" << "10" << "" << "3" << span(80, 48, false) << 15;
        QTest::newRow("input registers ignore Bit") << false << "Input Register" << "10" << "5" << "1" << span(80, 16, false) << 11;
        // 125 registers make 2000 bits. From 1189 they end at bit 11511, in byte 1438; from 1190
        // they end in byte 1439.
        QTest::newRow("registers up to the end") << false << "Holding Register" << "1189" << "" << "125" << span(9512, 2000, false) << 1438;
        QTest::newRow("registers past the end") << false << "Holding Register" << "1190" << "" << "125" << span(9520, 2000, false) << 1439;
        // Coils start at Position × 8 + Bit, one bit each: 4 × 8 + 3 = 35, and six coils end in
        // byte 5.
        QTest::newRow("coils from a bit") << false << "Coil Status" << "4" << "3" << "6" << span(35, 6, true) << 5;
        QTest::newRow("inputs, type in any case") << false << "input status" << "4" << "0" << "8" << span(32, 8, true) << 4;
        QTest::newRow("coils, empty Bit is bit 0") << false << "Coil Status" << "4" << "" << "1" << span(32, 1, true) << 4;
        QTest::newRow("2000 coils up to the end") << false << "Coil Status" << "1189" << "0" << "2000" << span(9512, 2000, true) << 1438;
        QTest::newRow("2000 coils past the end") << false << "Coil Status" << "1190" << "0" << "2000" << span(9520, 2000, true) << 1439;
        QTest::newRow("write coils from bit 7") << true << "Coil Status" << "1436" << "7" << "9" << span(11495, 9, true) << 1437;
        // Input Status in the write table counts as registers: 2 × 16 bits from bit 16 end in byte
        // 5.
        QTest::newRow("write table has no input status") << true << "Input Status" << "2" << "0" << "2" << span(16, 32, false) << 5;
        QTest::newRow("unknown type counts as registers") << false << "Holding Registers" << "2" << "" << "1" << span(16, 16, false) << 3;
        // A Position, NPoint or coil Bit that is no number gives no span at all, unlike a KNX row.
        QTest::newRow("position no number") << false << "Holding Register" << "x" << "" << "1" << std::optional<Span>() << 0;
        QTest::newRow("nPoint no number") << true << "Holding Register" << "1" << "" << "" << std::optional<Span>() << 0;
        QTest::newRow("bit no number") << false << "Coil Status" << "1" << "b" << "1" << std::optional<Span>() << 0;
    }
    void modbus()
    {
        QFETCH(bool, write);
        QFETCH(QString, type);
        QFETCH(QString, position);
        QFETCH(QString, bit);
        QFETCH(QString, nPoint);
        QFETCH(std::optional<Span>, expected);

        Table table(write ? Modbus::WriteLayout : Modbus::ReadLayout);
        if (write) {
            using namespace Modbus::Write;
            setRow(table, 7, {{Type, type}, {Position, position}, {Bit, bit}, {NPoint, nPoint}});
        } else {
            using namespace Modbus::Read;
            setRow(table, 7, {{Type, type}, {Position, position}, {Bit, bit}, {NPoint, nPoint}});
        }
        const std::optional<Span> span = Memory::modbusSpan(table, 7);
        QCOMPARE(span, expected);
        if (span) {
            QTEST(span->lastByte(), "lastByte");
            // Every row with a span fits exactly when it ends by byte 1438.
            QCOMPARE(span->fits(), span->lastByte() <= 1438);
        }
    }

    void overlap_data()
    {
        QTest::addColumn<Span>("a");
        QTest::addColumn<Span>("b");
        QTest::addColumn<bool>("overlaps");

        // Bits 80-82 and 83-87 share byte 10 but no bit; bits 80-83 and 83-87 share bit 83.
        QTest::newRow("same byte, other bits") << Span{80, 3, true} << Span{83, 5, true} << false;
        QTest::newRow("one shared bit") << Span{80, 4, true} << Span{83, 5, true} << true;
        // Bytes 10-11 and byte 12 touch without sharing a bit.
        QTest::newRow("bytes touching") << Span{80, 16, false} << Span{96, 8, false} << false;
        QTest::newRow("a bit inside a byte") << Span{80, 8, false} << Span{87, 1, true} << true;
        // An empty span overlaps nothing, even when it lies inside the other span.
        QTest::newRow("empty span overlaps nothing") << Span{80, 0, false} << Span{72, 32, false} << false;
    }
    void overlap()
    {
        QFETCH(Span, a);
        QFETCH(Span, b);
        QTEST(a.overlaps(b), "overlaps");
        QTEST(b.overlaps(a), "overlaps");
    }
};

QTEST_GUILESS_MAIN(TestSpans)
#include "TestSpans.moc"
