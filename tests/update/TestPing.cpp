/*
 * Runs pingDevice against a FakeEcho that follows a script. PollHooks give it a test clock and a
 * pause that records each wait and moves the clock on. The fake device moves the same clock, so
 * the timing the ping sees is set entirely by the script. result checks the outcome, the number of
 * requests and the pauses; cancelled checks that the cancel check stops the loop.
 */
#include "FakeEcho.h"
#include "platform/Poll.h"
#include "update/Ping.h"

#include <QtTest>

Q_DECLARE_METATYPE(PingResult)

class TestPing : public QObject
{
    Q_OBJECT
private slots:
    void result_data();
    void result();
    void cancelled();
};

void TestPing::result_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<PingResult>("expected");
    QTest::addColumn<int>("requests");

    // A silent request costs 410 ms; the ping stops once more than 10 000 ms have passed.
    QTest::newRow("device answers") << "a" << PingResult::Found << 2;
    // Each silent request costs 400 ms plus a 10 ms pause. After 24 requests 9 840 ms have passed;
    // the 25th makes 10 250, past the limit.
    QTest::newRow("device never answers") << "s" << PingResult::NotFound << 25;
    QTest::newRow("unresolvable address") << "e" << PingResult::Error << 1;
    // One answer is not enough: "a" takes two requests, and "asa" is found at its second answer.
    QTest::newRow("one lost reply") << "asa" << PingResult::Found << 3;
    QTest::newRow("answers once, then silent") << "as" << PingResult::NotFound << 26;
    QTest::newRow("answers just before the limit")
        << QString(24, u's') + "aa" << PingResult::Found << 26;
    QTest::newRow("error after an answer") << "ae" << PingResult::Error << 2;
}

void TestPing::result()
{
    QFETCH(QString, script);
    QFETCH(PingResult, expected);
    QFETCH(int, requests);

    qint64 clock = 5000;
    QList<int> pauses;
    const PollHooks hooks{[&] { return clock; }, [&](int ms) {
                               pauses << ms;
                               clock += ms;
                           }};
    FakeEcho echo(script, clock);
    QCOMPARE(pingDevice(echo, QStringLiteral("127.0.0.7"), hooks), expected);
    QCOMPARE(echo.requests.size(), requests);
    // Each request asks for 1024 bytes with a 400 ms wait.
    QCOMPARE(echo.requests.first(), QStringLiteral("127.0.0.7 1024 400"));
    // A failing request throws before any pause, so in the error rows there is one pause fewer
    // than there are requests.
    const int answered = expected == PingResult::Error ? requests - 1 : requests;
    QCOMPARE(pauses, QList<int>(answered, 10));
}

void TestPing::cancelled()
{
    qint64 clock = 0;
    int pauses = 0;
    const PollHooks hooks{[&] { return clock; }, [&](int ms) { clock += ms; ++pauses; }};
    FakeEcho echo(QStringLiteral("s"), clock);
    // The cancel check turns true after the third pause, so script "s" stops after three requests.
    QCOMPARE(pingDevice(echo, QStringLiteral("127.0.0.7"), hooks, [&] { return pauses == 3; }),
             PingResult::Cancelled);
    QCOMPARE(echo.requests.size(), 3);
}

QTEST_GUILESS_MAIN(TestPing)
#include "TestPing.moc"
