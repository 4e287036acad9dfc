/*
 * Tests the check verb by calling runCheck in-process on a temporary folder, with both output
 * streams captured into strings. Each test writes configuration XML into that folder and compares
 * the report, which always lists ParGen.xml, KNX_SetAccess.xml and ModbusTCPM_SetAccess.xml in
 * that order, along with the exit status. Status 0 means every file passed, 1 means a check failed
 * or a file could not be loaded, and 2 means a usage error, with nothing on stdout. init gives
 * each test function a new empty folder, so files written by one test never reach the next.
 */
#include "cli/Commands.h"

#include "TestFiles.h"

#include <QtTest>

namespace {

// Builds one self-closing KNX row with a fixed set of attributes, where only Source_Address and
// Length vary, so a test can make a single field invalid.
QByteArray knxRow(const QByteArray &source, const QByteArray &length)
{
    return "<row Enable=\"Y\" Source_Address=\"" + source
           + "\" Destination_Address=\"1/1/1\" APCI=\"Write\" Priority=\"Low\" Format=\"None\""
             " MultiplicationFactor=\"\" Extended=\"\" ReTest=\"\" On_Command=\"\" On_Change=\"\" On_Timer=\"\""
             " Poll_Time=\"\" Position=\"0\" Bit_Mode=\"No\" Length=\"" + length + "\" TimeOut=\"0\" Mnemonic=\"\"/>";
}

// status is the verb's return value; out and err hold everything the verb wrote to each stream.
struct Run
{
    int status;
    QString out;
    QString err;
};

// QTextStream buffers its writes, so both streams are flushed before the strings are copied out;
// without the flush the captured text could be cut short.
Run check(const QStringList &args)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = runCheck(args, CliStreams{outStream, errStream});
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

} // namespace

class TestCheckCommand : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function; emplace destroys the previous QTemporaryDir,
    // which removes its folder, and then creates a new one.
    void init()
    {
        dir.emplace(); // a fresh folder for every test function
        QVERIFY(dir->isValid());
    }
    void emptyFolderIsOk();
    void failuresAndLoadErrors();
    void allListsEveryFailingCheck();
    void usageErrors_data();
    void usageErrors();
    void fifoIsRefused_data();
    void fifoIsRefused();

private:
    QString file(const char *name) const { return dir->filePath(name); }
    // dir is only valid once init has run.
    std::optional<QTemporaryDir> dir;
};

void TestCheckCommand::emptyFolderIsOk()
{
    // A folder with no configuration files at all still reports each of the three files as OK.
    const Run r = check({dir->path()});
    QCOMPARE(r.out, QString("ParGen.xml: OK\nKNX_SetAccess.xml: OK\nModbusTCPM_SetAccess.xml: OK\n"));
    QCOMPARE(r.status, 0);
}

void TestCheckCommand::failuresAndLoadErrors()
{
    // Rows 1 and 2 have Length 2, inside 1 to 14, and row 3 has 20; without --all only that first
    // failure is reported, on the file's line.
    writeFile(file("KNX_SetAccess.xml"), "<BACnet_to_KNX><KNX_in_Write>" + knxRow("1.1.1", "2") + knxRow("1.1.2", "2")
                                             + knxRow("1.1.3", "20") + "</KNX_in_Write></BACnet_to_KNX>");
    // The Modbus file stops inside an open element, so the XML parser fails and the file gets a
    // load error instead of check results.
    writeFile(file("ModbusTCPM_SetAccess.xml"), "<PROFINET_Master_to_Modbus_TCP_Master>\n<Modbus_Read>");
    const Run r = check({dir->path()});
    // The load error names the full native path, while each line starts with the bare file name.
    const QString modbusPath = QDir::toNativeSeparators(file("ModbusTCPM_SetAccess.xml"));
    QCOMPARE(r.out, QString("ParGen.xml: OK\n"
                            "KNX_SetAccess.xml: Error row 3!! [KNX in Write] Length must be between 1 and 14\n"
                            "ModbusTCPM_SetAccess.xml: load error: ")
                        + modbusPath + ": Start-end tags mismatch at line 2, column 13\n");
    // A load error alone gives status 1, the same as a failed check.
    QCOMPARE(r.status, 1);
}

void TestCheckCommand::allListsEveryFailingCheck()
{
    // ParGen gets two invalid fields: KNX_ID_DEV 0.0.0 and an IP byte of 256, one above the 0 to
    // 255 range.
    writeFile(file("ParGen.xml"), "<Par_Gen><KNX_ID_DEV>0.0.0</KNX_ID_DEV>"
                                  "<Modbus_TCP_Master_IP2>256</Modbus_TCP_Master_IP2></Par_Gen>");
    // Row 2 breaks two fields, APCI and Length, and row 1 has Length 0, below the range, so --all
    // must list three KNX failures.
    QByteArray bad = knxRow("1.1.3", "20");
    bad.replace("APCI=\"Write\"", "APCI=\"x\"");
    writeFile(file("KNX_SetAccess.xml"),
              "<BACnet_to_KNX><KNX_in_Write>" + knxRow("1.1.1", "0") + bad + "</KNX_in_Write></BACnet_to_KNX>");
    // With --all, each file's line still carries its first failure, and every failing field
    // follows on its own indented line, named by row and attribute.
    const Run r = check({dir->path(), "--all"});
    QCOMPARE(r.out, QString("ParGen.xml: Error KNX!! ID Device must be a valid KNX Address (Ex. 1.1.20)\n"
                            "  KNX_ID_DEV: Error KNX!! ID Device must be a valid KNX Address (Ex. 1.1.20)\n"
                            "  Modbus_TCP_Master_IP2: Error Modbus TCP Master!! IP Address 2 must be between 0 and 255\n"
                            "KNX_SetAccess.xml: Error row 1!! [KNX in Write] Length must be between 1 and 14\n"
                            "  row 1, Length: !! [KNX in Write] Length must be between 1 and 14\n"
                            "  row 2, APCI: !! [KNX in Write] APCI must be between 0 and 1023 or use the value Read or Write\n"
                            "  row 2, Length: !! [KNX in Write] Length must be between 1 and 14\n"
                            "ModbusTCPM_SetAccess.xml: OK\n"));
    QCOMPARE(r.status, 1);
}

void TestCheckCommand::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    // A folder that does not exist counts as a usage error here (status 2), like a missing, extra
    // or unknown argument.
    QTest::newRow("no folder") << QStringList();
    QTest::newRow("unknown option") << QStringList({".", "--every"});
    QTest::newRow("too many") << QStringList({".", "--all", "x"});
    QTest::newRow("missing folder") << QStringList({"/nonexistent/gatewright"});
}

void TestCheckCommand::usageErrors()
{
    QFETCH(QStringList, args);
    const Run r = check(args);
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(!r.err.isEmpty());
}

void TestCheckCommand::fifoIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ParGen") << "ParGen.xml";
    QTest::newRow("KNX") << "KNX_SetAccess.xml";
    QTest::newRow("Modbus") << "ModbusTCPM_SetAccess.xml";
}

// A FIFO in place of a configuration file is refused by name, without waiting for a
// writer, by check and by compile alike.
void TestCheckCommand::fifoIsRefused()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, name);
    const Fifo fifo(dir->filePath(name));
    // The FIFO must exist, or the test would only show that a missing file is tolerated.
    QVERIFY(fifo.made());
    const QString refusal = QDir::toNativeSeparators(dir->filePath(name)) + QStringLiteral(": not a regular file");
    // check has to return rather than block opening the FIFO; the refusal is a load error for that
    // file, so the status is 1.
    const Run r = check({dir->path()});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.out.contains(name + QStringLiteral(": load error: Cannot read ") + refusal), qPrintable(r.out));

    // compile is run on the same folder with its own streams; only err is flushed because only err
    // is inspected.
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    QCOMPARE(runCompile({dir->path()}, CliStreams{outStream, errStream}), 1);
    errStream.flush();
    QVERIFY2(err.contains(refusal), qPrintable(err));
    // A refused input must leave no image in the bin folder.
    QVERIFY(!QFile::exists(dir->filePath("bin/bank.bin")));
#else
    QSKIP("FIFOs are a POSIX feature");
#endif
}

QTEST_GUILESS_MAIN(TestCheckCommand)
#include "TestCheckCommand.moc"
