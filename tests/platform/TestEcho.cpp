#include "platform/Echo.h"

#include <QtTest>

// One real echo, to the loopback address only.
class TestEcho : public QObject
{
    Q_OBJECT
private slots:
    void loopbackAnswers();
};

void TestEcho::loopbackAnswers()
{
    if (!systemEchoAvailable())
        QSKIP("This machine allows neither an unprivileged ICMP datagram socket nor a raw "
              "ICMP socket to this user, so the real echo to 127.0.0.1 cannot run here.");
    const auto echo = makeSystemEchoClient();
    QCOMPARE(echo->echo(QStringLiteral("127.0.0.1"), 1024, 400), 1024);
    QCOMPARE(echo->echo(QStringLiteral("127.0.0.1"), 1024, 400), 1024);
}

QTEST_GUILESS_MAIN(TestEcho)
#include "TestEcho.moc"
