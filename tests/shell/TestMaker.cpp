/*
 * Checks that each web address built by Maker comes out exactly as expected and stays on a
 * reserved .example host, or on a loopback server when one is passed in.
 */
#include "shell/Maker.h"

#include <QtTest>

// The maker's web addresses: a reserved domain, never a real third party's.
class TestMaker : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
};

void TestMaker::addresses_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("download page") << Maker::downloadPageUrl()
                                   << "http://gatewright.example/Home/download/download.asp#TGH520";
    QTest::newRow("product page") << Maker::productPageUrl(QStringLiteral("TGS520"))
                                  << "http://gatewright.example/HOME/default.asp?frompg=TGS520";
    QTest::newRow("version query") << Maker::versionQueryUrl(QStringLiteral("TGS520"))
                                   << "http://gatewright.example/home/download/GetversionSW.asp?nomesw=TGS520";
    // Passing a server replaces scheme, host and port while the path and query stay the same.
    QTest::newRow("version query on another server")
        << Maker::versionQueryUrl(QStringLiteral("TGS520"), QUrl(QStringLiteral("http://127.0.0.1:8080")))
        << "http://127.0.0.1:8080/home/download/GetversionSW.asp?nomesw=TGS520";
}

void TestMaker::addresses()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);
    QCOMPARE(url.toString(), expected);
    // Guards against any address that leaves the reserved domain or the loopback server.
    QVERIFY(url.host().endsWith(QLatin1String(".example")) || url.host() == QLatin1String("127.0.0.1"));
}

QTEST_GUILESS_MAIN(TestMaker)
#include "TestMaker.moc"
