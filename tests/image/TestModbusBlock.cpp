/*
 * Checks how Modbus read and write rows become 32-byte records of a compiled image, and when
 * compiling stops with a GatewrightError. Each test writes rows into the configuration's Modbus
 * file with writeModbusFile, compiles, and then either slices the image with record or reads the
 * four-byte little-endian count at RecordCount. The data-driven slots pair a _data table with a
 * slot that builds a row by overriding or dropping attributes of the stock Modbus_Read_Row or
 * Modbus_Write_Row. Stops are judged by the message text, which must name the file, the row and
 * the attribute.
 */
#include "ImageFixtures.h"

#include "image/ModbusBlock.h"
#include "platform/GatewrightError.h"

#include <QtTest>

namespace {

// Byte offset at which the tests read the count of records written, stored as four little-endian
// bytes, so a count of 2 reads as 02 00 00 00.
constexpr int RecordCount = 0xE000 + 0x048;

// Records are 32 bytes laid end to end from offset 0, so record 1 spans bytes 32 to 63.
QByteArray record(const QByteArray &image, int index)
{
    return image.mid(32 * index, 32);
}

enum Section { Read, Write };

// The image of one row of the given section.
QByteArray compileOne(TestConfiguration &c, Section section, const Attributes &row)
{
    // The other section is left empty, so the row under test always compiles into the first
    // record.
    if (section == Read)
        writeModbusFile(c.modbus(), {row}, {});
    else
        writeModbusFile(c.modbus(), {}, {row});
    return record(c.compile(), 0);
}

Attributes rowOf(Section section)
{
    return section == Read ? Modbus_Read_Row() : Modbus_Write_Row();
}

} // namespace

// Test slots run by QTEST_GUILESS_MAIN; each _data slot fills the table that its partner slot
// reads with QFETCH.
class TestModbusBlock : public QObject
{
    Q_OBJECT
private slots:
    void examples();
    void functionCode_data();
    void functionCode();
    void field_data();
    void field();
    void slaveAddress_data();
    void slaveAddress();
    void stopRules_data();
    void stopRules();
    void readsBeforeWrites();
    void overfullTableStops();
};

// Pins both stock records byte for byte; the field tests below each move one of these values, e.g.
// the F6 01 at bytes 14-15 is port 502 and the 03 00 00 00 at byte 24 is a max error of 3.
void TestModbusBlock::examples()
{
    TestConfiguration c;
    writeModbusFile(c.modbus(), {Modbus_Read_Row()}, {Modbus_Write_Row()});
    const QByteArray image = c.compile();
    QCOMPARE(record(image, 0), hexBytes("00 00 00 00 E8 03 00 00 01 03 00 00 0A 00 F6 01 0A 00 A8 C0 00 00 00 00 "
                                   "03 00 00 00 00 00 14 00"));
    QCOMPARE(record(image, 1), hexBytes("14 00 00 00 00 00 00 00 01 10 64 00 02 00 F6 01 0A 00 A8 C0 00 00 00 00 "
                                   "00 00 00 00 00 00 04 11"));
    QCOMPARE(image.mid(RecordCount, 4), hexBytes("02 00 00 00"));
}

void TestModbusBlock::functionCode_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("useFC1516"); // "<missing>" drops the attribute
    QTest::addColumn<QByteArray>("codeAndCount"); // function code, byte count

    // Coils pack eight to a byte, so 16 points take 2 bytes and 17 take 3; registers take two
    // bytes each, so 10 give 0x14 and 125 give 0xFA.
    QTest::newRow("read coils 16") << int(Read) << "Coil Status" << "16" << "N" << hexBytes("01 02");
    QTest::newRow("read coils 17") << int(Read) << "Coil Status" << "17" << "N" << hexBytes("01 03");
    QTest::newRow("read inputs") << int(Read) << "Input Status" << "8" << "N" << hexBytes("02 01");
    QTest::newRow("read holding any case") << int(Read) << "HOLDING register" << "10" << "N" << hexBytes("03 14");
    QTest::newRow("read input registers") << int(Read) << "Input Register" << "125" << "N" << hexBytes("04 FA");
    // 200 registers are 400 = 0x190 bytes, and only the low byte 0x90 is kept in the one-byte
    // field.
    QTest::newRow("read byte count low 8 bits") << int(Read) << "Holding Register" << "200" << "N" << hexBytes("03 90");
    // Type names match regardless of case but not with a trailing blank; a type that matches
    // nothing gives function code 00, and with 3 points the count reads 06.
    QTest::newRow("read type not trimmed") << int(Read) << "Input Register " << "3" << "N" << hexBytes("00 06");
    // A one-point write uses 05 or 06 unless UseFC1516 is Y in either case, with blanks around it
    // allowed; more than one point takes 0F or 10 even when the switch is N or empty.
    QTest::newRow("single coil") << int(Write) << "Coil Status" << "1" << "N" << hexBytes("05 01");
    QTest::newRow("single coil as multiple") << int(Write) << "Coil Status" << "1" << "Y" << hexBytes("0F 01");
    QTest::newRow("multiple switch trimmed") << int(Write) << "Coil Status" << "1" << " y " << hexBytes("0F 01");
    QTest::newRow("multiple switch missing") << int(Write) << "Coil Status" << "1" << "<missing>" << hexBytes("05 01");
    QTest::newRow("multiple coils") << int(Write) << "Coil Status" << "9" << "N" << hexBytes("0F 02");
    QTest::newRow("single register") << int(Write) << "Holding Register" << "1" << "N" << hexBytes("06 02");
    QTest::newRow("single register as multiple") << int(Write) << "Holding Register" << "1" << "Y" << hexBytes("10 02");
    QTest::newRow("multiple registers") << int(Write) << "Holding Register" << "2" << "" << hexBytes("10 04");
    // Writing input status is treated like an unknown type and gives code 00.
    QTest::newRow("write input status") << int(Write) << "Input Status" << "3" << "Y" << hexBytes("00 06");
    QTest::newRow("type beyond ascii") << int(Read) << "Coil St\u00E4tus" << "3" << "N" << hexBytes("00 06");
}

void TestModbusBlock::functionCode()
{
    QFETCH(int, section);
    QFETCH(QString, type);
    QFETCH(QString, points);
    QFETCH(QString, useFC1516);
    QFETCH(QByteArray, codeAndCount);
    // Type and NPoint are set in both sections, but the useFC1516 column is applied only to write
    // rows.
    Attributes row = With(With(rowOf(Section(section)), "Type", type), "NPoint", points);
    if (section == Write)
        row = useFC1516 == QStringLiteral("<missing>") ? without(row, "UseFC1516") : With(row, "UseFC1516", useFC1516);
    TestConfiguration c;
    const QByteArray r = compileOne(c, Section(section), row);
    // Byte 9 holds the function code and byte 30 the byte count; the two are joined so one
    // comparison checks both.
    QCOMPARE(QByteArray().append(r[9]).append(r[30]), codeAndCount);
}

void TestModbusBlock::field_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Attributes>("row");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    // Each check runs against both stock rows, so an attribute must land at the same offset in
    // read and write records.
    for (const Section s : {Read, Write}) {
        const Attributes r = rowOf(s);
        const char *name = s == Read ? "read" : "write";
        const auto add = [&](const char *what, const Attributes &row, int offset, const char *hex) {
            QTest::addRow("%s %s", name, what) << int(s) << row << offset << hexBytes(hex);
        };
        // Port falls back to 502 (F6 01) when it is missing or not a number; 8080 is 0x1F90,
        // stored low byte first as 90 1F.
        add("port missing", without(r, "Port"), 14, "F6 01");
        add("port not a number", With(r, "Port", "abc"), 14, "F6 01");
        add("port", With(r, "Port", "8080"), 14, "90 1F");
        // MaxError falls back to 0; 100000000 is 0x05F5E100, stored as 00 E1 F5 05.
        add("max error missing", without(r, "MaxError"), 24, "00 00 00 00");
        add("max error not a number", With(r, "MaxError", "abc"), 24, "00 00 00 00");
        add("max error", With(r, "MaxError", "100000000"), 24, "00 E1 F5 05");
        // Oversized values here keep their low bits instead of stopping the run: 4294967297 is
        // 2^32 + 1 and leaves a poll time of 1, and slave id 257 leaves 1 in its single byte.
        add("poll time truncated", With(r, "PollTime", "4294967297"), 4, "01 00 00 00");
        add("slave id truncated", With(r, "Slave_ID", "257"), 8, "01");
        // Position takes bytes 0-1 and Bit bytes 2-3: 1438 is 0x059E, stored as 9E 05, followed by
        // bit 7; an empty Bit gives 0.
        add("position and bit", With(With(r, "Position", "1438"), "Bit", "7"), 0, "9E 05 07 00");
        add("empty bit", With(With(r, "Position", "5"), "Bit", ""), 0, "05 00 00 00");
        add("address", With(r, "Address", "65535"), 10, "FF FF");
        // Dropping Mnemonic changes nothing in the first four bytes, which match the stock records
        // in examples.
        add("mnemonic missing", without(r, "Mnemonic"), 0, s == Read ? "00 00 00 00" : "14 00 00 00");
    }
    const Attributes r = Modbus_Read_Row();
    // Byte 31 holds flags: Swap sets 0x04, OnChange 0x01 and OnCMD 0x10. A read row accepts only
    // an upper-case Y for Swap, while a write row also accepts lower case but rejects a leading
    // blank.
    QTest::newRow("read swap") << int(Read) << With(r, "Swap", "Y") << 31 << hexBytes("04");
    QTest::newRow("read swap lower case") << int(Read) << With(r, "Swap", "y") << 31 << hexBytes("00");
    QTest::newRow("read swap missing") << int(Read) << without(r, "Swap") << 31 << hexBytes("00");
    // OnChange and OnCMD are forced to N, so each write row below shows a single flag alone in
    // byte 31.
    const Attributes w = With(With(Modbus_Write_Row(), "OnChange", "N"), "OnCMD", "N");
    QTest::newRow("write swap lower case") << int(Write) << With(w, "Swap", "y") << 31 << hexBytes("04");
    QTest::newRow("write swap blank") << int(Write) << With(w, "Swap", " Y") << 31 << hexBytes("00");
    QTest::newRow("write swap missing") << int(Write) << without(w, "Swap") << 31 << hexBytes("00");
    QTest::newRow("write on change") << int(Write) << With(w, "OnChange", "y") << 31 << hexBytes("01");
    QTest::newRow("write on command") << int(Write) << With(w, "OnCMD", "y") << 31 << hexBytes("10");
    QTest::newRow("write on command missing") << int(Write) << without(w, "OnCMD") << 31 << hexBytes("00");
}

void TestModbusBlock::field()
{
    QFETCH(int, section);
    QFETCH(Attributes, row);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    TestConfiguration c;
    QCOMPARE(compileOne(c, Section(section), row).mid(offset, bytes.size()), bytes);
}

void TestModbusBlock::slaveAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: the run stops
    QTest::newRow("plain") << "192.168.1.10" << hexBytes("0A 01 A8 C0");
    QTest::newRow("blanks") << " 10 . 0 . 0 . 1 " << hexBytes("01 00 00 0A");
    QTest::newRow("octet truncated") << "256.1.1.1" << hexBytes("01 01 01 00");
    QTest::newRow("surplus dot") << "1.2.3.4.5" << hexBytes("05 03 02 01");
    // Fewer than four parts, a non-digit or an empty part must stop the run.
    QTest::newRow("three parts") << "1.2.3" << QByteArray();
    QTest::newRow("letters") << "1.2.3.x" << QByteArray();
    QTest::newRow("empty part") << "1..3.4" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void TestModbusBlock::slaveAddress()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    TestConfiguration c;
    // A run that should stop but returns fails the comparison with the empty expected bytes, and a
    // stop where bytes were expected fails the first QVERIFY2.
    try {
        const QByteArray r = compileOne(c, Read, With(Modbus_Read_Row(), "IP_Address", text));
        QCOMPARE(r.mid(16, 4), bytes);
    } catch (const GatewrightError &e) {
        QVERIFY2(bytes.isEmpty(), qPrintable(e.text()));
        QVERIFY2(e.text().contains(QStringLiteral("attribute IP_Address is not an IPv4 address")), qPrintable(e.text()));
    }
}

void TestModbusBlock::stopRules_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text"); // "<missing>" drops the attribute
    QTest::addColumn<QString>("problem"); // empty: the run goes on

    const QString missing = QStringLiteral("<missing>");
    // Attributes every row needs in both sections; OnChange is needed only in writes, since a read
    // row without it still compiles.
    for (const char *name : {"IP_Address", "Slave_ID", "Type", "NPoint", "Address", "PollTime", "Position", "Bit"}) {
        QTest::addRow("read %s missing", name) << int(Read) << name << missing << "is missing";
        QTest::addRow("write %s missing", name) << int(Write) << name << missing << "is missing";
    }
    QTest::newRow("write OnChange missing") << int(Write) << "OnChange" << missing << "is missing";
    // Attributes that may be absent; an empty problem means compile must return normally.
    for (const char *name : {"Enable", "Port", "MaxError", "Swap", "Mnemonic"}) {
        QTest::addRow("read %s missing", name) << int(Read) << name << missing << "";
        QTest::addRow("write %s missing", name) << int(Write) << name << missing << "";
    }
    QTest::newRow("write UseFC1516 missing") << int(Write) << "UseFC1516" << missing << "";
    QTest::newRow("write OnCMD missing") << int(Write) << "OnCMD" << missing << "";
    QTest::newRow("read OnChange not read") << int(Read) << "OnChange" << missing << "";

    const QString notInteger = QStringLiteral("is not an integer");
    // Integers are strict: letters, non-ASCII digits, fractions, empty text, a trailing blank and
    // values beyond 32 bits all stop the run, unlike the silent truncation of poll time in the
    // field tests. A leading blank, a plus sign and an empty Bit are accepted.
    QTest::newRow("slave id letters") << int(Read) << "Slave_ID" << "x" << notInteger;
    QTest::newRow("slave id arabic digits") << int(Read) << "Slave_ID" << "\u0661" << notInteger;
    QTest::newRow("points fraction") << int(Write) << "NPoint" << "1.5" << notInteger;
    QTest::newRow("address empty") << int(Read) << "Address" << "" << notInteger;
    QTest::newRow("poll time letters") << int(Write) << "PollTime" << "abc" << notInteger;
    QTest::newRow("position trailing blank") << int(Read) << "Position" << "1 " << notInteger;
    QTest::newRow("position beyond 32 bits") << int(Read) << "Position" << "4294967296" << notInteger;
    QTest::newRow("read bit letters") << int(Read) << "Bit" << "x" << notInteger;
    QTest::newRow("write bit blank") << int(Write) << "Bit" << " " << notInteger;
    QTest::newRow("read bit empty") << int(Read) << "Bit" << "" << "";
    QTest::newRow("write bit empty") << int(Write) << "Bit" << "" << "";
    QTest::newRow("position leading blank") << int(Read) << "Position" << " 1" << "";
    QTest::newRow("position sign") << int(Write) << "Position" << "+1" << "";
}

void TestModbusBlock::stopRules()
{
    QFETCH(int, section);
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    Attributes faulty = text == QStringLiteral("<missing>") ? without(rowOf(Section(section)), attribute)
                                                             : With(rowOf(Section(section)), attribute, text);
    // The faulty row is the second element; a disabled faulty row before it stops nothing.
    const QList<Attributes> rows = {With(without(rowOf(Section(section)), "Type"), "Enable", "n"), faulty};
    TestConfiguration c;
    // The other section gets one stock row, so any stop can only come from the faulty row.
    if (section == Read)
        writeModbusFile(c.modbus(), rows, {Modbus_Write_Row()});
    else
        writeModbusFile(c.modbus(), {Modbus_Read_Row()}, rows);
    // On a stop, the message must start with the Modbus file's path and name row 2, the section's
    // table, the attribute and the problem, e.g. "row 2 of Modbus_Read: attribute Slave_ID is not
    // an integer".
    try {
        c.compile();
        QVERIFY2(problem.isEmpty(), "the run did not stop");
    } catch (const GatewrightError &e) {
        QVERIFY2(!problem.isEmpty(), qPrintable(e.text()));
        const QString where = QStringLiteral("row 2 of %1: attribute %2 %3")
                                  .arg(section == Read ? "Modbus_Read" : "Modbus_Write", attribute, problem);
        QVERIFY2(e.text().startsWith(c.modbus()), qPrintable(e.text()));
        QVERIFY2(e.text().contains(where), qPrintable(e.text()));
    }
}

void TestModbusBlock::readsBeforeWrites()
{
    // Disabled rows leave no gap: reads at positions 1 and 3 fill records 0 and 1, the write
    // follows as record 2 with function code 0x10, record 3 stays all zero, and the count is 3.
    TestConfiguration c;
    const auto read = [](const char *position) { return With(Modbus_Read_Row(), "Position", position); };
    writeModbusFile(c.modbus(), {read("1"), With(read("2"), "Enable", "N"), read("3")},
                      {With(Modbus_Write_Row(), "Position", "4")});
    const QByteArray image = c.compile();
    QCOMPARE(image.mid(RecordCount, 4), hexBytes("03 00 00 00"));
    QCOMPARE(record(image, 0).left(2), hexBytes("01 00"));
    QCOMPARE(record(image, 1).left(2), hexBytes("03 00"));
    QCOMPARE(record(image, 2).left(2), hexBytes("04 00"));
    QCOMPARE(record(image, 2)[9], char(0x10));
    QCOMPARE(record(image, 3), QByteArray(32, '\0'));
}

void TestModbusBlock::overfullTableStops()
{
    // 600 reads plus 425 writes make 1025 records, one over the limit, so the run must stop and
    // name the Modbus file.
    TestConfiguration c;
    writeModbusFile(c.modbus(), QList<Attributes>(600, Modbus_Read_Row()),
                      QList<Attributes>(425, Modbus_Write_Row()));
    try {
        c.compile();
        QFAIL("the run did not stop");
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains(c.modbus()), qPrintable(e.text()));
        QVERIFY2(e.text().contains(QStringLiteral("at most 1024")), qPrintable(e.text()));
    }
    // Exactly 1024 fit.
    writeModbusFile(c.modbus(), QList<Attributes>(600, Modbus_Read_Row()),
                      QList<Attributes>(424, Modbus_Write_Row()) << With(Modbus_Write_Row(), "Enable", "N"));
    // 600 + 424 = 1024 enabled rows, and the extra disabled row is not counted; 1024 is 0x400,
    // stored as 00 04 00 00. The same configuration is reused because writeModbusFile rewrites its
    // Modbus file.
    QCOMPARE(c.compile().mid(RecordCount, 4), hexBytes("00 04 00 00"));
}

QTEST_GUILESS_MAIN(TestModbusBlock)
#include "TestModbusBlock.moc"
