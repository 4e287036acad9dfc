/*
 * Table-driven check of Valid_IP, which must return four parts for a valid dotted address and
 * nothing otherwise. The rows show that blanks around parts and around the whole text are dropped.
 * Signs and leading zeros are kept as written while the value stays within 0 to 255, so "-0"
 * passes and "-1" does not. Wrong part counts, empty parts, letters and blanks inside a part are
 * rejected.
 */
#include "update/ValidIp.h"

#include <QtTest>

class TestValidIp : public QObject
{
    Q_OBJECT
private slots:
    void parts_data();
    void parts();
};

void TestValidIp::parts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("parts");

    // Accepted rows are named by their own text; rejected rows take a separate name because their
    // text may be empty.
    const auto ok = [](const char *text, QStringList parts) {
        QTest::newRow(text) << QString::fromLatin1(text) << true << parts;
    };
    const auto bad = [](const char *name, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(text) << false << QStringList();
    };
    ok("192.168.2.205", {"192", "168", "2", "205"});
    ok("0.0.0.0", {"0", "0", "0", "0"});
    ok("255.255.255.255", {"255", "255", "255", "255"});
    ok(" \t10 . 0 .0. 7\r\n", {"10", "0", "0", "7"});
    ok("+1.-0.007.2", {"+1", "-0", "007", "2"});
    bad("three parts", "192.168.2");
    bad("no dot", "192168");
    bad("empty", "");
    bad("part above 255", "192.168.2.256");
    bad("negative part", "192.-1.2.3");
    bad("letters", "192.168.a.1");
    bad("empty part", "192..2.205");
    bad("five parts", "1.2.3.4.5");
    bad("blank inside a part", "1.2 0.3.4");
}

void TestValidIp::parts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QStringList, parts);
    const auto result = Valid_IP(text);
    QCOMPARE(result.has_value(), valid);
    // Parts are compared only for accepted text; rejected rows carry an empty list that is never
    // checked.
    if (result)
        QCOMPARE(QStringList(result->begin(), result->end()), parts);
}

QTEST_GUILESS_MAIN(TestValidIp)
#include "TestValidIp.moc"
