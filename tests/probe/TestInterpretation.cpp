/*
 * Tests how pairs of Modbus registers are read as 32-bit values in each of four byte orders, and
 * how registers and bits are turned into text. Each ByteOrder names the order of bytes A B C D,
 * where the first register holds A B and the second C D.
 */
#include "probe/Interpretation.h"

#include <QtTest>

class TestInterpretation : public QObject
{
    Q_OBJECT
private slots:
    void floatOrders_data();
    void floatOrders();
    void integersOfAPair();
    void registersAndBitsAsText();
};

// 22.5 is 41 B4 00 00 as a big-endian float; each row holds it in one order.
void TestInterpretation::floatOrders_data()
{
    QTest::addColumn<quint16>("first");
    QTest::addColumn<quint16>("second");
    QTest::addColumn<QString>("order");
    QTest::newRow("ABCD") << quint16(0x41B4) << quint16(0x0000) << "ABCD";
    QTest::newRow("CDAB") << quint16(0x0000) << quint16(0x41B4) << "CDAB";
    QTest::newRow("BADC") << quint16(0xB441) << quint16(0x0000) << "BADC";
    QTest::newRow("DCBA") << quint16(0x0000) << quint16(0xB441) << "DCBA";
}

void TestInterpretation::floatOrders()
{
    QFETCH(quint16, first);
    QFETCH(quint16, second);
    QFETCH(QString, order);
    // Only the row's own order may give 22.5; every other order of the same registers must not.
    for (ByteOrder o : AllByteOrders) {
        const Reading32 r = reading32(first, second, o);
        if (byteOrderName(o) == order) {
            QCOMPARE(r.floatValue, 22.5f);
            QCOMPARE(r.unsignedValue, 0x41B40000u);
            QCOMPARE(floatText(r.floatValue), QString("22.5"));
        } else {
            QVERIFY2(r.floatValue != 22.5f, qPrintable(byteOrderName(o)));
        }
    }
    // The wrong word order of the same bytes is the tiny number users see first.
    if (order == "ABCD")
        QCOMPARE(floatText(reading32(first, second, ByteOrder::CDAB).floatValue), QString("2.356984e-41"));
}

void TestInterpretation::integersOfAPair()
{
    // Bytes 12 34 56 78 in each order.
    QCOMPARE(combine(0x1234, 0x5678, ByteOrder::ABCD), 0x12345678u);
    QCOMPARE(combine(0x1234, 0x5678, ByteOrder::CDAB), 0x56781234u);
    // BADC swaps the bytes within each register but keeps the register order: 34 12 then 78 56.
    QCOMPARE(combine(0x1234, 0x5678, ByteOrder::BADC), 0x34127856u);
    QCOMPARE(combine(0x1234, 0x5678, ByteOrder::DCBA), 0x78563412u);
    const Reading32 r = reading32(0xFFFF, 0xFFFE, ByteOrder::ABCD);
    QCOMPARE(r.unsignedValue, 0xFFFFFFFEu);
    // FFFF FFFE read as a signed 32-bit value is -2.
    QCOMPARE(r.signedValue, -2);
}

void TestInterpretation::registersAndBitsAsText()
{
    QCOMPARE(rawText({0x41B4, 0x0000, 0x000A}, false), QString("41B4 0000 000A"));
    QCOMPARE(rawText({1, 0, 1}, true), QString("1 0 1"));
    // Registers 100 and 101 each get a line of address, hex, unsigned and signed 16-bit values;
    // the pair then gets one line per order with unsigned, signed and float.
    const QString details = registerDetails({0xFFFF, 0x8000}, 100);
    QVERIFY2(details.contains("  100  FFFF   65535       -1\n"), qPrintable(details));
    QVERIFY2(details.contains("  101  8000   32768   -32768\n"), qPrintable(details));
    // ABCD reads FFFF8000: 4294934528 unsigned, -32768 signed, and all exponent bits set make the
    // float nan.
    QVERIFY2(details.contains("  ABCD  4294934528       -32768  nan\n"), qPrintable(details));
    // CDAB puts 8000 first: 0x8000FFFF is 2147549183 unsigned and 2147549183 - 4294967296 =
    // -2147418113 signed.
    QVERIFY2(details.contains("  CDAB  2147549183  -2147418113  -9.183409e-41\n"), qPrintable(details));
}

QTEST_GUILESS_MAIN(TestInterpretation)
#include "TestInterpretation.moc"
