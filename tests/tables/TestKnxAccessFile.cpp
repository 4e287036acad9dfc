/*
 * Tests how the KNX write-access table is loaded, saved and checked. Load_KNX_Access fills a Table
 * built from Layout from an XML file, and Save_KNX_Access writes the table back. Controllo_dati
 * and knxFailures check its rows against the MessageTable texts. init gives each test function its
 * own empty temporary folder, so a file written by one test never reaches the next. initTestCase
 * loads the default messages once, because the expected error strings are built from them. Table
 * rows and columns are 1-based while rowOf returns a 0-based list, which is why the code indexes
 * with col - 1.
 */
#include "tables/KnxAccessFile.h"

#include "shell/MessageTable.h"
#include "platform/GatewrightError.h"
#include "shell/Msg.h"

#include "TableRows.h"
#include "TestFiles.h"

#include <QtTest>

using namespace Knx;

namespace {

// A row that passes every check.
const Cells ValidRow = {
    {Enable, "Y"},       {Source_Address, "1.1.1"}, {Destination_Address, "1/1/1"}, {APCI, "Write"},
    {Priority, "Low"},   {Format, "None"},          {Position, "0"},                {Bit_Mode, "No"},
    {Length, "2"},       {TimeOut, "0"},
};

// Builds one complete row element with the attributes in the order savedBytes shows
// Save_KNX_Access writing them. Every value matches ValidRow except the last part of
// Source_Address, which is set to n so that rows can be told apart after loading.
QByteArray rowElement(int n)
{
    return QByteArray("<row Enable=\"Y\" Source_Address=\"1.1.") + QByteArray::number(n)
           + "\" Destination_Address=\"1/1/1\" APCI=\"Write\" Priority=\"Low\" Format=\"None\""
             " MultiplicationFactor=\"\" Extended=\"\" ReTest=\"\" On_Command=\"\" On_Change=\"\""
             " On_Timer=\"\" Poll_Time=\"\" Position=\"0\" Bit_Mode=\"No\" Length=\"2\" TimeOut=\"0\""
             " Mnemonic=\"\"/>";
}

} // namespace

// Holds the message texts and the per-test folder. QtTest runs each _data slot to supply the rows
// for the slot of the same name without the suffix.
class TestKnxAccessFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { messages.Load_Default_Messages(); }
    void init()
    {
        dir.emplace(); // a fresh folder for every test function
        QVERIFY(dir->isValid());
        // The file name matters: the empty-file case expects the error text to contain
        // KNX_SetAccess.xml.
        path = dir->filePath("KNX_SetAccess.xml");
    }
    void missingFileResets();
    void absentAttributesTakeDefaults();
    void priorityRule_data();
    void priorityRule();
    void attributesInAnyOrder();
    void missingAttributeEndsLoading();
    void loadErrorsKeepRowsSoFar_data();
    void loadErrorsKeepRowsSoFar();
    void extraRowsAreIgnored();
    void loadIntoFilledTable_data();
    void loadIntoFilledTable();
    void savedBytes();
    void saveStopsAtEndOfTable();
    void roundTripFullTable();
    void validation_data();
    void validation();
    void validationSkipsDisabledRowsAndStopsAtEnd();
    void messageComposition();
    void allFailuresOfARow();

private:
    MessageTable messages;
    // emplace in init destroys the previous folder, with its files, before it makes a new one.
    std::optional<QTemporaryDir> dir;
    QString path;
};

// The file does not exist yet, so loading throws nothing and resets the table to 1024 rows of 18
// columns, clearing the row set beforehand. Rows 1, 5 and 1024 sample the first row, the touched
// row and the last row.
void TestKnxAccessFile::missingFileResets()
{
    Table t(Layout);
    setRow(t, 5, ValidRow);
    Load_KNX_Access(t, path);
    QCOMPARE(t.rowCount(), 1024);
    QCOMPARE(t.columnCount(), 18);
    for (int row : {1, 5, 1024})
        QCOMPARE(rowOf(t, row), resetRow(18));
}

// Several attributes are absent here and take defaults: Enable becomes Y, Priority Normal, Format
// None, MultiplicationFactor empty, On_Command and On_Timer N, and TimeOut 0. Attributes that are
// present but empty, such as ReTest and Poll_Time, load as empty text. Row 2 stays reset because
// the file holds only one row.
void TestKnxAccessFile::absentAttributesTakeDefaults()
{
    writeFile(path, "<BACnet_to_KNX><KNX_in_Write>"
                    "<row Source_Address=\"1.1.1\" Destination_Address=\"1/2/3\" APCI=\"Read\" Extended=\"Y\""
                    " ReTest=\"\" On_Change=\"N\" Poll_Time=\"\" Position=\"7\" Bit_Mode=\"No\" Length=\"1\""
                    " Mnemonic=\"m\"/>"
                    "</KNX_in_Write></BACnet_to_KNX>");
    Table t(Layout);
    Load_KNX_Access(t, path);
    QCOMPARE(rowOf(t, 1), QStringList({"Y", "1.1.1", "1/2/3", "Read", "Normal", "None", "", "Y", "", "N", "N",
                                       "N", "", "7", "No", "1", "0", "m"}));
    QCOMPARE(rowOf(t, 2), resetRow(18));
}

// Only exact spellings survive: Low and System load as written. LOW, an empty value and a missing
// attribute all load as Normal.
void TestKnxAccessFile::priorityRule_data()
{
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("Low") << QByteArray(" Priority=\"Low\"") << "Low";
    QTest::newRow("System") << QByteArray(" Priority=\"System\"") << "System";
    QTest::newRow("capitals") << QByteArray(" Priority=\"LOW\"") << "Normal";
    QTest::newRow("empty") << QByteArray(" Priority=\"\"") << "Normal";
    QTest::newRow("absent") << QByteArray() << "Normal";
}

void TestKnxAccessFile::priorityRule()
{
    QFETCH(QByteArray, attribute);
    QFETCH(QString, loaded);
    // attribute carries its own leading blank, so the absent case splices in nothing and the
    // element stays well formed.
    writeFile(path, "<BACnet_to_KNX><KNX_in_Write><row Source_Address=\"1.1.1\" Destination_Address=\"1/2/3\""
                    " APCI=\"Read\"" + attribute + " Extended=\"\" ReTest=\"\" On_Change=\"\" Poll_Time=\"\""
                    " Position=\"7\" Bit_Mode=\"No\" Length=\"1\" Mnemonic=\"\"/></KNX_in_Write></BACnet_to_KNX>");
    Table t(Layout);
    Load_KNX_Access(t, path);
    QCOMPARE(t.cell(1, Priority), loaded);
}

// Attributes are matched by name, not by position. In the reversed order below each value still
// lands in its own column, and the absent Enable, Priority, Format, MultiplicationFactor,
// On_Command and On_Timer take their defaults.
void TestKnxAccessFile::attributesInAnyOrder()
{
    writeFile(path, "<BACnet_to_KNX><KNX_in_Write><row Mnemonic=\"m\" Length=\"1\" Bit_Mode=\"3\" Position=\"7\""
                    " Poll_Time=\"5\" On_Change=\"Y\" ReTest=\"Y\" Extended=\"N\" APCI=\"Read\""
                    " Destination_Address=\"1/2/3\" Source_Address=\"1.1.1\" TimeOut=\"9\"/>"
                    "</KNX_in_Write></BACnet_to_KNX>");
    Table t(Layout);
    Load_KNX_Access(t, path);
    QCOMPARE(rowOf(t, 1), QStringList({"Y", "1.1.1", "1/2/3", "Read", "Normal", "None", "", "N", "Y", "N", "Y",
                                       "N", "5", "7", "3", "1", "9", "m"}));
}

// Row 3 lacks Position, so loading throws an error naming row 3 and Position. Rows 1 and 2 load
// whole. Row 3 keeps the cells it filled in column order before Position, and row 4 stays reset.
// The empty KNX_in_Read section ahead of KNX_in_Write does not disturb the load.
void TestKnxAccessFile::missingAttributeEndsLoading()
{
    // Neither TimeOut nor Format anywhere: defaults. Row 3 has no Position.
    const QByteArray full = "Source_Address=\"1.1.%\" Destination_Address=\"1/1/1\" APCI=\"Write\" Priority=\"Low\""
                            " MultiplicationFactor=\"2\" Extended=\"\" ReTest=\"\" On_Command=\"\" On_Change=\"\""
                            " On_Timer=\"\" Poll_Time=\"\" Position=\"0\" Bit_Mode=\"No\" Length=\"2\" Mnemonic=\"\"";
    QByteArray third = full;
    third.replace(" Position=\"0\"", "");
    // QByteArray(full) copies the text for each row, because replace works in place and full must
    // stay unchanged for the next row.
    writeFile(path, "<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>"
                    "<row " + QByteArray(full).replace('%', '1') + "/>"
                    "<row " + QByteArray(full).replace('%', '2') + "/>"
                    "<row " + third.replace('%', '3') + "/>"
                    "<row " + QByteArray(full).replace('%', '4') + "/>"
                    "</KNX_in_Write></BACnet_to_KNX>");
    Table t(Layout);
    try {
        Load_KNX_Access(t, path);
        QFAIL("no error");
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains("row 3") && e.text().contains("Position"), qPrintable(e.text()));
    }
    // Row 2 as loaded: Enable, Format and TimeOut are missing from the file and take Y, None and
    // 0. The empty attributes load as empty text, and MultiplicationFactor keeps its 2.
    const QStringList loaded = {"Y", "1.1.2", "1/1/1", "Write", "Low", "None", "2", "", "", "", "", "", "", "0",
                                "No", "2", "0", ""};
    QCOMPARE(rowOf(t, 2), loaded);
    // Expected row 3: the reset row, with the cells from Enable up to but not including Position
    // taken from row 2, then its own Source_Address 1.1.3.
    QStringList partial = resetRow(18);
    for (int col = Enable; col < Position; ++col)
        partial[col - 1] = loaded[col - 1];
    partial[Source_Address - 1] = "1.1.3";
    QCOMPARE(rowOf(t, 3), partial);
    QCOMPARE(rowOf(t, 4), resetRow(18));
}

void TestKnxAccessFile::loadErrorsKeepRowsSoFar_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("malformed") << QByteArray("<BACnet_to_KNX>\n<KNX_in_Write>\n</BACnet_to_KNX>") << "line 3";
    QTest::newRow("empty file") << QByteArray() << "KNX_SetAccess.xml";
    QTest::newRow("no KNX_in_Write") << QByteArray("<BACnet_to_KNX><KNX_in_Read/></BACnet_to_KNX>") << "KNX_in_Write";
    QTest::newRow("comment before root")
        << QByteArray("<!--x--><BACnet_to_KNX><KNX_in_Write>" + rowElement(1) + "</KNX_in_Write></BACnet_to_KNX>")
        << "KNX_in_Write";
    QTest::newRow("comment among rows")
        << QByteArray("<BACnet_to_KNX><KNX_in_Write><!--x-->" + rowElement(1) + "</KNX_in_Write></BACnet_to_KNX>")
        << "row 1";
}

// Row 1 is filled before the bad load and is expected back reset, so a failed load leaves none of
// the old content. The load runs twice because QVERIFY_THROWS_EXCEPTION checks only the exception
// type; the second call catches the exception to read its text.
void TestKnxAccessFile::loadErrorsKeepRowsSoFar()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, errorPart);
    writeFile(path, file);
    Table t(Layout);
    setRow(t, 1, ValidRow);
    QVERIFY_THROWS_EXCEPTION(GatewrightError, Load_KNX_Access(t, path));
    try {
        Load_KNX_Access(t, path);
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains(errorPart), qPrintable(e.text()));
    }
    QCOMPARE(rowOf(t, 1), resetRow(18));
}

// The file holds 1100 rows, but only 1024 are loaded: row 1024 comes from i = 1024, whose
// Source_Address ends in 1024 % 250 = 24. Rows where i % 250 is 0 carry 1.1.0, which still passes
// every check. Saving writes exactly 1024 rows.
void TestKnxAccessFile::extraRowsAreIgnored()
{
    QByteArray rows;
    for (int i = 1; i <= 1100; ++i)
        rows += rowElement(i % 250);
    writeFile(path, "<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>" + rows + "</KNX_in_Write></BACnet_to_KNX>");
    Table t(Layout);
    Load_KNX_Access(t, path);
    QCOMPARE(t.cell(1024, Source_Address), QString("1.1.24")); // 1024 % 250
    QCOMPARE(knxFailures(t, FailuresWanted::All), QList<RowFailure>());
    Save_KNX_Access(t, path);
    QCOMPARE(readFile(path).count("<row "), 1024);
}

// The cases are a full load, a load stopped in row 2 by a missing Position, and a file that never
// closes its elements.
void TestKnxAccessFile::loadIntoFilledTable_data()
{
    QTest::addColumn<QByteArray>("file");
    QByteArray withoutPosition = rowElement(2);
    withoutPosition.replace(" Position=\"0\"", "");
    QTest::newRow("two rows") << QByteArray("<BACnet_to_KNX><KNX_in_Write>" + rowElement(1) + rowElement(2)
                                            + "</KNX_in_Write></BACnet_to_KNX>");
    QTest::newRow("row 2 without Position") << QByteArray("<BACnet_to_KNX><KNX_in_Write>" + rowElement(1)
                                                          + withoutPosition + "</KNX_in_Write></BACnet_to_KNX>");
    QTest::newRow("malformed") << QByteArray("<BACnet_to_KNX><KNX_in_Write>");
}

// Loading into a table that holds other texts in every cell leaves nothing of them:
// the table ends as the same load leaves a new table.
void TestKnxAccessFile::loadIntoFilledTable()
{
    QFETCH(QByteArray, file);
    writeFile(path, file);
    Table fresh(Layout);
    Table filled(Layout);
    // Every cell gets text that the load must replace. The column number inside the text shows
    // which cell leaked if a compare fails.
    for (int row = 1; row <= filled.rowCount(); ++row) {
        for (int col = 1; col <= filled.columnCount(); ++col)
            filled.setCell(row, col, QStringLiteral("old %1").arg(col));
    }
    // Errors are swallowed because two of the cases throw; only what each load leaves in the table
    // is compared.
    const auto load = [&](Table &t) {
        try {
            Load_KNX_Access(t, path);
        } catch (const GatewrightError &) {
        }
    };
    load(fresh);
    load(filled);
    for (int row = 1; row <= fresh.rowCount(); ++row)
        QCOMPARE(rowOf(filled, row), rowOf(fresh, row));
}

// Pins the exact bytes written. The output uses two-space indentation, writes the empty
// KNX_in_Read as a self-closing element, and lists the attributes in column order with empty
// values written out. A version comment follows the root. In Mnemonic the quote, < and & are
// escaped, while > is written as is.
void TestKnxAccessFile::savedBytes()
{
    Table t(Layout);
    setRow(t, 1, ValidRow);
    t.setCell(1, Mnemonic, "a\"<&>");
    Save_KNX_Access(t, path);
    QCOMPARE(readFile(path),
             QByteArray("<BACnet_to_KNX>\n"
                        "  <KNX_in_Read />\n"
                        "  <KNX_in_Write>\n"
                        "    <row Enable=\"Y\" Source_Address=\"1.1.1\" Destination_Address=\"1/1/1\" APCI=\"Write\""
                        " Priority=\"Low\" Format=\"None\" MultiplicationFactor=\"\" Extended=\"\" ReTest=\"\""
                        " On_Command=\"\" On_Change=\"\" On_Timer=\"\" Poll_Time=\"\" Position=\"0\" Bit_Mode=\"No\""
                        " Length=\"2\" TimeOut=\"0\" Mnemonic=\"a&quot;&lt;&amp;>\" />\n"
                        "  </KNX_in_Write>\n"
                        "</BACnet_to_KNX>\n"
                        "<!--SW_VERSION = 1.104-->\n"));
}

// Row 3, whose Source_Address is a single blank, ends the table. Rows 3 and 4 are therefore not
// saved and load back reset, even though row 4 is valid. Row 2 is disabled and holds an invalid
// address, yet it is saved, so saving does not validate.
void TestKnxAccessFile::saveStopsAtEndOfTable()
{
    Table t(Layout);
    setRow(t, 1, ValidRow);
    setRow(t, 2, {{Enable, "N"}, {Source_Address, "bad"}});
    setRow(t, 3, {{Source_Address, " "}});
    setRow(t, 4, ValidRow);
    Save_KNX_Access(t, path);
    Table back(Layout);
    Load_KNX_Access(back, path);
    QCOMPARE(rowOf(back, 1), rowOf(t, 1));
    QStringList second = rowOf(t, 2);
    second[Priority - 1] = "Normal"; // an empty Priority loads as "Normal"
    QCOMPARE(rowOf(back, 2), second);
    QCOMPARE(rowOf(back, 3), resetRow(18));
    QCOMPARE(rowOf(back, 4), resetRow(18));

    // A reset table ends at row 1, so the section is written as an empty element.
    t.reset();
    Save_KNX_Access(t, path);
    QVERIFY(readFile(path).contains("<KNX_in_Write />"));
}

// Every cell of all 1024 rows carries leading and trailing blanks and a non-ASCII letter, and each
// row sets Priority to Urgent, which loads unchanged, unlike LOW. The load must give back the
// saved text exactly.
void TestKnxAccessFile::roundTripFullTable()
{
    Table t(Layout);
    for (int row = 1; row <= t.rowCount(); ++row) {
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(row, col, QStringLiteral(" r%1c%2 ü ").arg(row).arg(col));
        t.setCell(row, Priority, "Urgent");
    }
    Save_KNX_Access(t, path);
    Table back(Layout);
    Load_KNX_Access(back, path);
    for (int row = 1; row <= t.rowCount(); ++row)
        QCOMPARE(rowOf(back, row), rowOf(t, row));
}

// Each case overrides cells of ValidRow. For checks that report a limit, that number follows the
// message text.
void TestKnxAccessFile::validation_data()
{
    QTest::addColumn<Cells>("changes");
    QTest::addColumn<QString>("message"); // the text after "Error row 1", empty: passes

    const QString source = messages[Msg::KnxSourceAddressInvalid];
    const QString individual = messages[Msg::KnxDestinationAddressInvalid];
    const QString group = messages[Msg::KnxGroupAddressInvalid];
    const QString apci = messages[Msg::KnxApciInvalid], priority = messages[Msg::KnxPriorityInvalid];
    const QString pollTime = messages[Msg::KnxPollTimeOutOfRange], bitMode = messages[Msg::KnxBitModeInvalid];
    const QString timeOut = messages[Msg::KnxTimeOutOutOfRange];

    QTest::newRow("valid row") << Cells{} << "";
    QTest::newRow("source 15.15.255") << Cells{{Source_Address, " 15.15.255 "}} << "";
    QTest::newRow("source 0.0.0") << Cells{{Source_Address, "0.0.0"}} << "";
    QTest::newRow("source 16.1.1") << Cells{{Source_Address, "16.1.1"}} << source;
    QTest::newRow("source group") << Cells{{Source_Address, "1/1/1"}} << source;
    // Destination_Address accepts individual addresses including 0.0.0, group addresses and a
    // plain number. It rejects the all-zero group 0/0, and empty text fails as a group address.
    QTest::newRow("destination individual") << Cells{{Destination_Address, "1.1.2"}} << "";
    QTest::newRow("destination 0.0.0") << Cells{{Destination_Address, "0.0.0"}} << "";
    QTest::newRow("destination 1.16.1") << Cells{{Destination_Address, "1.16.1"}} << individual;
    QTest::newRow("destination plain 4660") << Cells{{Destination_Address, "4660"}} << "";
    QTest::newRow("destination 0/0") << Cells{{Destination_Address, "0/0"}} << group;
    QTest::newRow("destination empty") << Cells{{Destination_Address, ""}} << group;
    // APCI takes a name in any case or a number up to 1023. A trailing blank after the name fails.
    QTest::newRow("apci read lower") << Cells{{APCI, "read"}} << "";
    QTest::newRow("apci 1023") << Cells{{APCI, "1023"}} << "";
    QTest::newRow("apci 1024") << Cells{{APCI, "1024"}} << apci;
    QTest::newRow("apci -1") << Cells{{APCI, "-1"}} << apci;
    QTest::newRow("apci Write blank") << Cells{{APCI, "Write "}} << apci;
    QTest::newRow("priority System") << Cells{{Priority, "System"}} << "";
    // Priority is compared with case, as when loading.
    QTest::newRow("priority capitals") << Cells{{Priority, "LOW"}} << priority;
    QTest::newRow("format blank") << Cells{{Format, " "}} << messages[Msg::KnxFormatEmpty];
    // Both a comma and a point are accepted as the decimal sign, and a factor of only blanks
    // passes.
    QTest::newRow("factor 0,5") << Cells{{MultiplicationFactor, "0,5"}} << "";
    QTest::newRow("factor 0.5") << Cells{{MultiplicationFactor, "0.5"}} << "";
    QTest::newRow("factor blank") << Cells{{MultiplicationFactor, "  "}} << "";
    QTest::newRow("factor abc") << Cells{{MultiplicationFactor, "abc"}} << messages[Msg::KnxMulFactorInvalid];
    QTest::newRow("timer off, no poll time") << Cells{{On_Timer, "N"}, {Poll_Time, ""}} << "";
    // On_Timer is matched in any case. Only when it is on must Poll_Time lie within 1..100000000.
    QTest::newRow("timer on, poll 0") << Cells{{On_Timer, "y"}, {Poll_Time, "0"}} << pollTime;
    QTest::newRow("timer on, poll 1") << Cells{{On_Timer, "Y"}, {Poll_Time, "1"}} << "";
    QTest::newRow("timer on, poll max") << Cells{{On_Timer, "Y"}, {Poll_Time, "100000000"}} << "";
    QTest::newRow("timer on, poll max+1") << Cells{{On_Timer, "Y"}, {Poll_Time, "100000001"}} << pollTime;
    // The out-of-range Position message ends with 1438. A one-byte field at 1438 fits, while
    // Length 2 from 1438 reaches 1439 and fails as past the memory end.
    QTest::newRow("position 1438 length 1") << Cells{{Position, "1438"}, {Length, "1"}} << "";
    QTest::newRow("position 1439") << Cells{{Position, "1439"}, {Length, "1"}} << messages[Msg::KnxPositionOutOfRange] + "1438";
    QTest::newRow("position empty") << Cells{{Position, ""}} << messages[Msg::KnxPositionOutOfRange] + "1438";
    // 4294967297 is 2^32 + 1; it is not read as 1, so it fails.
    QTest::newRow("position wraps into range") << Cells{{Position, "4294967297"}} << messages[Msg::KnxPositionOutOfRange] + "1438";
    QTest::newRow("position 1438 length 2") << Cells{{Position, "1438"}, {Length, "2"}} << messages[Msg::KnxPastMemoryEnd] + "1439";
    QTest::newRow("bit mode no any case") << Cells{{Bit_Mode, "NO"}} << "";
    QTest::newRow("bit mode 8") << Cells{{Bit_Mode, "8"}} << bitMode;
    QTest::newRow("bit mode empty") << Cells{{Bit_Mode, ""}} << bitMode;
    // In bit mode Length counts bits starting at the Bit_Mode bit. Two bits from bit 7 at 1437
    // spill into byte 1438 and fit; the same two bits at 1438 reach 1439 and fail.
    QTest::newRow("bit 7 length 2 at 1437") << Cells{{Bit_Mode, "7"}, {Length, "2"}, {Position, "1437"}} << "";
    QTest::newRow("bit 7 length 2 at 1438")
        << Cells{{Bit_Mode, "7"}, {Length, "2"}, {Position, "1438"}} << messages[Msg::KnxPastMemoryEnd] + "1439";
    // The Length limits are 14 bytes, 255 with Extended, and in bit mode 112 and 2040, which are
    // 14 × 8 and 255 × 8.
    QTest::newRow("length 0") << Cells{{Length, "0"}} << messages[Msg::KnxLengthOutOfRange] + "14";
    QTest::newRow("byte length 14") << Cells{{Length, "14"}} << "";
    QTest::newRow("byte length 15") << Cells{{Length, "15"}} << messages[Msg::KnxLengthOutOfRange] + "14";
    QTest::newRow("extended length 255") << Cells{{Extended, "y"}, {Length, "255"}} << "";
    QTest::newRow("extended length 256") << Cells{{Extended, "Y"}, {Length, "256"}} << messages[Msg::KnxLengthOutOfRange] + "255";
    QTest::newRow("bit length 112") << Cells{{Bit_Mode, "0"}, {Length, "112"}} << "";
    QTest::newRow("bit length 113") << Cells{{Bit_Mode, "0"}, {Length, "113"}} << messages[Msg::KnxLengthOutOfRange] + "112";
    QTest::newRow("bit extended 2040") << Cells{{Bit_Mode, "0"}, {Extended, "Y"}, {Length, "2040"}} << "";
    QTest::newRow("bit extended 2041")
        << Cells{{Bit_Mode, "0"}, {Extended, "Y"}, {Length, "2041"}} << messages[Msg::KnxLengthOutOfRange] + "2040";
    QTest::newRow("timeout max") << Cells{{TimeOut, "100000000"}} << "";
    QTest::newRow("timeout max+1") << Cells{{TimeOut, "100000001"}} << timeOut;
    QTest::newRow("timeout empty") << Cells{{TimeOut, ""}} << timeOut;
    // Checks run in a fixed order and only the first failure is reported, so a bad APCI hides a
    // bad TimeOut.
    QTest::newRow("first failing step wins") << Cells{{APCI, "x"}, {TimeOut, "x"}} << apci;
}

// setRow is applied twice so that the case's changes land on top of a valid row. The expected text
// is the row prefix, the row number 1 and the case message, or an empty string when the row
// passes.
void TestKnxAccessFile::validation()
{
    QFETCH(Cells, changes);
    QFETCH(QString, message);
    Table t(Layout);
    setRow(t, 1, ValidRow);
    setRow(t, 1, changes);
    QCOMPARE(Controllo_dati(t, messages), message.isEmpty() ? QString() : messages[Msg::KnxErrorRowPrefix] + "1" + message);
}

// Row 2 is disabled by " N" despite the leading blank, so its empty Destination_Address and Length
// 99 go unchecked. Row 4 is empty and ends the table, so the bad row 5 is never checked. Turning
// row 2 on with " Y " reports the empty destination, which is checked before Length.
void TestKnxAccessFile::validationSkipsDisabledRowsAndStopsAtEnd()
{
    Table t(Layout);
    setRow(t, 1, ValidRow);
    setRow(t, 2, {{Enable, " N"}, {Source_Address, "1.1.1"}, {Length, "99"}});
    setRow(t, 3, ValidRow);
    setRow(t, 5, {{Source_Address, "bad"}});
    QCOMPARE(Controllo_dati(t, messages), QString());
    t.setCell(2, Enable, " Y ");
    QCOMPARE(Controllo_dati(t, messages), messages[Msg::KnxErrorRowPrefix] + "2" + messages[Msg::KnxGroupAddressInvalid]);
}

// Pins the full text for the default messages: the prefix, the row number 3, the Length message
// and its limit 14 are joined with nothing between them. Rows 1 and 2 pass.
void TestKnxAccessFile::messageComposition()
{
    Table t(Layout);
    for (int row = 1; row <= 3; ++row)
        setRow(t, row, ValidRow);
    t.setCell(3, Length, "20");
    QCOMPARE(Controllo_dati(t, messages),
             QString("Error row 3!! [KNX in Write] Length must be between 1 and 14"));
}

// Each failure records the row, column, column name, message and an optional limit. Row 2 fails
// APCI, then Length, since 14 bytes from 1430 pass the end and the limit 1439 is reported on the
// Length column, then the empty TimeOut. Row 3 fails the empty Position with limit 1438, then
// Bit_Mode 9. First mode keeps only the earliest failure.
void TestKnxAccessFile::allFailuresOfARow()
{
    Table t(Layout);
    setRow(t, 1, ValidRow);
    setRow(t, 2, ValidRow);
    setRow(t, 2, {{APCI, "x"}, {Position, "1430"}, {Length, "14"}, {TimeOut, ""}});
    setRow(t, 3, ValidRow);
    setRow(t, 3, {{Bit_Mode, "9"}, {Position, ""}});
    const QList<RowFailure> expected = {
        {2, APCI, QLatin1StringView("APCI"), Msg::KnxApciInvalid, std::nullopt},
        {2, Length, QLatin1StringView("Length"), Msg::KnxPastMemoryEnd, 1439},
        {2, TimeOut, QLatin1StringView("TimeOut"), Msg::KnxTimeOutOutOfRange, std::nullopt},
        {3, Position, QLatin1StringView("Position"), Msg::KnxPositionOutOfRange, 1438},
        {3, Bit_Mode, QLatin1StringView("Bit_Mode"), Msg::KnxBitModeInvalid, std::nullopt},
    };
    QCOMPARE(knxFailures(t, FailuresWanted::All), expected);
    QCOMPARE(knxFailures(t, FailuresWanted::First), expected.mid(0, 1));
}

QTEST_GUILESS_MAIN(TestKnxAccessFile)
#include "TestKnxAccessFile.moc"
