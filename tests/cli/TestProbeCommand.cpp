/*
 * Runs the probe verb against a local Modbus slave started for each test and checks the one line
 * per read row it prints. init fills the slave's holding registers and coils, save writes a read
 * table into a fresh configuration folder, and probe captures the status with both output streams.
 * Tests vary the rows, the --rows selection, --timeout and the time-out in ParGen.xml. A silent
 * slave and a free port give the time-out and refused-connection cases.
 */
#include "cli/Commands.h"

#include "tables/ModbusAccessFile.h"

#include "../probe/LocalSlave.h"
#include "TestFiles.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Run
{
    int status;
    QString out;
    QString err;
};

// Runs Run_Probe with string-backed streams; the flushes move buffered QTextStream text into out
// and err before returning.
Run probe(const QStringList &args)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = Run_Probe(args, CliStreams{outStream, errStream});
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// Response times vary: "(12 ms)" -> "(n ms)".
QString withoutTimes(QString text)
{
    return text.replace(QRegularExpression("\\(\\d+ ms\\)"), "(n ms)");
}

} // namespace

class TestProbeCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void oneLinePerRequest();
    void allAnsweredAndChosenRows();
    void jsonFields();
    void timeOutFromTheConfiguration();
    void usageErrors_data();
    void usageErrors();

private:
    void save(const Table &read);
    std::optional<QTemporaryDir> dir;
    std::optional<LocalSlave> slave;
};

// Both optionals are re-emplaced per test, so the previous folder and slave are destroyed first.
// Holding registers 0-1 and coils 0-2 get known values that the ok lines print.
void TestProbeCommand::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    slave.emplace();
    QVERIFY(slave->start());
    slave->set(QModbusDataUnit::HoldingRegisters, 0, {0x41B4, 0x0000});
    slave->set(QModbusDataUnit::Coils, 0, {1, 0, 1});
}

// The probe reads only the read table, so the write table is saved empty.
void TestProbeCommand::save(const Table &read)
{
    Save_Modbus_Access(read, Table(Modbus::WriteLayout), dir->filePath("ModbusTCPM_SetAccess.xml"));
}

// Row 3 is disabled and gets no line. Row 2 asks for address 10, which the slave answers with
// exception 02, and row 4 targets a free port. Row 5 goes to a slave that never answers and is cut
// off by --timeout 200, and row 6 has a type that is not sent. Any failed row makes the status 1.
void TestProbeCommand::oneLinePerRequest()
{
    SilentSlave silent;
    QVERIFY(silent.start());
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, slave->port, "Holding Register", 0, 2);
    setReadRow(read, 2, slave->port, "Holding Register", 10, 1);
    setReadRow(read, 3, slave->port, "Coil Status", 0, 3);
    read.setCell(3, Modbus::Read::Enable, "N");
    setReadRow(read, 4, freePort(), "Input Register", 0, 1);
    setReadRow(read, 5, silent.port(), "Input Register", 0, 1);
    setReadRow(read, 6, slave->port, "Analog", 0, 1);
    save(read);
    const Run r = probe({dir->path(), "--timeout", "200"});
    QCOMPARE(withoutTimes(r.out), QString("row 1: ok (n ms) 41B4 0000\n"
                                          "row 2: exception 02 Illegal data address\n"
                                          "row 4: connection refused\n"
                                          "row 5: time-out\n"
                                          "row 6: not sent: type \"Analog\" is not one the gateway sends\n"));
    QCOMPARE(r.status, 1);
}

void TestProbeCommand::allAnsweredAndChosenRows()
{
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, slave->port, "Holding Register", 0, 2);
    setReadRow(read, 2, slave->port, "Holding Register", 10, 1);
    setReadRow(read, 3, slave->port, "Coil Status", 0, 3);
    save(read);
    // --rows takes a comma list; registers print as four hex digits, coils as single bits.
    Run r = probe({dir->path(), "--rows", "1,3"});
    QCOMPARE(withoutTimes(r.out), QString("row 1: ok (n ms) 41B4 0000\nrow 3: ok (n ms) 1 0 1\n"));
    QCOMPARE(r.status, 0);

    // A row past the end of the table is reported on err while the rows in range are still probed.
    r = probe({dir->path(), "--rows", "3-4"}); // row 4 ends the table
    QCOMPARE(withoutTimes(r.out), QString("row 3: ok (n ms) 1 0 1\n"));
    QCOMPARE(r.err, QString("row 4: not an enabled row before the end of the read table\n"));
    QCOMPARE(r.status, 1);

    // With only row 4 chosen nothing is probed, and the status is still 1.
    r = probe({dir->path(), "--rows", "4"});
    QCOMPARE(r.out, QString());
    QCOMPARE(r.status, 1);
}

// Function 3 is the Modbus read holding registers code. Input Status at 20 returns exception 2,
// and coil data are JSON numbers while register data are hex strings.
void TestProbeCommand::jsonFields()
{
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, slave->port, "Holding Register", 0, 2);
    setReadRow(read, 2, slave->port, "Input Status", 20, 1);
    setReadRow(read, 3, slave->port, "Coil Status", 0, 3);
    save(read);
    const Run r = probe({dir->path(), "--json"});
    QCOMPARE(r.status, 1);
    QJsonParseError error;
    const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8(), &error).object()["rows"].toArray();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(rows.size(), 3);
    const QJsonObject ok = rows[0].toObject();
    QCOMPARE(ok["row"].toInt(), 1);
    QCOMPARE(ok["outcome"].toString(), QString("ok"));
    QCOMPARE(ok["slave"].toString(), QString("127.0.0.1:%1").arg(slave->port));
    QCOMPARE(ok["function"].toInt(), 3);
    QCOMPARE(ok["data"].toArray(), (QJsonArray{"41B4", "0000"}));
    QVERIFY(ok["ms"].isDouble());
    const QJsonObject exception = rows[1].toObject();
    QCOMPARE(exception["outcome"].toString(), QString("exception"));
    QCOMPARE(exception["exception"].toInt(), 2);
    QCOMPARE(exception["name"].toString(), QString("Illegal data address"));
    QCOMPARE(rows[2].toObject()["data"].toArray(), (QJsonArray{1, 0, 1}));
}

// No --timeout is given, so the 200 ms from Modbus_TCP_Master_TimeOut in ParGen.xml must apply.
// The 180-900 ms window rejects any time-out of 900 ms or longer and allows for timer slack below
// 200.
void TestProbeCommand::timeOutFromTheConfiguration()
{
    SilentSlave silent;
    QVERIFY(silent.start());
    writeFile(dir->filePath("ParGen.xml"),
              "<Par_Gen><Modbus_TCP_Master_TimeOut>200</Modbus_TCP_Master_TimeOut></Par_Gen>");
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, silent.port(), "Holding Register", 0, 1);
    save(read);
    QElapsedTimer clock;
    clock.start();
    const Run r = probe({dir->path()});
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(r.out, QString("row 1: time-out\n"));
    QVERIFY2(elapsed >= 180 && elapsed < 900, qPrintable(QString::number(elapsed)));
}

// Every row must give status 2 with the command's prefix on err. 513 is rejected as a row beyond
// the table, and row 0 and the backward range 5-3 are invalid selections.
void TestProbeCommand::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("row 0") << QStringList{"%1", "--rows", "0"};
    QTest::newRow("backward range") << QStringList{"%1", "--rows", "5-3"};
    QTest::newRow("row beyond the table") << QStringList{"%1", "--rows", "513"};
    QTest::newRow("rows without value") << QStringList{"%1", "--rows"};
    QTest::newRow("time-out 0") << QStringList{"%1", "--timeout", "0"};
    QTest::newRow("time-out text") << QStringList{"%1", "--timeout", "soon"};
    QTest::newRow("unknown option") << QStringList{"%1", "--write"};
    QTest::newRow("two folders") << QStringList{"%1", "%1"};
    QTest::newRow("no such folder") << QStringList{"%1/missing"};
}

void TestProbeCommand::usageErrors()
{
    QFETCH(QStringList, args);
    // Puts the folder in place of %1 in each argument.
    for (QString &a : args)
        a = a.arg(dir->path());
    const Run r = probe(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QVERIFY(r.err.startsWith("gatewright-cli probe: "));
}

QTEST_GUILESS_MAIN(TestProbeCommand)
#include "TestProbeCommand.moc"
