/*
 * Table-driven Qt tests for the text-to-value helpers. Each `_data` slot adds named rows of input
 * text and expected result, and QtTest runs the slot of the same name once per row, fetching the
 * columns by name. The rows fix the accepted keywords in any letter case, numbers passed through,
 * and the value returned for unknown, padded, oversized or malformed text.
 */
#include "tables/TextConversions.h"

#include <QtTest>

class TestTextConversions : public QObject
{
    Q_OBJECT
private slots:
    void apciValue_data();
    void apciValue();
    void priorityValue_data();
    void priorityValue();
    void formatFlags_data();
    void formatFlags();
    void textToFloat_data();
    void textToFloat();
};

void TestTextConversions::apciValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("write lower case") << "write" << 128;
    QTest::newRow("Read") << "Read" << 0;
    QTest::newRow("number") << "500" << 500;
    QTest::newRow("letters") << "abc" << 0;
    // A trailing blank makes the keyword unknown, because the text is not trimmed, so the result
    // is 0, as for "abc".
    QTest::newRow("blank after keyword") << "Write " << 0;
    // 4294967297 lies beyond the 32-bit range, and the expected result is 0, not a wrapped value.
    QTest::newRow("too big") << "4294967297" << 0;
}

void TestTextConversions::apciValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(APCI_Value(text), value);
}

void TestTextConversions::priorityValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("System") << "System" << 0;
    QTest::newRow("normal") << "normal" << 1;
    QTest::newRow("URGENT") << "URGENT" << 2;
    QTest::newRow("Low") << "Low" << 3;
    // Empty text and the untrimmed " Low" both give 1, the same value as "normal".
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("not stripped") << " Low" << 1;
}

void TestTextConversions::priorityValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(Priority_Value(text), value);
}

void TestTextConversions::formatFlags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("None") << "None" << 0x0000;
    QTest::newRow("Swap16") << "Swap16" << 0x1000;
    QTest::newRow("Swap32") << "Swap32" << 0x2000;
    QTest::newRow("swap all lower case") << "swap all" << 0x3000;
    QTest::newRow("Int to Float") << "Int to Float" << 0x4000;
    QTest::newRow("Float to Int") << "Float to Int" << 0x5000;
    QTest::newRow("Float16 to Float32") << "Float16 to Float32" << 0x6000;
    QTest::newRow("Float16 to Int") << "Float16 to Int" << 0x7000;
    // An unknown format name gives 0x0000, the same as "None".
    QTest::newRow("unknown") << "Swap64" << 0x0000;
}

void TestTextConversions::formatFlags()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(Format_Flags(text), value);
}

void TestTextConversions::textToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<float>("value");
    // Comma and point are both accepted as the decimal separator.
    QTest::newRow("comma") << "1,5" << true << 1.5f;
    QTest::newRow("point") << "1.5" << true << 1.5f;
    QTest::newRow("0,5 with comma") << "0,5" << true << 0.5f;
    QTest::newRow("negative") << "-2.25" << true << -2.25f;
    QTest::newRow("integer") << "3" << true << 3.0f;
    // The expected value is the float 0.1f, so the result is compared after rounding to single
    // precision.
    QTest::newRow("rounded to single") << "0.1" << true << 0.1f;
    // Mixing a thousands separator with a decimal separator is rejected in either order. Every
    // rejected row expects the value 1.0f alongside ok false.
    QTest::newRow("thousands and decimal") << "1.234,5" << false << 1.0f;
    QTest::newRow("thousands and decimal, comma") << "1,234.5" << false << 1.0f;
    QTest::newRow("letters") << "abc" << false << 1.0f;
    QTest::newRow("empty") << "" << false << 1.0f;
    // A value beyond float range and the text "inf" are rejected rather than returned as infinity.
    QTest::newRow("beyond single precision") << "1e40" << false << 1.0f;
    QTest::newRow("infinity") << "inf" << false << 1.0f;
}

void TestTextConversions::textToFloat()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(float, value);
    const FloatResult r = Text_To_Float(text);
    QCOMPARE(r.ok, ok);
    // The value is compared even when ok is false, so 1.0f as the failure value is part of what is
    // tested.
    QCOMPARE(r.value, value);
}

QTEST_GUILESS_MAIN(TestTextConversions)
#include "TestTextConversions.moc"
