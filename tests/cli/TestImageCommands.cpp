/*
 * Tests the compile and dump verbs in-process through run from CliRun.h, on configuration folders
 * supplied by TestConfiguration. compile writes a 59392-byte image either to bin/bank.bin in the
 * folder or to the file given with -o, and dump reads such an image back as text or as JSON. The
 * tests fix the status convention: 0 for success, 1 for bad input or a failed read or write, and 2
 * for usage errors. They also check that a failed compile leaves an existing output file
 * untouched, and that dump refuses anything that is not a regular file of the right size before
 * reading it.
 */
#include "cli/Commands.h"

#include "CliRun.h"

#include "../image/ImageFixtures.h"
#include "TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <optional>

namespace {

// Returns an empty array when the file cannot be opened, so a missing image fails the size and
// content comparisons instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestImageCommands : public QObject
{
    Q_OBJECT
private slots:
    void compilesIntoBin_data();
    void compilesIntoBin();
    void compilesToOutput();
    void failureWritesNothing();
    void usageErrors_data();
    void usageErrors();
    void dumpShowsTheImage();
    void dumpJson();
    void dumpRefusesOtherFiles();
    void dumpRefusesWhatIsNoFile_data();
    void dumpRefusesWhatIsNoFile();
    void dumpChecksTheSizeBeforeReading();
};

void TestImageCommands::compilesIntoBin_data()
{
    QTest::addColumn<bool>("binExists");
    QTest::newRow("bin present") << true;
    QTest::newRow("bin missing") << false; // made as Update Device makes it
}

void TestImageCommands::compilesIntoBin()
{
    QFETCH(bool, binExists);
    TestConfiguration c;
    // Only in the bin present case does the test make the folder; otherwise compile has to create
    // it.
    if (binExists)
        QVERIFY(QDir(c.dir.path()).mkdir(QStringLiteral("bin")));
    writeParGenFile(c.parGen(), dialogDefaultParGen());
    writeModbusFile(c.modbus(), {Modbus_Read_Row()}, {});
    const Run r = run(runCompile, {c.dir.path()});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    const QByteArray image = readAll(pathJoin(pathJoin(c.dir.path(), QStringLiteral("bin")), QStringLiteral("bank.bin")));
    // An image is always exactly this size; dump refuses any other size.
    QCOMPARE(image.size(), 59392);
    QCOMPARE(image.left(32), hexBytes("00 00 00 00 E8 03 00 00 01 03 00 00 0A 00 F6 01 0A 00 A8 C0 00 00 00 00 "
                                 "03 00 00 00 00 00 14 00"));
    QCOMPARE(image.right(4), hexBytes("2C 13 00 00")); // 4,907 and one Modbus record
}

void TestImageCommands::compilesToOutput()
{
    TestConfiguration c;
    const QString output = pathJoin(c.dir.path(), QStringLiteral("out.bin"));
    const Run r = run(runCompile, {c.dir.path(), QStringLiteral("-o"), output});
    QCOMPARE(r.status, 0);
    QCOMPARE(readAll(output).right(4), hexBytes("CD 11 00 00"));
    // With -o, only the named file is written and the bin folder is not created.
    QVERIFY(!QFile::exists(pathJoin(c.dir.path(), QStringLiteral("bin"))));
}

void TestImageCommands::failureWritesNothing()
{
    TestConfiguration c;
    const QString output = pathJoin(c.dir.path(), QStringLiteral("out.bin"));
    writeText(output, QStringLiteral("earlier image"));
    // A KNX row without Length makes compile fail, and the existing output file must keep its
    // earlier content.
    writeKnxFile(c.knx(), {without(knxRow(), "Length")});
    const Run r = run(runCompile, {c.dir.path(), QStringLiteral("-o"), output});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(QStringLiteral("row 1 of KNX_in_Write: attribute Length is missing")), qPrintable(r.err));
    QCOMPARE(readAll(output), QByteArray("earlier image"));

    // A file in place of the bin folder: the save fails and says so.
    writeKnxFile(c.knx(), {});
    const QString bin = pathJoin(c.dir.path(), QStringLiteral("bin"));
    writeText(bin, QStringLiteral("not a folder"));
    const Run noBin = run(runCompile, {c.dir.path()});
    QCOMPARE(noBin.status, 1);
    QVERIFY2(noBin.err.contains(QDir::toNativeSeparators(bin) + QStringLiteral(": not a folder")), qPrintable(noBin.err));

    // A configuration folder that does not exist gives status 1 for compile, not a usage error.
    const Run noFolder = run(runCompile, {pathJoin(c.dir.path(), QStringLiteral("missing"))});
    QCOMPARE(noFolder.status, 1);
    QVERIFY(noFolder.err.contains(QStringLiteral("missing")));
}

void TestImageCommands::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList();
    // -o needs a file after it, so a trailing -o is a usage error.
    QTest::newRow("-o without file") << QStringList{"folder", "-o"};
    QTest::newRow("two folders") << QStringList{"a", "b"};
    QTest::newRow("unknown option") << QStringList{"a", "--force"};
}

void TestImageCommands::usageErrors()
{
    QFETCH(QStringList, args);
    const Run r = run(runCompile, args);
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.startsWith(QStringLiteral("usage: gatewright-cli compile")));
}

void TestImageCommands::dumpShowsTheImage()
{
    TestConfiguration c;
    writeParGenFile(c.parGen(), dialogDefaultParGen());
    writeKnxFile(c.knx(), {knxRow()});
    const QString image = pathJoin(c.dir.path(), QStringLiteral("bank.bin"));
    // The image is compiled to a chosen file first, and dump reads that file.
    QCOMPARE(run(runCompile, {c.dir.path(), QStringLiteral("-o"), image}).status, 0);
    const Run r = run(runDump, {image});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains(QStringLiteral("Checksum 0x")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("  #0 1.1.1 -> 1/1/1, APCI Write, priority Low, format None, factor 1, "
                                           "position 0, length 2 bytes, time-out 0 ms, poll 0 ms, flags -")),
             qPrintable(r.out));
}

void TestImageCommands::dumpJson()
{
    TestConfiguration c;
    const QString image = pathJoin(c.dir.path(), QStringLiteral("bank.bin"));
    QCOMPARE(run(runCompile, {c.dir.path(), QStringLiteral("-o"), image}).status, 0);
    const Run r = run(runDump, {image, QStringLiteral("--json")});
    QCOMPARE(r.status, 0);
    // fromJson returns a null document for output that is not JSON, and its empty object makes the
    // lookups below fail their comparisons.
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(root["checksum"]["stored"].toInt(), 4557);
    QCOMPARE(root["general"]["ip_address"].toString(), QStringLiteral("192.168.2.205"));
}

void TestImageCommands::dumpRefusesOtherFiles()
{
    TestConfiguration c;
    const QString shortFile = pathJoin(c.dir.path(), QStringLiteral("short.bin"));
    writeText(shortFile, QStringLiteral("not an image"));
    const Run r = run(runDump, {shortFile});
    QCOMPARE(r.status, 1);
    // The size message gives the actual size against the expected one: "not an image" is 12 bytes.
    QVERIFY2(r.err.contains(QStringLiteral("12 bytes instead of 59392")), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    // A file that does not exist gives status 1; no argument at all gives status 2.
    QCOMPARE(run(runDump, {pathJoin(c.dir.path(), QStringLiteral("none.bin"))}).status, 1);
    QCOMPARE(run(runDump, {}).status, 2);
}

void TestImageCommands::dumpRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("folder") << "folder";
}

// Nothing that is not a regular file is read: a FIFO would wait for a writer
// forever, /dev/zero would grow until the program is killed.
void TestImageCommands::dumpRefusesWhatIsNoFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    TestConfiguration c;
    // For the endless-device case, the kind string is itself the path.
    QString path = kind;
    // The Fifo is held in an optional so it exists only in the FIFO case and stays alive for the
    // whole dump run.
    std::optional<Fifo> fifo;
    if (kind == QLatin1String("fifo")) {
        path = pathJoin(c.dir.path(), QStringLiteral("image.bin"));
        fifo.emplace(path);
        QVERIFY(fifo->made());
    } else if (kind == QLatin1String("folder")) {
        path = c.dir.path();
    }
    const Run r = run(runDump, {path});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("not a regular file")), qPrintable(r.err));
    QCOMPARE(r.out, QString());
#else
    QSKIP("FIFOs and /dev/zero are POSIX features");
#endif
}

// A 2 GB file (sparse: it takes no disk space) is refused by its size, without
// reading it into memory.
void TestImageCommands::dumpChecksTheSizeBeforeReading()
{
    TestConfiguration c;
    const QString path = pathJoin(c.dir.path(), QStringLiteral("huge.bin"));
    // 2 << 30 is 2147483648 bytes, the size the error message must report.
    constexpr qint64 Size = qint64(2) << 30;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize extends the file without writing any data; if the file system refuses, the test
        // is skipped instead of failed.
        if (!f.resize(Size))
            QSKIP("the file system here cannot hold a 2 GB sparse file");
    }
    const qint64 before = peakMemory();
    const Run r = run(runDump, {path});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("2147483648 bytes instead of 59392")), qPrintable(r.err));
    // Memory growth must stay under Size / 8, which is 256 MiB, far below what reading the whole
    // file would take.
    QVERIFY2(peakMemory() - before < Size / 8, qPrintable(QString::number(peakMemory() - before)));
}

QTEST_GUILESS_MAIN(TestImageCommands)
#include "TestImageCommands.moc"
