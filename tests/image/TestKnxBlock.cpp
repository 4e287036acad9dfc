/*
 * Checks how the compiler turns rows of the KNX_in_Write section into 24-byte records in the KNX
 * table at 0x8000, and how it counts them in the general block. Each case builds rows from knxRow
 * with With and without, writes them, compiles, and reads back a record or a counter.
 * individualAddressCode and factorValue are also called directly and compared with the compiled
 * bytes. The cases cover which rows are kept, each field's parsing and fallback, address packing,
 * the attributes whose absence stops the run, attribute order, and the 1024-record limit.
 */
#include "ImageFixtures.h"

#include "image/KnxBlock.h"
#include "platform/GatewrightError.h"

#include <QtTest>
#include <cstring>

namespace {

// Each record is 24 bytes, with multi-byte fields little-endian: poll time at 0, time-out at 4,
// priority at 8, length at 9, options at 10, APCI at 12, source at 14, destination at 16, position
// at 18, factor at 20.
constexpr int Knx = 0x8000; // image offset of the KNX table block
// The write and read record counts sit in the general block at 0x1C8 and 0x1C4.
constexpr int WriteCount = 0xE000 + 0x1C8;
constexpr int ReadCount = 0xE000 + 0x1C4;

QByteArray record(const QByteArray &image, int index)
{
    return image.mid(Knx + 24 * index, 24);
}

QByteArray floatBytes(float f)
{
    QByteArray b(4, '\0');
    // Gives the float's in-memory bytes, so factorValue's result can be compared with the four
    // bytes at record offset 20.
    std::memcpy(b.data(), &f, 4);
    return b;
}

} // namespace

class TestKnxBlock : public QObject
{
    Q_OBJECT
private slots:
    void wholeRecord();
    void rowSelection();
    void field_data();
    void field();
    void individualAddress_data();
    void individualAddress();
    void groupAddress_data();
    void groupAddress();
    void factor_data();
    void factor();
    void stopRules_data();
    void stopRules();
    void attributeOrder();
    void fullTable();
    void overfullTableStops();
};

void TestKnxBlock::wholeRecord()
{
    TestConfiguration c;
    Attributes row = knxRow();
    row = With(row, "Destination_Address", "1/2/3");
    row = With(row, "APCI", "Read");
    row = With(row, "Priority", "Urgent");
    row = With(row, "Format", "Swap16");
    row = With(row, "MultiplicationFactor", "0.5");
    row = With(row, "Extended", "Y");
    row = With(row, "ReTest", "y");
    row = With(row, "On_Command", "Y");
    row = With(row, "On_Change", "Y");
    row = With(row, "On_Timer", "Y");
    row = With(row, "Poll_Time", "500");
    row = With(row, "Position", "10");
    row = With(row, "Bit_Mode", "3");
    row = With(row, "Length", "5");
    row = With(row, "TimeOut", "2000");
    writeKnxFile(c.knx(), {row});
    const QByteArray image = c.compile();
    // poll 500, time-out 2000, priority 2, length 5, options 0x107B, apci 0,
    // 1.1.1, 1/2/3, position 10*8+3, factor 0.5
    QCOMPARE(record(image, 0), hexBytes("F4 01 00 00 D0 07 00 00 02 05 7B 10 00 00 01 11 03 0A 53 00 00 00 00 3F"));
    QCOMPARE(image.mid(WriteCount, 4), hexBytes("01 00 00 00"));
    // Rows of KNX_in_Write never raise the read count.
    QCOMPARE(image.mid(ReadCount, 4), hexBytes("00 00 00 00"));
}

void TestKnxBlock::rowSelection()
{
    TestConfiguration c;
    // Gives each row a distinct position, so each kept record can be told apart.
    const auto at = [](int position) { return With(knxRow(), "Position", QString::number(position)); };
    // Kept: " y ", the row without Enable, and "Y". Dropped: "N" and empty text. The kept rows
    // pack from record 0 with no gaps.
    writeKnxFile(c.knx(), {With(at(1), "Enable", "N"), With(at(2), "Enable", " y "),
                             without(at(3), "Enable"), With(at(4), "Enable", ""), With(at(5), "Enable", "Y")});
    const QByteArray image = c.compile();
    QCOMPARE(image.mid(WriteCount, 4), hexBytes("03 00 00 00"));
    QCOMPARE(record(image, 0).mid(18, 2), hexBytes("02 00"));
    QCOMPARE(record(image, 1).mid(18, 2), hexBytes("03 00"));
    QCOMPARE(record(image, 2).mid(18, 2), hexBytes("05 00"));
    // Record 3 gets no row and keeps factor 1.0.
    QCOMPARE(record(image, 3).mid(20, 4), hexBytes("00 00 80 3F")); // still reset
}

void TestKnxBlock::field_data()
{
    QTest::addColumn<Attributes>("row");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    const Attributes r = knxRow();
    // options: knxRow's group destination sets 0x0020
    QTest::newRow("position byte mode") << With(r, "Position", "10") << 10 << hexBytes("20 00 80 00 01 11 01 09 0A 00");
    // Bit mode stores position*8 + bit: 10*8 + 3 = 83 = 0x53.
    QTest::newRow("position bit mode") << With(With(r, "Position", "10"), "Bit_Mode", "3") << 18 << hexBytes("53 00");
    // Bit mode adds 0x40 to the options: 0x20 + 0x40 = 0x60.
    QTest::newRow("bit mode flag") << With(r, "Bit_Mode", "3") << 10 << hexBytes("60 00");
    QTest::newRow("byte mode any case") << With(r, "Bit_Mode", "no") << 10 << hexBytes("20 00");
    // Any Bit_Mode text other than no (in any case) selects bit mode with bit 0, so position 2
    // gives 2*8 = 16 = 0x10.
    QTest::newRow("bit mode text") << With(With(r, "Position", "2"), "Bit_Mode", "x") << 18 << hexBytes("10 00");
    // A position of any size wraps to its low 16 bits (no overflow).
    QTest::newRow("bit position beyond 16 bits") << With(With(r, "Position", "2147483647"), "Bit_Mode", "3") << 18
                                                 << hexBytes("FB FF");
    // 2147483647*8 keeps 0xFFF8 in 16 bits; adding bit 2147483647 (0xFFFF) gives 0x1FFF7, kept as
    // 0xFFF7.
    QTest::newRow("bit position and bit at the limit")
        << With(With(r, "Position", "2147483647"), "Bit_Mode", "2147483647") << 18 << hexBytes("F7 FF");
    QTest::newRow("lowest bit position") << With(With(r, "Position", "-2147483648"), "Bit_Mode", "-2147483648") << 18
                                         << hexBytes("00 00");
    QTest::newRow("position not a number") << With(r, "Position", "abc") << 18 << hexBytes("00 00");
    // Poll time is written only when On_Timer is exactly Y or y. An unreadable Poll_Time then
    // gives 1000 and a missing one gives 0.
    QTest::newRow("timer off") << With(With(r, "On_Timer", "N"), "Poll_Time", "500") << 0 << hexBytes("00 00 00 00");
    QTest::newRow("timer poll default") << With(With(r, "On_Timer", "Y"), "Poll_Time", "abc") << 0 << hexBytes("E8 03 00 00");
    QTest::newRow("timer poll missing") << without(With(r, "On_Timer", "Y"), "Poll_Time") << 0 << hexBytes("00 00 00 00");
    QTest::newRow("timer missing") << without(With(r, "Poll_Time", "500"), "On_Timer") << 0 << hexBytes("00 00 00 00");
    QTest::newRow("timer lower case") << With(With(r, "On_Timer", "y"), "Poll_Time", "500") << 0 << hexBytes("F4 01 00 00");
    QTest::newRow("timer blank") << With(With(r, "On_Timer", " Y"), "Poll_Time", "500") << 0 << hexBytes("00 00 00 00");
    // The format goes to the options' high byte: Swap32 is 0x20 and Float16 to Int is 0x70, while
    // unknown or missing text leaves 0.
    QTest::newRow("swap32") << With(r, "Format", "Swap32") << 10 << hexBytes("20 20");
    QTest::newRow("float16 to int") << With(r, "Format", "Float16 to Int") << 10 << hexBytes("20 70");
    QTest::newRow("format unknown") << With(r, "Format", "Swap 64") << 10 << hexBytes("20 00");
    QTest::newRow("format missing") << without(r, "Format") << 10 << hexBytes("20 00");
    QTest::newRow("on command missing") << without(r, "On_Command") << 10 << hexBytes("20 00");
    // On_Change Y sets option bit 0x01.
    QTest::newRow("on change") << With(r, "On_Change", "y") << 10 << hexBytes("21 00");
    // An individual destination clears the group flag and is packed as 0x1101, like a source
    // address.
    QTest::newRow("individual destination") << With(r, "Destination_Address", "1.1.1") << 10 << hexBytes("00 00 80 00 01 11 01 11");
    // APCI Write gives 0x80, Read gives 0, a number is stored as given, and other words give 0.
    QTest::newRow("apci write") << With(r, "APCI", "Write") << 12 << hexBytes("80 00");
    QTest::newRow("apci read") << With(r, "APCI", "Read") << 12 << hexBytes("00 00");
    QTest::newRow("apci number") << With(r, "APCI", "64") << 12 << hexBytes("40 00");
    QTest::newRow("apci word") << With(r, "APCI", "send") << 12 << hexBytes("00 00");
    // Priority System gives 0, empty text 1, and LOW in any case 3; wholeRecord shows Urgent as 2.
    QTest::newRow("priority system") << With(r, "Priority", "System") << 8 << hexBytes("00");
    QTest::newRow("priority empty") << With(r, "Priority", "") << 8 << hexBytes("01");
    QTest::newRow("priority low") << With(r, "Priority", "LOW") << 8 << hexBytes("03");
    QTest::newRow("length empty") << With(r, "Length", "") << 9 << hexBytes("01");
    // Length keeps its low byte: 300 & 0xFF = 0x2C; empty text gives 1.
    QTest::newRow("length truncated") << With(r, "Length", "300") << 9 << hexBytes("2C");
    QTest::newRow("time-out missing") << without(r, "TimeOut") << 4 << hexBytes("00 00 00 00");
    // Only plain integers are read: 1e3 gives 0, while 100000000 = 0x05F5E100.
    QTest::newRow("time-out not a number") << With(r, "TimeOut", "1e3") << 4 << hexBytes("00 00 00 00");
    QTest::newRow("time-out") << With(r, "TimeOut", "100000000") << 4 << hexBytes("00 E1 F5 05");
    QTest::newRow("factor missing") << without(r, "MultiplicationFactor") << 20 << hexBytes("00 00 80 3F");
    // Texts beyond ASCII and escaped characters are read as the characters they are.
    QTest::newRow("apci not a keyword") << With(r, "APCI", "Wr\u00EFte") << 12 << hexBytes("00 00");
    QTest::newRow("factor beyond ascii") << With(r, "MultiplicationFactor", "\u00BD") << 20 << hexBytes("00 00 80 3F");
    QTest::newRow("mnemonic beyond ascii") << With(r, "Mnemonic", "K\u00FCche <1> & \"2\"") << 12 << hexBytes("80 00");
    QTest::newRow("format beyond ascii") << With(r, "Format", "Sw\u00E4p16") << 10 << hexBytes("20 00");
    QTest::newRow("bit mode beyond ascii") << With(With(r, "Position", "1"), "Bit_Mode", "N\u00D6") << 18 << hexBytes("08 00");
}

void TestKnxBlock::field()
{
    QFETCH(Attributes, row);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    TestConfiguration c;
    writeKnxFile(c.knx(), {row});
    QCOMPARE(record(c.compile(), 0).mid(offset, bytes.size()), bytes);
}

void TestKnxBlock::individualAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Packs area<<12 + line<<8 + device: 1.1.1 is 0x1101, stored as 01 11.
    QTest::newRow("1.1.1") << "1.1.1" << hexBytes("01 11");
    QTest::newRow("15.15.255") << "15.15.255" << hexBytes("FF FF");
    // Two parts give area<<12 + device: 1<<12 + 5 = 0x1005.
    QTest::newRow("two parts") << "1.5" << hexBytes("05 10");
    QTest::newRow("plain") << "4353" << hexBytes("01 11");
    // Parts are masked to 4, 4 and 8 bits: 17 becomes 1, 18 becomes 2 and 256 becomes 0, giving
    // 0x1200.
    QTest::newRow("masked") << "17.18.256" << hexBytes("00 12");
    QTest::newRow("blanks") << " 1 . 2 . 3 " << hexBytes("03 12");
    QTest::newRow("letters") << "a.b.c" << hexBytes("00 00");
    // A plain number keeps its low 16 bits, so 65537 gives 1.
    QTest::newRow("plain truncated") << "65537" << hexBytes("01 00");
}

void TestKnxBlock::individualAddress()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const QByteArray utf8 = text.toUtf8();
    const std::uint16_t code = individualAddressCode(QUtf8StringView(utf8));
    // Builds the little-endian byte pair by hand, to compare with the compiled record.
    QCOMPARE(QByteArray().append(char(code & 0xFF)).append(char(code >> 8)), bytes);
    // The same through a compiled row's source address.
    TestConfiguration c;
    writeKnxFile(c.knx(), {With(knxRow(), "Source_Address", text)});
    QCOMPARE(record(c.compile(), 0).mid(14, 2), bytes);
}

void TestKnxBlock::groupAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("destination");
    QTest::addColumn<QByteArray>("options");
    // Three levels pack a<<11 + b<<8 + c, so 1/2/3 = 0x800 + 0x200 + 3 = 0x0A03. Two levels pack
    // a<<11 + b, so 1/500 = 0x800 + 0x1F4 = 0x09F4.
    QTest::newRow("three levels") << "1/2/3" << hexBytes("03 0A") << hexBytes("20 00");
    QTest::newRow("two levels") << "1/500" << hexBytes("F4 09") << hexBytes("20 00");
    QTest::newRow("highest") << "31/7/255" << hexBytes("FF FF") << hexBytes("20 00");
    QTest::newRow("plain") << "2563" << hexBytes("03 0A") << hexBytes("20 00");
    // Levels are masked to 5, 3 and 8 bits: 33 becomes 1, 9 becomes 1 and 256 becomes 0, giving
    // 0x0900.
    QTest::newRow("masked") << "33/9/256" << hexBytes("00 09") << hexBytes("20 00");
    QTest::newRow("four levels") << "1/2/3/4" << hexBytes("00 0A") << hexBytes("20 00");
    // A dotted address is packed as individual and leaves the group flag clear.
    QTest::newRow("individual") << "1.1.1" << hexBytes("01 11") << hexBytes("00 00");
}

void TestKnxBlock::groupAddress()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, destination);
    QFETCH(QByteArray, options);
    TestConfiguration c;
    writeKnxFile(c.knx(), {With(knxRow(), "Destination_Address", text)});
    const QByteArray r = record(c.compile(), 0);
    QCOMPARE(r.mid(16, 2), destination);
    QCOMPARE(r.mid(10, 2), options);
}

void TestKnxBlock::factor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Either a comma or a point acts as the decimal separator; text holding both, or two points,
    // falls back to 1.0.
    QTest::newRow("comma") << "0,5" << hexBytes("00 00 00 3F");
    QTest::newRow("point") << "0.5" << hexBytes("00 00 00 3F");
    QTest::newRow("empty") << "" << hexBytes("00 00 80 3F");
    QTest::newRow("blanks") << "  " << hexBytes("00 00 80 3F");
    QTest::newRow("grouping") << "1.000,5" << hexBytes("00 00 80 3F");
    QTest::newRow("two points") << "1.2.3" << hexBytes("00 00 80 3F");
    QTest::newRow("letters") << "abc" << hexBytes("00 00 80 3F");
    // Surrounding blanks are trimmed, so the result is -2.5, 0xC0200000.
    QTest::newRow("trimmed") << " -2,5 " << hexBytes("00 00 20 C0");
    QTest::newRow("exponent") << "1,5e2" << hexBytes("00 00 16 43");  // 150
    // 0.1 has no exact single-precision form and rounds to 0x3DCCCCCD.
    QTest::newRow("rounded to single") << "0.1" << hexBytes("CD CC CC 3D");
    QTest::newRow("zero") << "0" << hexBytes("00 00 00 00");
    // 1e39 exceeds the single-precision range and gives 1.0, as unreadable text does.
    QTest::newRow("beyond single") << "1e39" << hexBytes("00 00 80 3F");
}

void TestKnxBlock::factor()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(floatBytes(factorValue(text)), bytes);
    TestConfiguration c;
    writeKnxFile(c.knx(), {With(knxRow(), "MultiplicationFactor", text)});
    QCOMPARE(record(c.compile(), 0).mid(20, 4), bytes);
}

void TestKnxBlock::stopRules_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<bool>("stops");
    // If an enabled row lacks any of these attributes, the run stops.
    for (const char *name : {"APCI", "Priority", "Extended", "Destination_Address", "ReTest", "Source_Address",
                             "On_Change", "Position", "Bit_Mode", "Length"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // These may be absent; their fields fall back to defaults instead.
    for (const char *name : {"Enable", "On_Command", "On_Timer", "Poll_Time", "Format", "MultiplicationFactor",
                             "TimeOut", "Mnemonic"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestKnxBlock::stopRules()
{
    QFETCH(QString, attribute);
    QFETCH(bool, stops);
    TestConfiguration c;
    // The faulty row is the third element; a disabled faulty row stops nothing.
    writeKnxFile(c.knx(), {knxRow(), without(With(knxRow(), "Enable", "N"), "APCI"),
                             without(With(knxRow(), "On_Timer", "Y"), attribute)});
    try {
        c.compile();
        QVERIFY2(!stops, "the run did not stop");
    } catch (const GatewrightError &e) {
        QVERIFY2(stops, qPrintable(e.text()));
        QVERIFY2(e.text().contains(c.knx()), qPrintable(e.text()));
        // Rows are counted from 1 among all rows, disabled ones included.
        QVERIFY2(e.text().contains(QStringLiteral("row 3 of KNX_in_Write")), qPrintable(e.text()));
        QVERIFY2(e.text().contains(QStringLiteral("attribute ") + attribute + QStringLiteral(" is missing")),
                 qPrintable(e.text()));
    }
}

void TestKnxBlock::attributeOrder()
{
    // A hand-edited file may hold the attributes in any order.
    Attributes row = With(With(knxRow(), "Bit_Mode", "2"), "On_Timer", "Y");
    row = With(With(row, "Poll_Time", "300"), "MultiplicationFactor", "2");
    Attributes reversed = row;
    std::reverse(reversed.begin(), reversed.end());
    TestConfiguration c;
    writeKnxFile(c.knx(), {row, reversed});
    const QByteArray image = c.compile();
    // Poll 300 = 0x012C, and factor 2.0 = 0x40000000.
    QCOMPARE(record(image, 0), hexBytes("2C 01 00 00 00 00 00 00 03 02 60 00 80 00 01 11 01 09 02 00 00 00 00 40"));
    // The reversed row gives identical bytes, so attributes are looked up by name, not by
    // position.
    QCOMPARE(record(image, 1), record(image, 0));
}

void TestKnxBlock::fullTable()
{
    TestConfiguration c;
    QList<Attributes> rows;
    for (int i = 0; i < 1024; ++i)
        rows.append(With(knxRow(), "Position", QString::number(i)));
    rows.append(With(knxRow(), "Enable", "N")); // disabled rows beyond the limit take nothing
    writeKnxFile(c.knx(), rows);
    const QByteArray image = c.compile();
    // The write count is 1024 = 0x400.
    QCOMPARE(image.mid(WriteCount, 4), hexBytes("00 04 00 00"));
    // The last record holds position 1023 = 0x3FF.
    QCOMPARE(record(image, 1023).mid(18, 2), hexBytes("FF 03"));
}

void TestKnxBlock::overfullTableStops()
{
    TestConfiguration c;
    // 1025 enabled rows, one more than the table holds.
    writeKnxFile(c.knx(), QList<Attributes>(1025, knxRow()));
    try {
        c.compile();
        QFAIL("the run did not stop");
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains(c.knx()), qPrintable(e.text()));
        QVERIFY2(e.text().contains(QStringLiteral("at most 1024")), qPrintable(e.text()));
    }
    // The stopped run leaves no image behind.
    QCOMPARE(c.compiler->image().size(), 0);
}

QTEST_GUILESS_MAIN(TestKnxBlock)
#include "TestKnxBlock.moc"
