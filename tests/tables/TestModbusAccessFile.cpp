/*
 * Tests the Modbus read and write tables. Load_Modbus_Access fills both tables from one XML file,
 * and Save_Modbus_Access writes both back. Controllo_dati and modbusFailures check them, the read
 * table first. Check_IP_Address is tested on its own and returns true for an invalid address. init
 * gives each test function a new temporary folder, and initTestCase loads the default messages
 * once, since the expected errors are composed from them. R and W name the column constants of the
 * two layouts. rowOf returns 0-based lists of 13 read cells or 16 write cells.
 */
#include "tables/ModbusAccessFile.h"

#include "shell/MessageTable.h"
#include "platform/GatewrightError.h"
#include "shell/Msg.h"

#include "TableRows.h"
#include "TestFiles.h"

#include <QtTest>


namespace R = Modbus::Read;
namespace W = Modbus::Write;

namespace {

// A read row that passes every check. Bit is left out, which register types allow.
const Cells ValidRead = {
    {R::Enable, "Y"},     {R::IP_Address, "192.168.1.125"}, {R::Port, "502"},     {R::Slave_ID, "1"},
    {R::Type, "Holding Register"}, {R::Address, "0"},       {R::NPoint, "10"},    {R::PollTime, "1"},
    {R::MaxError, "0"},   {R::Position, "0"},
};

// A write row at the edge of several ranges at once: Slave_ID 247, Address 65535, PollTime 0,
// MaxError 100000000, and one register at Position 1437, the last start that fits.
const Cells ValidWrite = {
    {W::Enable, "Y"},     {W::IP_Address, "127.0.0.1"}, {W::Port, "502"},     {W::Slave_ID, "247"},
    {W::Type, "Holding Register"}, {W::Address, "65535"}, {W::NPoint, "1"},   {W::PollTime, "0"},
    {W::MaxError, "100000000"}, {W::Position, "1437"},
};

} // namespace

class TestModbusAccessFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { messages.Load_Default_Messages(); }
    void init()
    {
        dir.emplace(); // a fresh folder for every test function
        QVERIFY(dir->isValid());
        path = dir->filePath("ModbusTCPM_SetAccess.xml");
    }
    void checkIpAddress_data();
    void checkIpAddress();
    void missingFileResetsBoth();
    void absentAttributesTakeDefaults();
    void missingPortEndsLoading();
    void missingSectionEndsLoading();
    void extraRowsAreIgnored();
    void loadIntoFilledTables_data();
    void loadIntoFilledTables();
    void savedBytes();
    void roundTripFullTables();
    void readValidation_data();
    void readValidation();
    void writeValidation_data();
    void writeValidation();
    void readTableIsCheckedFirst();
    void disabledRowsAndEndOfTable();
    void allFailures();

private:
    MessageTable messages;
    std::optional<QTemporaryDir> dir;
    QString path;
};

// An address needs four dot-separated parts, each within 0..255. A blank before a part is accepted
// but a trailing blank is not, and 2^32 + 1 in the last part does not wrap to 1.
void TestModbusAccessFile::checkIpAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("valid") << "192.168.1.125" << false;
    QTest::newRow("zeros") << "0.0.0.0" << false;
    QTest::newRow("255s") << "255.255.255.255" << false;
    QTest::newRow("leading blanks in parts") << " 1. 2. 3. 4" << false;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("three parts") << "1.2.3" << true;
    QTest::newRow("five parts") << "1.2.3.4.5" << true;
    QTest::newRow("octet 256") << "1.2.3.256" << true;
    QTest::newRow("negative octet") << "1.2.-3.4" << true;
    QTest::newRow("empty octet") << "1..3.4" << true;
    QTest::newRow("trailing blank") << "1.2.3.4 " << true;
    QTest::newRow("wraps into range") << "1.2.3.4294967297" << true;
    QTest::newRow("no dot") << "1234" << true;
}

void TestModbusAccessFile::checkIpAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, invalid);
    QCOMPARE(Check_IP_Address(text), invalid);
}

// With no file both tables reset to 512 rows, of 13 read columns and 16 write columns. Saving them
// then writes both sections as empty elements inside the root, followed by the version comment.
void TestModbusAccessFile::missingFileResetsBoth()
{
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    setRow(read, 1, ValidRead);
    setRow(write, 512, ValidWrite);
    Load_Modbus_Access(read, write, path);
    QCOMPARE(read.rowCount(), 512);
    QCOMPARE(write.rowCount(), 512);
    QCOMPARE(rowOf(read, 1), resetRow(13));
    QCOMPARE(rowOf(write, 512), resetRow(16));

    Save_Modbus_Access(read, write, path);
    QCOMPARE(readFile(path), QByteArray("<PROFINET_Master_to_Modbus_TCP_Master>\n"
                                        "  <Modbus_Read />\n"
                                        "  <Modbus_Write />\n"
                                        "</PROFINET_Master_to_Modbus_TCP_Master>\n"
                                        "<!--SW_VERSION = 1.104-->\n"));
}

// The root is named Any, so only the section names are looked up. Absent Enable, Swap, UseFC1516
// and OnCMD load as Y, N, N and N, while a Port given as empty text loads as empty. Read row 2
// stays reset.
void TestModbusAccessFile::absentAttributesTakeDefaults()
{
    writeFile(path, "<Any><Modbus_Read>"
                    "<row IP_Address=\"1.2.3.4\" Port=\"502\" Slave_ID=\"1\" Type=\"Coil Status\" Address=\"0\""
                    " NPoint=\"1\" PollTime=\"1\" MaxError=\"0\" Position=\"0\" Bit=\"\" Mnemonic=\"\"/>"
                    "</Modbus_Read><Modbus_Write>"
                    "<row Enable=\"N\" IP_Address=\"1.2.3.5\" Port=\"\" Slave_ID=\"2\" Type=\"Coil Status\""
                    " Address=\"1\" NPoint=\"2\" PollTime=\"3\" OnChange=\"Y\" MaxError=\"4\" Position=\"5\""
                    " Bit=\"6\" Mnemonic=\"w\"/>"
                    "</Modbus_Write></Any>");
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    Load_Modbus_Access(read, write, path);
    QCOMPARE(rowOf(read, 1), QStringList({"Y", "1.2.3.4", "502", "1", "Coil Status", "0", "1", "1", "0", "0", "",
                                          "N", ""}));
    QCOMPARE(rowOf(write, 1), QStringList({"N", "1.2.3.5", "", "2", "Coil Status", "1", "2", "N", "3", "Y", "N",
                                           "4", "5", "6", "N", "w"}));
    QCOMPARE(rowOf(read, 2), resetRow(13));
}

// The read row lacks Port, so loading throws an error naming row 1 and Port. Cells are filled in
// column order: Enable and IP_Address are kept, but Slave_ID comes after Port and stays reset,
// though present. The write table stays reset.
void TestModbusAccessFile::missingPortEndsLoading()
{
    writeFile(path, "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>"
                    "<row Enable=\"N\" IP_Address=\"1.2.3.4\" Slave_ID=\"1\"/>"
                    "</Modbus_Read><Modbus_Write>"
                    "<row IP_Address=\"1.2.3.5\" Port=\"1\" Slave_ID=\"2\" Type=\"Coil Status\" Address=\"1\""
                    " NPoint=\"2\" PollTime=\"3\" OnChange=\"Y\" MaxError=\"4\" Position=\"5\" Bit=\"6\""
                    " Mnemonic=\"w\"/>"
                    "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>");
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    try {
        Load_Modbus_Access(read, write, path);
        QFAIL("no error");
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains("row 1") && e.text().contains("Port"), qPrintable(e.text()));
    }
    QStringList first = resetRow(13);
    first[0] = "N";
    first[1] = "1.2.3.4";
    QCOMPARE(rowOf(read, 1), first);
    QCOMPARE(rowOf(write, 1), resetRow(16));
}

// Without a Modbus_Write section the load throws after the read rows are in place. Those rows are
// kept, including Swap, and the write table stays reset.
void TestModbusAccessFile::missingSectionEndsLoading()
{
    writeFile(path, "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>"
                    "<row Enable=\"Y\" IP_Address=\"1.2.3.4\" Port=\"502\" Slave_ID=\"1\" Type=\"Coil Status\""
                    " Address=\"0\" NPoint=\"1\" PollTime=\"1\" MaxError=\"0\" Position=\"0\" Bit=\"0\" Swap=\"Y\""
                    " Mnemonic=\"\"/>"
                    "</Modbus_Read></PROFINET_Master_to_Modbus_TCP_Master>");
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    QVERIFY_THROWS_EXCEPTION(GatewrightError, Load_Modbus_Access(read, write, path));
    QCOMPARE(read.cell(1, R::Swap), QString("Y")); // the read rows stay
    QCOMPARE(rowOf(write, 1), resetRow(16));
}

// The file holds 600 rows, but only 512 load. Row 512 has 512 % 256 = 0, so its address ends in
// .0, and saving writes 512 rows.
void TestModbusAccessFile::extraRowsAreIgnored()
{
    QByteArray rows;
    for (int i = 1; i <= 600; ++i)
        rows += "<row IP_Address=\"10.0.0." + QByteArray::number(i % 256) + "\" Port=\"502\" Slave_ID=\"1\""
                " Type=\"Input Register\" Address=\"0\" NPoint=\"1\" PollTime=\"1\" MaxError=\"0\" Position=\"0\""
                " Bit=\"\" Mnemonic=\"\"/>";
    writeFile(path, "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>" + rows
                        + "</Modbus_Read><Modbus_Write/></PROFINET_Master_to_Modbus_TCP_Master>");
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    Load_Modbus_Access(read, write, path);
    QCOMPARE(read.cell(512, R::IP_Address), QString("10.0.0.0"));
    Save_Modbus_Access(read, write, path);
    QCOMPARE(readFile(path).count("<row "), 512);
}

// The cases are a full load, write row 2 without Port, the read row without Port, a file with no
// write section, and a file that does not parse.
void TestModbusAccessFile::loadIntoFilledTables_data()
{
    const QByteArray read = "<row Enable=\"Y\" IP_Address=\"1.2.3.4\" Port=\"502\" Slave_ID=\"1\" Type=\"Coil Status\""
                            " Address=\"0\" NPoint=\"1\" PollTime=\"1\" MaxError=\"0\" Position=\"0\" Bit=\"0\""
                            " Swap=\"Y\" Mnemonic=\"r\"/>";
    const QByteArray write = "<row IP_Address=\"1.2.3.5\" Port=\"1\" Slave_ID=\"2\" Type=\"Coil Status\" Address=\"1\""
                             " NPoint=\"2\" PollTime=\"3\" OnChange=\"Y\" MaxError=\"4\" Position=\"5\" Bit=\"6\""
                             " Mnemonic=\"w\"/>";
    QByteArray withoutPort = write;
    withoutPort.replace(" Port=\"1\"", "");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("one row each") << "<R><Modbus_Read>" + read + "</Modbus_Read><Modbus_Write>" + write
                                         + "</Modbus_Write></R>";
    QTest::newRow("write row 2 without Port") << "<R><Modbus_Read>" + read + "</Modbus_Read><Modbus_Write>" + write
                                                     + withoutPort + "</Modbus_Write></R>";
    QTest::newRow("read row without Port") << "<R><Modbus_Read>" + QByteArray(read).replace(" Port=\"502\"", "")
                                                  + "</Modbus_Read><Modbus_Write>" + write + "</Modbus_Write></R>";
    QTest::newRow("no Modbus_Write") << "<R><Modbus_Read>" + read + "</Modbus_Read></R>";
    QTest::newRow("malformed") << QByteArray("<R><Modbus_Read>");
}

// Loading into tables that hold other texts in every cell leaves nothing of them:
// the tables end as the same load leaves new tables.
void TestModbusAccessFile::loadIntoFilledTables()
{
    QFETCH(QByteArray, file);
    writeFile(path, file);
    Table freshRead(Modbus::ReadLayout), freshWrite(Modbus::WriteLayout);
    Table filledRead(Modbus::ReadLayout), filledWrite(Modbus::WriteLayout);
    // Both tables get text in every cell, so any cell a load leaves alone shows up as a difference
    // from the fresh tables.
    for (Table *t : {&filledRead, &filledWrite}) {
        for (int row = 1; row <= t->rowCount(); ++row) {
            for (int col = 1; col <= t->columnCount(); ++col)
                t->setCell(row, col, QStringLiteral("old %1").arg(col));
        }
    }
    // Errors are swallowed because four of the five cases throw; only the table contents are
    // compared.
    const auto load = [&](Table &read, Table &write) {
        try {
            Load_Modbus_Access(read, write, path);
        } catch (const GatewrightError &) {
        }
    };
    load(freshRead, freshWrite);
    load(filledRead, filledWrite);
    for (int row = 1; row <= Modbus::Rows; ++row) {
        QCOMPARE(rowOf(filledRead, row), rowOf(freshRead, row));
        QCOMPARE(rowOf(filledWrite, row), rowOf(freshWrite, row));
    }
}

// Pins the exact bytes written. Read row 2 is disabled with an invalid address and is still
// written. Empty values are written as empty attributes in column order. Write rows carry
// UseFC1516, OnChange and OnCMD, which read rows lack.
void TestModbusAccessFile::savedBytes()
{
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    setRow(read, 1, ValidRead);
    setRow(read, 2, {{R::Enable, "N"}, {R::IP_Address, "x"}});
    setRow(write, 1, ValidWrite);
    setRow(write, 3, ValidWrite); // after the end (row 2): not written
    Save_Modbus_Access(read, write, path);
    QCOMPARE(readFile(path),
             QByteArray("<PROFINET_Master_to_Modbus_TCP_Master>\n"
                        "  <Modbus_Read>\n"
                        "    <row Enable=\"Y\" IP_Address=\"192.168.1.125\" Port=\"502\" Slave_ID=\"1\""
                        " Type=\"Holding Register\" Address=\"0\" NPoint=\"10\" PollTime=\"1\" MaxError=\"0\""
                        " Position=\"0\" Bit=\"\" Swap=\"\" Mnemonic=\"\" />\n"
                        "    <row Enable=\"N\" IP_Address=\"x\" Port=\"\" Slave_ID=\"\" Type=\"\" Address=\"\""
                        " NPoint=\"\" PollTime=\"\" MaxError=\"\" Position=\"\" Bit=\"\" Swap=\"\" Mnemonic=\"\" />\n"
                        "  </Modbus_Read>\n"
                        "  <Modbus_Write>\n"
                        "    <row Enable=\"Y\" IP_Address=\"127.0.0.1\" Port=\"502\" Slave_ID=\"247\""
                        " Type=\"Holding Register\" Address=\"65535\" NPoint=\"1\" UseFC1516=\"\" PollTime=\"0\""
                        " OnChange=\"\" OnCMD=\"\" MaxError=\"100000000\" Position=\"1437\" Bit=\"\" Swap=\"\""
                        " Mnemonic=\"\" />\n"
                        "  </Modbus_Write>\n"
                        "</PROFINET_Master_to_Modbus_TCP_Master>\n"
                        "<!--SW_VERSION = 1.104-->\n"));
}

// Each cell text starts with the column count, 13 or 16, so read and write cells differ, and ends
// with a blank that must survive. All 512 rows of both tables are compared after the round trip.
void TestModbusAccessFile::roundTripFullTables()
{
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    for (Table *t : {&read, &write}) {
        for (int row = 1; row <= t->rowCount(); ++row) {
            for (int col = 1; col <= t->columnCount(); ++col)
                t->setCell(row, col, QStringLiteral("%1 r%2 c%3 ").arg(t->columnCount()).arg(row).arg(col));
        }
    }
    Save_Modbus_Access(read, write, path);
    Table readBack(Modbus::ReadLayout), writeBack(Modbus::WriteLayout);
    Load_Modbus_Access(readBack, writeBack, path);
    for (int row = 1; row <= 512; ++row) {
        QCOMPARE(rowOf(readBack, row), rowOf(read, row));
        QCOMPARE(rowOf(writeBack, row), rowOf(write, row));
    }
}

// Each case edits ValidRead, whose Type is Holding Register. For checks that report a limit, that
// number follows the message text.
void TestModbusAccessFile::readValidation_data()
{
    QTest::addColumn<Cells>("changes");
    QTest::addColumn<QString>("message"); // the text after "Error row 1"; empty: passes
    const auto m = [this](int index) { return messages[index]; };

    QTest::newRow("valid") << Cells{} << "";
    QTest::newRow("ip three parts") << Cells{{R::IP_Address, "1.2.3"}} << m(Msg::ReadSlaveIpInvalid);
    QTest::newRow("ip five parts") << Cells{{R::IP_Address, "1.2.3.4.5"}} << m(Msg::ReadSlaveIpInvalid);
    QTest::newRow("ip octet 256") << Cells{{R::IP_Address, "1.2.3.256"}} << m(Msg::ReadSlaveIpInvalid);
    QTest::newRow("port 65535") << Cells{{R::Port, "65535"}} << "";
    QTest::newRow("port 65536") << Cells{{R::Port, "65536"}} << m(Msg::ReadPortOutOfRange);
    // 4294967297 is 2^32 + 1; it is not read as 1, so it fails.
    QTest::newRow("port wraps into range") << Cells{{R::Port, "4294967297"}} << m(Msg::ReadPortOutOfRange);
    QTest::newRow("port empty") << Cells{{R::Port, ""}} << m(Msg::ReadPortOutOfRange);
    QTest::newRow("slave 0") << Cells{{R::Slave_ID, "0"}} << m(Msg::ReadSlaveIdOutOfRange);
    QTest::newRow("slave 247") << Cells{{R::Slave_ID, "247"}} << "";
    QTest::newRow("slave 248") << Cells{{R::Slave_ID, "248"}} << m(Msg::ReadSlaveIdOutOfRange);
    QTest::newRow("type empty") << Cells{{R::Type, ""}} << m(Msg::ReadTypeEmpty);
    QTest::newRow("address 65536") << Cells{{R::Address, "65536"}} << m(Msg::ReadAddressOutOfRange);
    // Point limits depend on Type, which is matched without regard to case or surrounding blanks.
    // Registers and any unknown type allow 125, Coil Status and Input Status allow 2000, and 0
    // points fails.
    QTest::newRow("register 125 points") << Cells{{R::NPoint, "125"}} << "";
    QTest::newRow("register 126 points") << Cells{{R::NPoint, "126"}} << m(Msg::ReadNPointOutOfRange) + "125";
    QTest::newRow("unknown type counts as register") << Cells{{R::Type, "Other"}, {R::NPoint, "126"}} << m(Msg::ReadNPointOutOfRange) + "125";
    QTest::newRow("input status 2000 points")
        << Cells{{R::Type, " input status "}, {R::NPoint, "2000"}, {R::Bit, "0"}} << "";
    QTest::newRow("coil 2001 points") << Cells{{R::Type, "Coil Status"}, {R::NPoint, "2001"}, {R::Bit, "0"}}
                                      << m(Msg::ReadNPointOutOfRange) + "2000";
    QTest::newRow("points 0") << Cells{{R::NPoint, "0"}} << m(Msg::ReadNPointOutOfRange) + "125";
    // The read poll time must lie within 1..100000000, unlike the write table, where 0 passes.
    QTest::newRow("poll time 0") << Cells{{R::PollTime, "0"}} << m(Msg::ReadPollTimeOutOfRange);
    QTest::newRow("poll time max") << Cells{{R::PollTime, "100000000"}} << "";
    QTest::newRow("poll time max+1") << Cells{{R::PollTime, "100000001"}} << m(Msg::ReadPollTimeOutOfRange);
    QTest::newRow("max error -1") << Cells{{R::MaxError, "-1"}} << m(Msg::ReadMaxErrorOutOfRange);
    QTest::newRow("position 1439") << Cells{{R::Position, "1439"}, {R::NPoint, "1"}} << m(Msg::ReadPositionOutOfRange) + "1438";
    // A coil type needs a Bit, but a register row with an empty Bit passes.
    QTest::newRow("coil without bit") << Cells{{R::Type, "Coil Status"}, {R::Bit, ""}} << m(Msg::ReadBitEmpty);
    QTest::newRow("register without bit") << Cells{{R::Bit, ""}} << "";
    // Registers take two bytes each: 125 of them from 1189 cover 1189..1438 and fit, while from
    // 1190 they reach 1439 and fail. 2000 coils take 250 bytes, so they share the same bounds.
    QTest::newRow("registers to 1437") << Cells{{R::NPoint, "125"}, {R::Position, "1188"}} << "";
    QTest::newRow("registers to 1438") << Cells{{R::NPoint, "125"}, {R::Position, "1189"}} << "";
    QTest::newRow("registers to 1439") << Cells{{R::NPoint, "125"}, {R::Position, "1190"}} << m(Msg::ReadPastMemoryEnd);
    QTest::newRow("coils at 1189")
        << Cells{{R::Type, "Coil Status"}, {R::NPoint, "2000"}, {R::Bit, "0"}, {R::Position, "1189"}} << "";
    QTest::newRow("coils at 1190")
        << Cells{{R::Type, "Coil Status"}, {R::NPoint, "2000"}, {R::Bit, "0"}, {R::Position, "1190"}} << m(Msg::ReadPastMemoryEnd);
}

// The write table is left reset, so it ends at its first row and adds no failure.
void TestModbusAccessFile::readValidation()
{
    QFETCH(Cells, changes);
    QFETCH(QString, message);
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    setRow(read, 1, ValidRead);
    setRow(read, 1, changes);
    QCOMPARE(Controllo_dati(read, write, messages), message.isEmpty() ? QString() : messages[Msg::ModbusErrorRowPrefix] + "1" + message);
}

// Write limits are tighter: 123 registers or 1968 coils. Input Status counts as a register here,
// and Type is matched without regard to case.
void TestModbusAccessFile::writeValidation_data()
{
    QTest::addColumn<Cells>("changes");
    QTest::addColumn<QString>("message");
    const auto m = [this](int index) { return messages[index]; };

    QTest::newRow("valid") << Cells{} << "";
    QTest::newRow("ip empty part") << Cells{{W::IP_Address, "1..2.3"}} << m(Msg::WriteSlaveIpInvalid);
    QTest::newRow("port -1") << Cells{{W::Port, "-1"}} << m(Msg::WritePortOutOfRange);
    QTest::newRow("slave 0") << Cells{{W::Slave_ID, "0"}} << m(Msg::WriteSlaveIdOutOfRange);
    QTest::newRow("type empty") << Cells{{W::Type, ""}} << m(Msg::WriteTypeEmpty);
    QTest::newRow("address x") << Cells{{W::Address, "x"}} << m(Msg::WriteAddressOutOfRange);
    QTest::newRow("registers 123") << Cells{{W::NPoint, "123"}, {W::Position, "0"}} << "";
    QTest::newRow("registers 124") << Cells{{W::NPoint, "124"}, {W::Position, "0"}} << m(Msg::WriteNPointOutOfRange) + "123";
    QTest::newRow("input status counts as register")
        << Cells{{W::Type, "Input Status"}, {W::NPoint, "124"}, {W::Position, "0"}} << m(Msg::WriteNPointOutOfRange) + "123";
    QTest::newRow("coils 1968") << Cells{{W::Type, "COIL STATUS"}, {W::NPoint, "1968"}, {W::Bit, "0"}, {W::Position, "0"}}
                                << "";
    QTest::newRow("coils 1969") << Cells{{W::Type, "Coil Status"}, {W::NPoint, "1969"}, {W::Bit, "0"}, {W::Position, "0"}}
                                << m(Msg::WriteNPointOutOfRange) + "1968";
    // PollTime 0 passes here, but -1 fails.
    QTest::newRow("poll time 0") << Cells{{W::PollTime, "0"}} << "";
    QTest::newRow("poll time -1") << Cells{{W::PollTime, "-1"}} << m(Msg::WritePollTimeOutOfRange);
    QTest::newRow("max error max+1") << Cells{{W::MaxError, "100000001"}} << m(Msg::WriteMaxErrorOutOfRange);
    QTest::newRow("position 1439") << Cells{{W::Position, "1439"}} << m(Msg::WritePositionOutOfRange) + "1438";
    QTest::newRow("coil without bit") << Cells{{W::Type, "Coil Status"}, {W::Bit, ""}} << m(Msg::WriteBitEmpty);
    // A single register at 1437 uses bytes 1437 and 1438; one byte later it passes the end.
    QTest::newRow("register at last byte") << Cells{{W::NPoint, "1"}, {W::Position, "1437"}} << "";
    QTest::newRow("register past last byte") << Cells{{W::NPoint, "1"}, {W::Position, "1438"}} << m(Msg::WritePastMemoryEnd);
    // Nine coils from bit 7 cover bits 7..15, which is two bytes. From 1436 they end at 1437 and
    // fit; from 1438 they need byte 1439.
    QTest::newRow("9 coils from bit 7 at 1436")
        << Cells{{W::Type, "Coil Status"}, {W::NPoint, "9"}, {W::Bit, "7"}, {W::Position, "1436"}} << "";
    QTest::newRow("9 coils from bit 7 at 1438")
        << Cells{{W::Type, "Coil Status"}, {W::NPoint, "9"}, {W::Bit, "7"}, {W::Position, "1438"}} << m(Msg::WritePastMemoryEnd);
    // 1968 coils take 246 bytes, so 1193 is the last start that ends at 1438.
    QTest::newRow("1968 coils at 1193")
        << Cells{{W::Type, "Coil Status"}, {W::NPoint, "1968"}, {W::Bit, "0"}, {W::Position, "1193"}} << "";
    QTest::newRow("1968 coils at 1194")
        << Cells{{W::Type, "Coil Status"}, {W::NPoint, "1968"}, {W::Bit, "0"}, {W::Position, "1194"}} << m(Msg::WritePastMemoryEnd);
}

// The read table is left reset, so it ends at its first row and only the write row is judged.
void TestModbusAccessFile::writeValidation()
{
    QFETCH(Cells, changes);
    QFETCH(QString, message);
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    setRow(write, 1, ValidWrite);
    setRow(write, 1, changes);
    QCOMPARE(Controllo_dati(read, write, messages), message.isEmpty() ? QString() : messages[Msg::ModbusErrorRowPrefix] + "1" + message);
}

// The read table is checked in full before the write table: read row 4 is reported although write
// row 1 is bad too. Once row 4 is fixed, the write failure shows. Both tables share one prefix, so
// only the row number and the message tell them apart.
void TestModbusAccessFile::readTableIsCheckedFirst()
{
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    setRow(write, 1, ValidWrite);
    write.setCell(1, W::Port, "x");
    for (int row = 1; row <= 4; ++row)
        setRow(read, row, ValidRead);
    read.setCell(4, R::Slave_ID, "0");
    QCOMPARE(Controllo_dati(read, write, messages), messages[Msg::ModbusErrorRowPrefix] + "4" + messages[Msg::ReadSlaveIdOutOfRange]);
    read.setCell(4, R::Slave_ID, "1");
    QCOMPARE(Controllo_dati(read, write, messages), messages[Msg::ModbusErrorRowPrefix] + "1" + messages[Msg::WritePortOutOfRange]);
}

// Read row 1 is disabled, so its bad IP_Address goes unchecked but is still saved. Row 3 is empty
// and ends the table, so the bad row 4 is neither checked nor saved and loads back reset.
void TestModbusAccessFile::disabledRowsAndEndOfTable()
{
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    setRow(read, 1, {{R::Enable, "N"}, {R::IP_Address, "bad"}});
    setRow(read, 2, ValidRead);
    setRow(read, 4, {{R::IP_Address, "bad"}}); // after the end (row 3)
    QCOMPARE(Controllo_dati(read, write, messages), QString());
    Save_Modbus_Access(read, write, path);
    Table readBack(Modbus::ReadLayout), writeBack(Modbus::WriteLayout);
    Load_Modbus_Access(readBack, writeBack, path);
    QCOMPARE(readBack.cell(1, R::IP_Address), QString("bad"));
    QCOMPARE(rowOf(readBack, 4), resetRow(13));
}

// Read failures come first, then write, and all are in row 1. The read row reports the empty Port,
// then a past-the-end Position with no limit, since 125 registers from 1190 reach 1439. The write
// row reports the empty Type, then the empty Position with limit 1438. First mode keeps only the
// first failure.
void TestModbusAccessFile::allFailures()
{
    Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    setRow(read, 1, ValidRead);
    setRow(read, 1, {{R::Port, ""}, {R::NPoint, "125"}, {R::Position, "1190"}});
    setRow(write, 1, ValidWrite);
    setRow(write, 1, {{W::Type, ""}, {W::Position, ""}});
    const QList<RowFailure> expected = {
        {1, R::Port, QLatin1StringView("Port"), Msg::ReadPortOutOfRange, std::nullopt},
        {1, R::Position, QLatin1StringView("Position"), Msg::ReadPastMemoryEnd, std::nullopt},
        {1, W::Type, QLatin1StringView("Type"), Msg::WriteTypeEmpty, std::nullopt},
        {1, W::Position, QLatin1StringView("Position"), Msg::WritePositionOutOfRange, 1438},
    };
    QCOMPARE(modbusFailures(read, write, FailuresWanted::All), expected);
    QCOMPARE(modbusFailures(read, write, FailuresWanted::First), expected.mid(0, 1));
}

QTEST_GUILESS_MAIN(TestModbusAccessFile)
#include "TestModbusAccessFile.moc"
