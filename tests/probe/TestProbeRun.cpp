/*
 * Runs ProbeRun against real Modbus TCP peers on loopback: a fresh LocalSlave built before each
 * test, and SilentSlave listeners that accept connections but never answer. Read rows go through
 * readRequests and write rows through writeRequest into ProbeRequest values; the run helper starts
 * a ProbeRun, waits up to 30 s for finished and returns one result per request. The cases cover
 * each read and write function code, exceptions and the off-by-one neighbour check, time-outs,
 * refused ports, the total time limit, cancelling, rows that cannot be sent and parsing typed
 * write values.
 */
#include "probe/Interpretation.h"
#include "probe/ProbeResult.h"
#include "probe/ProbeRun.h"

#include "shell/MessageTable.h"

#include "LocalSlave.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

QList<ProbeResult> run(const QList<ProbeRequest> &requests, ProbeSettings settings, qint64 *elapsedMs = nullptr)
{
    ProbeRun probe(requests, settings);
    QSignalSpy done(&probe, &ProbeRun::finished);
    QElapsedTimer clock;
    clock.start();
    probe.start();
    // finished may already have been recorded by the spy during start, so the wait runs only when
    // nothing was caught; an empty list means the run never finished.
    if (done.isEmpty() && !done.wait(30000))
        return {};
    if (elapsedMs)
        *elapsedMs = clock.elapsed();
    return probe.results();
}

// Default settings with only the per-request time-out changed.
ProbeSettings quick(int timeoutMs = 1000)
{
    ProbeSettings s;
    s.timeoutMs = timeoutMs;
    return s;
}

} // namespace

class TestProbeRun : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, so each one gets a new slave on a fresh port with every
    // point zero.
    void init()
    {
        slave.emplace();
        QVERIFY(slave->start());
    }
    void readsEachFunctionCode_data();
    void readsEachFunctionCode();
    void exceptionNamesTheCode();
    void offByOneOnlyWhenAsked();
    void wrongUnitId();
    void silentSlaveTimesOutWithinBound();
    void refusedPort();
    void totalLimitCancelsTheRest();
    void cancelEndsAtOnce();
    void rowsThatCannotBeSent();
    void writesEachFunctionCode_data();
    void writesEachFunctionCode();
    void typedWriteValues_data();
    void typedWriteValues();

private:
    std::optional<LocalSlave> slave;
    const MessageTable messages; // the built-in English texts
};

void TestProbeRun::readsEachFunctionCode_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("functionCode");
    QTest::addColumn<QString>("raw");
    QTest::newRow("coils") << "Coil Status" << 1 << "1 0 1 1 0";
    // Type names match without regard to case: "input status" and "INPUT REGISTER" still map to
    // function codes 2 and 4.
    QTest::newRow("discrete inputs") << "input status" << 2 << "0 1 0 0 1";
    QTest::newRow("holding registers") << "Holding Register" << 3 << "41B4 0000 FFFF 0001 8000";
    QTest::newRow("input registers") << "INPUT REGISTER" << 4 << "0102 0304 0506 0708 090A";
}

void TestProbeRun::readsEachFunctionCode()
{
    QFETCH(QString, type);
    QFETCH(int, functionCode);
    QFETCH(QString, raw);
    // Every table gets data from address 2, so whichever type the row reads, the five points from
    // 2 come back.
    slave->set(QModbusDataUnit::Coils, 2, {1, 0, 1, 1, 0});
    slave->set(QModbusDataUnit::DiscreteInputs, 2, {0, 1, 0, 0, 1});
    slave->set(QModbusDataUnit::HoldingRegisters, 2, {0x41B4, 0x0000, 0xFFFF, 0x0001, 0x8000});
    slave->set(QModbusDataUnit::InputRegisters, 2, {0x0102, 0x0304, 0x0506, 0x0708, 0x090A});
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, slave->port, type, 2, 5);
    const QList<ProbeRequest> requests = readRequests(read);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].functionCode, functionCode);
    const QList<ProbeResult> results = run(requests, quick());
    QCOMPARE(results.size(), 1);
    QCOMPARE(outcomeText(results[0], messages), QString("ok"));
    // bits() decides whether data shows as 0 and 1 or as four-digit hex words.
    QCOMPARE(rawText(results[0].data, requests[0].bits()), raw);
    QVERIFY(results[0].elapsedMs >= 0 && results[0].elapsedMs < 1000);
}

void TestProbeRun::exceptionNamesTheCode()
{
    Table read(Modbus::ReadLayout);
    // The map holds holding registers 0..9, so two from 9 reach 10 and the slave answers exception
    // 02.
    setReadRow(read, 1, slave->port, "Holding Register", 9, 2); // register 10 is beyond the map
    setReadRow(read, 2, slave->port, "Holding Register", 0, 1); // the connection serves the next one
    const QList<ProbeResult> results = run(readRequests(read), quick());
    QCOMPARE(results.size(), 2);
    QCOMPARE(results[0].outcome, ProbeOutcome::Exception);
    QCOMPARE(results[0].exceptionCode, 2);
    QCOMPARE(outcomeText(results[0], messages), QString("exception 02 Illegal data address"));
    // Without tryNeighbours no neighbouring addresses are tried.
    QVERIFY(results[0].neighbours.isEmpty());
    QCOMPARE(results[1].outcome, ProbeOutcome::Ok);
}

void TestProbeRun::offByOneOnlyWhenAsked()
{
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, slave->port, "Holding Register", 10, 1); // 1-based number of register 9
    ProbeSettings s = quick();
    s.tryNeighbours = true;
    const QList<ProbeRequest> requests = readRequests(read);
    const QList<ProbeResult> results = run(requests, s);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].exceptionCode, 2);
    // Addresses 9 and 11 are both tried: 9 answers, while 11 is beyond the map and gives exception
    // 02 like 10.
    QCOMPARE(results[0].neighbours.size(), 2);
    QCOMPARE(results[0].neighbours[0].address, 9);
    QCOMPARE(results[0].neighbours[0].outcome, ProbeOutcome::Ok);
    QCOMPARE(results[0].neighbours[1].address, 11);
    QCOMPARE(results[0].neighbours[1].exceptionCode, 2);
    QCOMPARE(neighbourHint(requests[0].address, results[0], messages),
             QString("address 10 gives exception 02 but address 9 answers: the register numbers may be off by one"));
}

void TestProbeRun::wrongUnitId()
{
    // Qt's slave answers every unit ID; the probe reports whatever comes back and
    // sends the unit ID of the row.
    SilentSlave listener;
    QVERIFY(listener.start());
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, listener.port(), "Holding Register", 0, 1, 0, {}, "17");
    // The result is ignored; the listener only records the bytes of the request.
    run(readRequests(read), quick(100));
    // The first 7 bytes form the MBAP header, so at least that much must have arrived to read
    // index 6.
    QVERIFY(listener.received.size() >= 7);
    QCOMPARE(quint8(listener.received[6]), quint8(17)); // the unit ID of the MBAP header

    setReadRow(read, 1, slave->port, "Holding Register", 0, 1, 0, {}, "17");
    const QList<ProbeResult> results = run(readRequests(read), quick());
    QVERIFY(results[0].outcome == ProbeOutcome::Ok || results[0].outcome == ProbeOutcome::Exception
            || results[0].outcome == ProbeOutcome::TimeOut);
}

void TestProbeRun::silentSlaveTimesOutWithinBound()
{
    SilentSlave silent;
    QVERIFY(silent.start());
    Table read(Modbus::ReadLayout);
    // Rows 1..3 read input registers 1..3 from the silent port.
    for (int row = 1; row <= 3; ++row)
        setReadRow(read, row, silent.port(), "Input Register", row, 1);
    qint64 elapsed = 0;
    const QList<ProbeResult> results = run(readRequests(read), quick(150), &elapsed);
    QCOMPARE(results.size(), 3);
    for (const ProbeResult &r : results)
        QCOMPARE(outcomeText(r, messages), QString("time-out"));
    // Each request waits out its 150 ms, so the total must be at least 3 × 140 = 420 ms, allowing
    // timer slack, and under 1450 ms.
    QVERIFY2(elapsed >= 3 * 140 && elapsed < 3 * 150 + 1000, qPrintable(QString::number(elapsed)));
    // One connection for the three requests.
    QCOMPARE(silent.sockets.size(), size_t(1));
}

void TestProbeRun::refusedPort()
{
    Table read(Modbus::ReadLayout);
    // freePort gives a port just released, so nothing listens and the connection is refused; row 2
    // shows the next row still runs.
    setReadRow(read, 1, freePort(), "Holding Register", 0, 1);
    setReadRow(read, 2, slave->port, "Holding Register", 0, 1);
    const QList<ProbeResult> results = run(readRequests(read), quick());
    QCOMPARE(results.size(), 2);
    QCOMPARE(outcomeText(results[0], messages), QString("connection refused"));
    QVERIFY(!results[0].detail.isEmpty());
    QCOMPARE(results[1].outcome, ProbeOutcome::Ok);
}

void TestProbeRun::totalLimitCancelsTheRest()
{
    SilentSlave silent;
    QVERIFY(silent.start());
    Table read(Modbus::ReadLayout);
    for (int row = 1; row <= 5; ++row)
        setReadRow(read, row, silent.port(), "Holding Register", 0, 1);
    ProbeSettings s = quick(200);
    // 200 ms go to the first time-out, leaving 100 ms of the 300 ms total for the second, so rows
    // 3 to 5 never start.
    s.totalLimitMs = 300;
    qint64 elapsed = 0;
    const QList<ProbeResult> results = run(readRequests(read), s, &elapsed);
    QCOMPARE(results[0].outcome, ProbeOutcome::TimeOut);
    QCOMPARE(results[1].outcome, ProbeOutcome::TimeOut); // cut to the 100 ms left
    for (int i = 2; i < 5; ++i)
        QCOMPARE(results[i].outcome, ProbeOutcome::Cancelled);
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
}

void TestProbeRun::cancelEndsAtOnce()
{
    SilentSlave silent;
    QVERIFY(silent.start());
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, slave->port, "Holding Register", 0, 1);
    setReadRow(read, 2, silent.port(), "Holding Register", 0, 1);
    setReadRow(read, 3, slave->port, "Holding Register", 0, 1);
    // With a 20 s time-out row 2 would wait long; the cancel 50 ms after row 1's result must end
    // the run well before that.
    ProbeRun probe(readRequests(read), quick(20000));
    QSignalSpy done(&probe, &ProbeRun::finished);
    // resultReady carries the index of the finished request; the cancel is queued on the probe
    // only after the first one.
    connect(&probe, &ProbeRun::resultReady, &probe, [&](int index) {
        if (index == 0)
            QTimer::singleShot(50, &probe, &ProbeRun::cancel);
    });
    QElapsedTimer clock;
    clock.start();
    probe.start();
    QVERIFY(done.wait(5000));
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(probe.results()[0].outcome, ProbeOutcome::Ok);
    QCOMPARE(probe.results()[1].outcome, ProbeOutcome::Cancelled);
    QCOMPARE(probe.results()[2].outcome, ProbeOutcome::Cancelled);
    QVERIFY(!probe.running());
}

void TestProbeRun::rowsThatCannotBeSent()
{
    Table read(Modbus::ReadLayout);
    // 126 registers exceed the 125 a function 3 read may ask for.
    setReadRow(read, 1, slave->port, "Holding Register", 0, 126);
    setReadRow(read, 2, slave->port, "Analog", 0, 1);
    setReadRow(read, 3, slave->port, "Holding Register", 0, 1);
    // Three parts are not an IPv4 address.
    read.setCell(3, Modbus::Read::IP_Address, "127.0.0");
    setReadRow(read, 4, slave->port, "Holding Register", 0, 1);
    read.setCell(4, Modbus::Read::Enable, "N");
    setReadRow(read, 5, slave->port, "Coil Status", 0, 2000);
    const QList<ProbeRequest> requests = readRequests(read);
    QCOMPARE(requests.size(), 4); // the disabled row is not a request
    QCOMPARE(requests[0].problem, QString("NPoint 126 is not from 1 to 125 for function 3"));
    QCOMPARE(requests[1].problem, QString("type \"Analog\" is not one the gateway sends"));
    QCOMPARE(requests[2].problem, QString("IP address \"127.0.0\" is not an IPv4 address"));
    QVERIFY(requests[3].problem.isEmpty());
    const QList<ProbeResult> results = run(requests, quick());
    // A request with a problem is reported as NotSent, with the problem text as its detail.
    QCOMPARE(results[0].outcome, ProbeOutcome::NotSent);
    QCOMPARE(results[2].detail, requests[2].problem);
    QCOMPARE(results[3].outcome, ProbeOutcome::Exception); // 2000 coils are beyond the slave's 16
}

void TestProbeRun::writesEachFunctionCode_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("useFC1516");
    QTest::addColumn<QList<quint16>>("values");
    QTest::addColumn<int>("functionCode");
    // One point uses function 5 or 6 unless UseFC1516 is Y; several points or Y use 15 or 16.
    QTest::newRow("single coil") << "Coil Status" << "N" << QList<quint16>{1} << 5;
    QTest::newRow("coils") << "Coil Status" << "N" << QList<quint16>{1, 0, 1} << 15;
    QTest::newRow("one coil, multiple write") << "Coil Status" << "Y" << QList<quint16>{1} << 15;
    QTest::newRow("single register") << "Holding Register" << "N" << QList<quint16>{0x1234} << 6;
    // An empty UseFC1516 with two values still uses function 16.
    QTest::newRow("registers") << "Holding Register" << "" << QList<quint16>{0xABCD, 0x0001} << 16;
}

void TestProbeRun::writesEachFunctionCode()
{
    QFETCH(QString, type);
    QFETCH(QString, useFC1516);
    QFETCH(QList<quint16>, values);
    QFETCH(int, functionCode);
    using namespace Modbus::Write;
    Table write(Modbus::WriteLayout);
    // Only the columns a write needs are set; Address 3 makes the points land at 3 and up.
    const QMap<int, QString> cells{{IP_Address, "127.0.0.1"}, {Port, QString::number(slave->port)},
                                   {Slave_ID, "1"}, {Type, type}, {Address, "3"},
                                   {NPoint, QString::number(values.size())}, {UseFC1516, useFC1516},
                                   {Position, "0"}, {Bit, "0"}};
    for (auto it = cells.begin(); it != cells.end(); ++it)
        write.setCell(1, it.key(), it.value());
    QList<std::uint16_t> sent(values.begin(), values.end());
    const ProbeRequest request = writeRequest(write, 1, sent);
    QCOMPARE(request.functionCode, functionCode);
    const QList<ProbeResult> results = run({request}, quick());
    QCOMPARE(results[0].outcome, ProbeOutcome::Ok);

    // Testing the write row reads back what it would write.
    const QList<ProbeRequest> readBack = readBackRequests(write);
    QCOMPARE(readBack.size(), 1);
    // Read-back uses function 1 for coils and 3 for registers, whichever function wrote them.
    QCOMPARE(readBack[0].functionCode, type == "Coil Status" ? 1 : 3);
    const QList<ProbeResult> current = run(readBack, quick());
    // The read-back must return exactly the values written.
    QCOMPARE(current[0].data, sent);
    const auto kind = type == "Coil Status" ? QModbusDataUnit::Coils : QModbusDataUnit::HoldingRegisters;
    for (int i = 0; i < values.size(); ++i) {
        if (kind == QModbusDataUnit::Coils) // Qt's slave keeps a single coil write's FF00 as it came
            QCOMPARE(slave->value(kind, 3 + i) != 0, values[i] != 0);
        else
            QCOMPARE(slave->value(kind, 3 + i), values[i]);
    }
}

void TestProbeRun::typedWriteValues_data()
{
    QTest::addColumn<int>("functionCode");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<quint16>>("values");
    // Values are hex separated by blanks or commas: "41b4" is 0x41B4, and 0 and FFFF fill the
    // other two of the three points.
    QTest::newRow("registers") << 16 << 3 << " 41b4, 0 FFFF " << true << QList<quint16>{0x41B4, 0, 0xFFFF};
    QTest::newRow("coils") << 15 << 3 << "1 0 1" << true << QList<quint16>{1, 0, 1};
    // The number of values must equal the request's points: two values for three points, or two
    // for one, are refused.
    QTest::newRow("too few") << 16 << 3 << "1 2" << false << QList<quint16>{};
    QTest::newRow("too many") << 6 << 1 << "1 2" << false << QList<quint16>{};
    // Hex 10000 is 65536, which needs 17 bits and does not fit a 16-bit word.
    QTest::newRow("beyond a word") << 6 << 1 << "10000" << false << QList<quint16>{};
    // A value of 2 is refused for a coil.
    QTest::newRow("coil 2") << 5 << 1 << "2" << false << QList<quint16>{};
    QTest::newRow("not hex") << 6 << 1 << "x1" << false << QList<quint16>{};
}

void TestProbeRun::typedWriteValues()
{
    QFETCH(int, functionCode);
    QFETCH(int, points);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QList<quint16>, values);
    ProbeRequest r;
    r.functionCode = std::uint8_t(functionCode);
    r.count = std::uint16_t(points);
    const std::optional<QList<std::uint16_t>> parsed = parseWriteValues(text, r);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, QList<std::uint16_t>(values.begin(), values.end()));
}

QTEST_GUILESS_MAIN(TestProbeRun)
#include "TestProbeRun.moc"
