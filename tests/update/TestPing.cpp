#include "platform/Echo.h"
#include "platform/GatewrightError.h"
#include "platform/Poll.h"
#include "update/Ping.h"

#include <QtTest>

Q_DECLARE_METATYPE(Ping_Result)

namespace {

// A device scripted reply by reply: 'a' answers at once, 's' stays silent for the
// whole 400 ms wait, 'e' fails as an unresolvable address does. The last letter
// repeats for ever.
class FakeEcho : public EchoClient
{
public:
    FakeEcho(QString script, qint64 &clock) : m_script(std::move(script)), m_clock(clock) {}

    int Echo(const QString &host, int dataSize, int timeoutMs) override
    {
        requests << QStringLiteral("%1 %2 %3").arg(host).arg(dataSize).arg(timeoutMs);
        const QChar step = m_script[std::min<qsizetype>(requests.size() - 1, m_script.size() - 1)];
        if (step == u'e')
            throw GatewrightError(QStringLiteral("no such host"));
        if (step == u's') {
            m_clock += timeoutMs;
            return 0;
        }
        m_clock += 1;
        return dataSize;
    }

    QStringList requests;

private:
    QString m_script;
    qint64 &m_clock;
};

} // namespace

class TestPing : public QObject
{
    Q_OBJECT
private slots:
    void result_data();
    void result();
};

void TestPing::result_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Ping_Result>("expected");
    QTest::addColumn<int>("requests");

    // A silent request costs 410 ms; the ping stops once more than 10 000 ms have passed.
    QTest::newRow("device answers") << "a" << Ping_Result::Found << 2;
    QTest::newRow("device never answers") << "s" << Ping_Result::Not_Found << 25;
    QTest::newRow("unresolvable address") << "e" << Ping_Result::Error << 1;
    QTest::newRow("one lost reply") << "asa" << Ping_Result::Found << 3;
    QTest::newRow("answers once, then silent") << "as" << Ping_Result::Not_Found << 26;
    QTest::newRow("answers just before the limit")
        << QString(24, u's') + "aa" << Ping_Result::Found << 26;
    QTest::newRow("error after an answer") << "ae" << Ping_Result::Error << 2;
}

void TestPing::result()
{
    QFETCH(QString, script);
    QFETCH(Ping_Result, expected);
    QFETCH(int, requests);

    qint64 clock = 5000;
    QList<int> pauses;
    const Poll_Hooks hooks{[&] { return clock; }, [&](int ms) {
                               pauses << ms;
                               clock += ms;
                           }};
    FakeEcho echo(script, clock);
    QCOMPARE(Ping_Device(echo, QStringLiteral("10.0.0.7"), hooks), expected);
    QCOMPARE(echo.requests.size(), requests);
    QCOMPARE(echo.requests.first(), QStringLiteral("10.0.0.7 1024 400"));
    const int answered = expected == Ping_Result::Error ? requests - 1 : requests;
    QCOMPARE(pauses, QList<int>(answered, 10));
}

QTEST_GUILESS_MAIN(TestPing)
#include "TestPing.moc"
