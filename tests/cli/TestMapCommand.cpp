/*
 * Runs the map verb over configuration folders built from the memory fixtures and checks the
 * memory report it prints. save writes the KNX table and the two Modbus tables into the folder,
 * and map captures the exit status with the text written to both streams. Each test compares the
 * findings, the per-area byte totals and free ranges, and the closing counts. The status is 0 for
 * a clean folder, 1 when there are errors or a file cannot be read, and 2 for bad arguments.
 */
#include "cli/Commands.h"

#include "TestFiles.h"
#include "memory/MemoryFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int status;
    QString out;
    QString err;
};

// Runs runMap with two string-backed streams; the flushes move anything still buffered in the
// QTextStreams into out and err before they are returned.
Run map(const QStringList &args)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = runMap(args, CliStreams{outStream, errStream});
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// Writes the tables under the file names the commands read; Save_Modbus_Access stores the read and
// write tables together in one file.
void save(const QString &folder, const MemoryTables &t)
{
    Save_KNX_Access(t.knx, folder + "/KNX_SetAccess.xml");
    Save_Modbus_Access(t.read, t.write, folder + "/ModbusTCPM_SetAccess.xml");
}

} // namespace

class TestMapCommand : public QObject
{
    Q_OBJECT
private slots:
    // With the clean fixtures nothing is found; bytes 0-3 are in use in both areas, so the free
    // range runs from 4 to 1438.
    void cleanConfiguration()
    {
        QTemporaryDir dir;
        save(dir.path(), MemoryTables(cleanKnx(), cleanReads(), cleanWrites()));
        const Run r = map({dir.path()});
        QCOMPARE(r.out, QString("in memory: 2 bytes Modbus read, 4 bytes KNX, 0 bytes in conflict; free 4-1438\n"
                                "out memory: 2 bytes Modbus write, 4 bytes KNX, 0 bytes in conflict; free 4-1438\n"
                                "0 errors, 0 warnings, 0 notes\n"));
        QCOMPARE(r.status, 0);
    }

    void findingsAndSummary()
    {
        QTemporaryDir dir;
        save(dir.path(),
             MemoryTables(cleanKnx() + QList{knxRow("100", "2", "3")},
                          cleanReads() + QList{readRow("127.0.0.3", "Holding Registers", "0", "1", "1")},
                          cleanWrites() + QList{writeRow("127.0.0.1", "Holding Register", "0", "1", "2")}));
        const Run r = map({dir.path()});
        // The output ends with a newline, so split leaves an empty last element.
        QCOMPARE(r.out.split('\n'),
                 QStringList({"error read-overlap read:1,read:2 bytes 1-1",
                              "error not-an-item read:2 Type=\"Holding Registers\"",
                              "warning knx-unfed knx:3 bytes 100-100",
                              "note slave-requests read:1,write:2 127.0.0.1:502",
                              "in memory: 3 bytes Modbus read, 5 bytes KNX, 1 byte in conflict; free 4-99 101-1438",
                              "out memory: 4 bytes Modbus write, 5 bytes KNX, 0 bytes in conflict; free 4-99 101-1438",
                              "2 errors, 1 warning, 1 note", ""}));
        QCOMPARE(r.status, 1);
    }

    void json()
    {
        QTemporaryDir dir;
        save(dir.path(), MemoryTables(cleanKnx(), cleanReads() + QList{readRow("127.0.0.3", "Coil Status", "0", "9", "1", "7")},
                                      cleanWrites()));
        // In JSON the overlap is the first finding, carrying its area, byte range and rows as
        // table/row objects. Free ranges are two-element arrays of first and last byte.
        const Run r = map({dir.path(), "--json"});
        QCOMPARE(r.status, 1);
        const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(root["errors"].toInt(), 1);
        QCOMPARE(root["warnings"].toInt(), 0);
        const QJsonObject overlap = root["findings"].toArray().first().toObject();
        QCOMPARE(overlap["severity"].toString(), "error");
        QCOMPARE(overlap["kind"].toString(), "read-overlap");
        QCOMPARE(overlap["area"].toString(), "in");
        QCOMPARE(overlap["firstByte"].toInt(), 1);
        QCOMPARE(overlap["lastByte"].toInt(), 1);
        QCOMPARE(overlap["rows"].toArray().last().toObject(), (QJsonObject{{"table", "read"}, {"row", 2}}));
        QCOMPARE(root["in"].toObject()["free"].toArray().first().toArray(), (QJsonArray{4, 1438}));
        QCOMPARE(root["in"].toObject()["modbus"].toInt(), 3);
    }

    void unreadableFile()
    {
        QTemporaryDir dir;
        // Truncated XML: the error must name the file and nothing may reach the out stream.
        writeFile(dir.filePath("ModbusTCPM_SetAccess.xml"), "<R><Modbus_Read/>");
        const Run r = map({dir.path()});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("ModbusTCPM_SetAccess.xml"), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown option") << QStringList{"%1", "--all"};
        QTest::newRow("two folders") << QStringList{"%1", "%1"};
        // The folder must come first; the same --json accepted after it in json() is a usage error
        // here.
        QTest::newRow("option first") << QStringList{"--json", "%1"};
        QTest::newRow("no such folder") << QStringList{"%1/missing"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        // '%1' in a row stands for the temporary folder.
        for (QString &a : args)
            a.replace("%1", dir.path());
        const Run r = map(args);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMapCommand)
#include "TestMapCommand.moc"
