/*
 * Exercises the export, import and import-ets verbs against a temporary configuration folder,
 * capturing each verb's exit status and its out and err text through run. Each test writes the
 * configuration files it needs into the folder made by init, calls one verb, then compares the
 * printed report and the bytes left on disk. The refusal tests require exit status 1 and a
 * configuration left byte for byte as it was. The usage rows require status 2 and no file created
 * in the folder.
 */
#include "cli/Commands.h"

#include "CliRun.h"

#include "TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

const QByteArray modbusFile =
    "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>"
    "<row Enable=\"Y\" IP_Address=\"10.0.0.1\" Port=\"502\" Slave_ID=\"1\" Type=\"Holding Register\" Address=\"0\""
    " NPoint=\"2\" PollTime=\"100\" MaxError=\"3\" Position=\"0\" Bit=\"\" Swap=\"N\" Mnemonic=\"Pumpe\"/>"
    "</Modbus_Read><Modbus_Write>"
    "<row Enable=\"Y\" IP_Address=\"10.0.0.2\" Port=\"502\" Slave_ID=\"2\" Type=\"Coil Status\" Address=\"5\""
    " NPoint=\"3\" UseFC1516=\"N\" PollTime=\"0\" OnChange=\"Y\" OnCMD=\"N\" MaxError=\"3\" Position=\"10\" Bit=\"2\""
    " Swap=\"N\" Mnemonic=\"Ventil, \u00e4\"/>"
    "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>";

// Header of a read-table CSV with 13 columns. The write table adds UseFC1516, OnChange and OnCMD,
// as the export test's expected header shows.
const QByteArray ReadHeader =
    "Enable,IP_Address,Port,Slave_ID,Type,Address,NPoint,PollTime,MaxError,Position,Bit,Swap,Mnemonic\r\n";

} // namespace

class TestImportCommands : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Replacing the optional destroys the previous test's QTemporaryDir, which removes its
        // folder, so every test function starts in an empty directory; usage relies on this when
        // it checks that no file appeared.
        dir.emplace();
        QVERIFY(dir->isValid());
    }
    void exportWritesTheTable();
    void importReplacesOneTableOfTheModbusFile();
    void importRefusesAndWritesNothing_data();
    void importRefusesAndWritesNothing();
    void etsImportWritesAndReports();
    void etsDryRunAndJson();
    void etsRefusesAndWritesNothing_data();
    void etsRefusesAndWritesNothing();
    void usage_data();
    void usage();

private:
    // Path of name inside the current test folder; valid only after init has emplaced dir.
    QString file(const char *name) const { return dir->filePath(name); }
    std::optional<QTemporaryDir> dir;
};

// Exports only the write table with ';' as separator. The file must start with the UTF-8 byte
// order mark and use CRLF line ends. 'Ventil, ä' stays unquoted because its comma is not the
// separator, and the read row ('Pumpe') is absent.
void TestImportCommands::exportWritesTheTable()
{
    writeFile(file("ModbusTCPM_SetAccess.xml"), modbusFile);
    const Run r = run(runExport, {dir->path(), "write", "-o", file("w.csv"), "--sep", ";"});
    QCOMPARE(r.status, 0);
    QCOMPARE(readFile(file("w.csv")),
             "\xEF\xBB\xBF"
             "Enable;IP_Address;Port;Slave_ID;Type;Address;NPoint;UseFC1516;PollTime;OnChange;OnCMD;MaxError;Position;"
             "Bit;Swap;Mnemonic\r\n"
             "Y;10.0.0.2;502;2;Coil Status;5;3;N;0;Y;N;3;10;2;N;Ventil, \xC3\xA4\r\n");
}

void TestImportCommands::importReplacesOneTableOfTheModbusFile()
{
    writeFile(file("ModbusTCPM_SetAccess.xml"), modbusFile);
    writeFile(file("r.csv"), ReadHeader + "Y,10.0.0.9,502,1,Coil Status,0,8,100,3,99999,0,N,\"a\r\nb\"\r\n"
                                           "Y,10.0.0.9,502,1,Bogus,0,8,100,3,0,0,N,c\r\n");
    const Run r = run(runImport, {dir->path(), "read", file("r.csv")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, "warning: line 4, column Type: \"Bogus\" is not one of the column's items\n"
                    "2 rows imported from row 1\n"
                    "ModbusTCPM_SetAccess.xml: Error row 1!! [Modbus Read] Position must be between 0 and 1438\n"
                    "  row 1, Position: !! [Modbus Read] Position must be between 0 and 1438\n"
                    "  row 1, Position: !! [Modbus Read] Too many bytes to save starting from the Position indicate\n");
    const QByteArray saved = readFile(file("ModbusTCPM_SetAccess.xml"));
    QVERIFY(saved.contains("IP_Address=\"10.0.0.9\" Port=\"502\""));
    // The CR LF inside the attribute may be stored either as character references or raw; both
    // forms are accepted.
    QVERIFY(saved.contains("Mnemonic=\"a&#13;&#10;b\"") || saved.contains("Mnemonic=\"a\r\nb\""));
    QVERIFY(!saved.contains("Pumpe"));
    QVERIFY(saved.contains("Mnemonic=\"Ventil, \xC3\xA4\"")); // the write table as it was

    // Appending puts the rows after the last row in use.
    writeFile(file("r2.csv"), ReadHeader + "Y,10.0.0.7,502,1,Coil Status,0,8,100,3,0,0,N,x\r\n");
    // After the first import the read table holds two rows, so --append starts at row 3; only the
    // first output line is compared.
    QCOMPARE(run(runImport, {dir->path(), "read", file("r2.csv"), "--append"}).out.section('\n', 0, 0),
             "1 rows imported from row 3");
}

void TestImportCommands::importRefusesAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("error");
    // The data row has 2 fields against the 13 of the header, so the import stops before touching
    // the configuration.
    QTest::newRow("field count") << modbusFile << ReadHeader + "Y,10.0.0.9\r\n"
                                 << "line 2: 2 fields, the header has 13\n";
    // A truncated XML file; the expected error text is only the file name prefix.
    QTest::newRow("configuration does not load") << QByteArray("<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>")
                                                 << ReadHeader << "ModbusTCPM_SetAccess.xml: ";
}

// Each row must fail with status 1 and an error containing the expected text. The configuration
// must stay unchanged byte for byte, and nothing may be written to the out stream.
void TestImportCommands::importRefusesAndWritesNothing()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, csv);
    QFETCH(QString, error);
    writeFile(file("ModbusTCPM_SetAccess.xml"), config);
    writeFile(file("r.csv"), csv);
    const Run r = run(runImport, {dir->path(), "read", file("r.csv")});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(error), qPrintable(r.err));
    QCOMPARE(readFile(file("ModbusTCPM_SetAccess.xml")), config);
    QVERIFY(r.out.isEmpty());
}

// Imports an ETS group address export into the KNX write table with APCI Read, taking
// Source_Address from KNX_ID_DEV in ParGen.xml (1.1.77). New Positions start at 11, right after
// byte 10, the last byte the Modbus rows use, not in the free gap 4-9. The row whose datapoint
// type has no known size keeps Position and Length empty. That is why row 3 fails both checks
// while the file is still written.
void TestImportCommands::etsImportWritesAndReports()
{
    writeFile(file("ParGen.xml"), "<Par_Gen><KNX_ID_DEV>1.1.77</KNX_ID_DEV></Par_Gen>");
    writeFile(file("ModbusTCPM_SetAccess.xml"), modbusFile); // bytes 0-3 and 10 in use
    const QString ets = QStringLiteral(TEST_DATA_DIR "/ets/three-columns-utf16.csv");
    const Run r = run(runImportEts, {dir->path(), ets, "--apci", "Read"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, "3 new rows, 0 updated, 1 warning\n"
                    "warning: line 6: datapoint type \"DPST-999-1\" has no known size: Length and Position are left empty\n"
                    "KNX_SetAccess.xml: Error row 3!! [KNX in Write] Position must be between 0 and 1438\n"
                    "  row 3, Position: !! [KNX in Write] Position must be between 0 and 1438\n"
                    "  row 3, Length: !! [KNX in Write] Length must be between 1 and 14\n");
    QCOMPARE(readFile(file("KNX_SetAccess.xml")),
             "<BACnet_to_KNX>\n  <KNX_in_Read />\n  <KNX_in_Write>\n"
             "    <row Enable=\"Y\" Source_Address=\"1.1.77\" Destination_Address=\"2/1/10\" APCI=\"Read\" Priority=\"Low\""
             " Format=\"None\" MultiplicationFactor=\"\" Extended=\"N\" ReTest=\"N\" On_Command=\"N\" On_Change=\"Y\""
             " On_Timer=\"N\" Poll_Time=\"\" Position=\"11\" Bit_Mode=\"No\" Length=\"1\" TimeOut=\"0\" Mnemonic=\"Ventil Bad\" />\n"
             "    <row Enable=\"Y\" Source_Address=\"1.1.77\" Destination_Address=\"2/1/11\" APCI=\"Read\" Priority=\"Low\""
             " Format=\"None\" MultiplicationFactor=\"\" Extended=\"N\" ReTest=\"N\" On_Command=\"N\" On_Change=\"Y\""
             " On_Timer=\"N\" Poll_Time=\"\" Position=\"12\" Bit_Mode=\"No\" Length=\"4\" TimeOut=\"0\" Mnemonic=\"Z\xC3\xA4hler\" />\n"
             "    <row Enable=\"Y\" Source_Address=\"1.1.77\" Destination_Address=\"2/1/12\" APCI=\"Read\" Priority=\"Low\""
             " Format=\"None\" MultiplicationFactor=\"\" Extended=\"N\" ReTest=\"N\" On_Command=\"N\" On_Change=\"Y\""
             " On_Timer=\"N\" Poll_Time=\"\" Position=\"\" Bit_Mode=\"No\" Length=\"\" TimeOut=\"0\" Mnemonic=\"Unbekannt\" />\n"
             "  </KNX_in_Write>\n</BACnet_to_KNX>\n<!--SW_VERSION = 1.104-->\n");

    // Again, with the group names: the rows stay, only Mnemonic changes.
    const Run again = run(runImportEts, {dir->path(), ets, "--group-names"});
    // Rerunning with --group-names matches the three rows already present, so none are added. APCI
    // stays Read although --apci is not given this time, and the Mnemonic becomes the group names
    // joined with ' - '.
    QCOMPARE(again.out.section('\n', 0, 0), "0 new rows, 3 updated, 1 warning");
    QVERIFY(again.out.contains("changed: row 2: Mnemonic \"Z\u00e4hler\" becomes \"Heizung - Obergescho\u00df - Z\u00e4hler\"\n"));
    QVERIFY(readFile(file("KNX_SetAccess.xml")).contains("APCI=\"Read\""));
}

// With --dry-run no KNX_SetAccess.xml may appear, and --json turns the report into an object with
// new, written, warnings, rows and checks. With --positions none, row 1 fails the Position check.
void TestImportCommands::etsDryRunAndJson()
{
    const Run r = run(runImportEts, {dir->path(), QStringLiteral(TEST_DATA_DIR "/ets/two-level-and-free.csv"),
                                       "--dry-run", "--json", "--positions", "none"});
    QCOMPARE(r.status, 0);
    QVERIFY(!QFile::exists(file("KNX_SetAccess.xml")));
    const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(doc["new"].toInt(), 2);
    QCOMPARE(doc["written"].toBool(), false);
    QCOMPARE(doc["warnings"].toArray().size(), 2);
    QCOMPARE(doc["warnings"][0]["line"].toInt(), 4);
    QCOMPARE(doc["rows"][1]["address"].toString(), "300");
    QCOMPARE(doc["rows"][1]["row"].toInt(), 2);
    QCOMPARE(doc["checks"][0].toString(), "row 1, Position: !! [KNX in Write] Position must be between 0 and 1438");
}

void TestImportCommands::etsRefusesAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("knx");
    QTest::addColumn<QByteArray>("exportFile");
    QTest::addColumn<QString>("error");
    // A minimal export line of seven quoted fields with group address 1/1/1 and datapoint type
    // DPST-1-1.
    const QByteArray good = "\"a\",\"1/1/1\",\"\",\"\",\"\",\"DPST-1-1\",\"\"\r\n";
    // An empty knx means no KNX file is written beforehand.
    QTest::newRow("not an export") << QByteArray() << QByteArray("hello\n") << "is not a group address export of ETS";
    QTest::newRow("KNX file does not load") << QByteArray("<BACnet_to_KNX><KNX_in_Write><row/>") << good
                                            << "KNX_SetAccess.xml: ";
    // The only row has Source_Address and nothing else, and the refusal names the missing
    // Destination_Address.
    QTest::newRow("row without Position") << QByteArray("<BACnet_to_KNX><KNX_in_Write><row Source_Address=\"1.1.1\"/>"
                                                        "</KNX_in_Write></BACnet_to_KNX>")
                                          << good << "row 1 has no attribute \"Destination_Address\"";
}

// Every refusal exits with 1. The last comparison requires the KNX file to read back exactly as
// written, or as empty when none was written.
void TestImportCommands::etsRefusesAndWritesNothing()
{
    QFETCH(QByteArray, knx);
    QFETCH(QByteArray, exportFile);
    QFETCH(QString, error);
    if (!knx.isEmpty())
        writeFile(file("KNX_SetAccess.xml"), knx);
    writeFile(file("export.csv"), exportFile);
    const Run r = run(runImportEts, {dir->path(), file("export.csv")});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(error), qPrintable(r.err));
    QCOMPARE(readFile(file("KNX_SetAccess.xml")), knx);
}

void TestImportCommands::usage_data()
{
    // verb indexes the verbs array in usage: 0 export, 1 import, 2 import-ets.
    QTest::addColumn<int>("verb");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::newRow("export: unknown table") << 0 << QStringList{".", "modbus"} << 2;
    QTest::newRow("export: unknown separator") << 0 << QStringList{".", "knx", "--sep", "|"} << 2;
    QTest::newRow("export: no folder") << 0 << QStringList{"/nonexistent-gw", "knx"} << 2;
    QTest::newRow("import: no file") << 1 << QStringList{".", "knx"} << 2;
    QTest::newRow("import: no folder") << 1 << QStringList{"/nonexistent-gw", "knx", "f.csv"} << 2;
    QTest::newRow("import-ets: bad APCI") << 2 << QStringList{".", "f.csv", "--apci", "write"} << 2;
    QTest::newRow("import-ets: bad positions") << 2 << QStringList{".", "f.csv", "--positions", "first"} << 2;
    QTest::newRow("import-ets: unknown option") << 2 << QStringList{".", "f.csv", "--force"} << 2;
    // A missing export file is not a usage error, so it exits with 1 rather than 2.
    QTest::newRow("import-ets: missing export") << 2 << QStringList{".", "/nonexistent-gw.csv", "--dry-run"} << 1;
}

void TestImportCommands::usage()
{
    QFETCH(int, verb);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    int (*verbs[])(const QStringList &, CliStreams) = {runExport, runImport, runImportEts};
    // '.' stands for the test folder; other paths such as /nonexistent-gw are passed as they are.
    if (args.first() == QLatin1String("."))
        args.first() = dir->path();
    const Run r = run(verbs[verb], args);
    QCOMPARE(r.status, status);
    QVERIFY(!r.err.isEmpty());
    // No verb may leave a file in the folder when it rejects its arguments.
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestImportCommands)
#include "TestImportCommands.moc"
