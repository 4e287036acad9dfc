/*
 * Tests Conv_Version, which turns version text into a number, and Check_Version, which queries a
 * server and returns true only when the answer's version is above 1.104. LocalServer replies with
 * fixed bytes and keeps the request it got. The cases cover answer forms, HTTP status, redirects,
 * answers that are not HTTP, the request line and headers, a limit on body size, a timeout set
 * through VersionQueryLimits, and a refused connection. Every failure yields false rather than an
 * error.
 */
#include "options/VersionCheck.h"

#include "LocalHttpServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

class TestVersionCheck : public QObject
{
    Q_OBJECT
private slots:
    void convVersion_data();
    void convVersion();
    void answers_data();
    void answers();
    void request();
    void answerSizeLimit_data();
    void answerSizeLimit();
    void serverNeverAnswers();
    void connectionRefused();
};

void TestVersionCheck::convVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("version") << "1.104" << 1104;
    // The text after the first blank is trimmed and parsed: "VER. 1.105" gives 1105.
    QTest::newRow("after the first blank") << "VER. 1.105" << 1105;
    QTest::newRow("trimmed after the blank") << "VER.   2.000\t" << 2000;
    QTest::newRow("text after the version") << "VER. 1.105 beta" << 1105;
    // Without a blank the whole text is parsed, and "VER.1.105" is not a number.
    QTest::newRow("no blank before the version") << "VER.1.105" << -1;
    // "1.10" is too short to yield a version.
    QTest::newRow("short") << "1.10" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters") << "1.1a4" << -1;
    // The character at index 1 is skipped unchecked, so "1,104" reads as 1 then 104, giving 1104.
    QTest::newRow("second character is dropped whatever it is") << "1,104" << 1104;
}

void TestVersionCheck::convVersion()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(Conv_Version(text), number);
}

void TestVersionCheck::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("newer");

    QTest::newRow("no version") << httpResponse("200 OK", "VER. 0.000") << false;
    QTest::newRow("no version, lower case") << httpResponse("200 OK", "ver. 0.000\r\n") << false;
    QTest::newRow("same version") << httpResponse("200 OK", "VER. 1.104") << false;
    QTest::newRow("older version") << httpResponse("200 OK", "VER. 1.099") << false;
    QTest::newRow("newer version") << httpResponse("200 OK", "VER. 1.105") << true;
    QTest::newRow("newer, lower case") << httpResponse("200 OK", "ver. 1.105") << true;
    // Blank lines and spaces around the version are trimmed before parsing.
    QTest::newRow("newer, padded") << httpResponse("200 OK", " \r\n VER. 1.105 \r\n") << true;
    QTest::newRow("text after the version") << httpResponse("200 OK", "VER. 1.105 released") << true;
    // A bare "1.105" with no blank is parsed whole, giving 1105 > 1104. Compare the "VER.1.105"
    // row below.
    QTest::newRow("version only") << httpResponse("200 OK", "1.105") << true;
    QTest::newRow("no blank after VER.") << httpResponse("200 OK", "VER.1.105") << false;
    QTest::newRow("empty answer") << httpResponse("200 OK", "") << false;
    // Any status other than 200 yields false, whatever the body says.
    QTest::newRow("error page") << httpResponse("404 Not Found", "VER. 9.999") << false;
    QTest::newRow("server error") << httpResponse("500 Internal Server Error", "VER. 9.999") << false;
    // The Location header is not followed, so the answer yields false.
    QTest::newRow("redirect is not followed")
        << QByteArray("HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:1/\r\n"
                      "Content-Length: 10\r\n\r\nVER. 9.999")
        << false;
    // Bytes without an HTTP status line yield false.
    QTest::newRow("not HTTP") << QByteArray("VER. 9.999\r\n") << false;
}

void TestVersionCheck::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, newer);
    LocalServer server(answer);
    QCOMPARE(Check_Version(QStringLiteral("TGS520"), server.url()), newer);
}

void TestVersionCheck::request()
{
    LocalServer server(httpResponse("200 OK", "VER. 1.105"));
    QVERIFY(Check_Version(QStringLiteral("TGS520"), server.url()));
    const QList<QByteArray> lines = server.request.split('\n');
    // "HTTP/1." accepts both 1.0 and 1.1.
    QVERIFY(lines.first().startsWith("GET /home/download/GetversionSW.asp?nomesw=TGS520 HTTP/1."));
    QVERIFY(server.request.contains(
        "\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"));
    // Lowercasing catches a Cookie header in any letter case.
    QVERIFY(!server.request.toLower().contains("\r\ncookie:"));
}

void TestVersionCheck::answerSizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("newer");
    // The body is padded to exactly size bytes. 65536 still passes even though headers come on
    // top, so the limit counts the body alone.
    QTest::newRow("64 KiB") << 65536 << true;
    QTest::newRow("one byte more") << 65537 << false;
    QTest::newRow("a megabyte") << (1 << 20) << false;
}

void TestVersionCheck::answerSizeLimit()
{
    QFETCH(int, size);
    QFETCH(bool, newer);
    QByteArray body = "VER. 1.105";
    // "VER. 1.105" is 10 bytes, so 65526 spaces follow it in the first row.
    body += QByteArray(size - body.size(), ' ');
    LocalServer server(httpResponse("200 OK", body));
    QCOMPARE(Check_Version(QStringLiteral("TGS520"), server.url()), newer);
}

void TestVersionCheck::serverNeverAnswers()
{
    // With no answer bytes, the server takes the request but never replies.
    LocalServer server{QByteArray()};
    VersionQueryLimits limits;
    limits.timeoutMs = 300;
    QElapsedTimer t;
    t.start();
    QCOMPARE(Check_Version(QStringLiteral("TGS520"), server.url(), limits), false);
    // The call must wait at least the 300 ms timeout and end well before 5 s.
    QVERIFY(t.elapsed() >= 300);
    QVERIFY(t.elapsed() < 5000);
    QVERIFY(server.request.startsWith("GET "));
}

void TestVersionCheck::connectionRefused()
{
    // Listening first obtains a free local port. Closing it then makes the connection attempt
    // refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    QCOMPARE(Check_Version(QStringLiteral("TGS520"), url), false);
}

QTEST_GUILESS_MAIN(TestVersionCheck)
#include "TestVersionCheck.moc"
