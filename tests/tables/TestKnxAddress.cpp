/*
 * Tests Check_KNX_Address, which returns 0 when the text is a valid address and 1 otherwise, and
 * Is_Group_Address. Check_KNX_Address reads either individual form, three dot-separated parts, or
 * group form, two or three slash-separated levels. Is_Group_Address tells the two forms apart.
 */
#include "tables/KnxAddress.h"

#include <QtTest>

class TestKnxAddress : public QObject
{
    Q_OBJECT
private slots:
    void checkAddress_data();
    void checkAddress();
    void isGroupAddress_data();
    void isGroupAddress();
};

// Individual limits are 15.15.255, and group limits are 31/2047 or 31/7/255; one past any part
// fails. Without allowZero the all-zero address fails, while 0.0.1, 0/1 and 0/0/1 pass. Group
// zeros 0/0 and 0/0/0 fail even with allowZero set.
void TestKnxAddress::checkAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("allowZero");
    QTest::addColumn<int>("result");

    // individual form
    QTest::newRow("1.1.1") << "1.1.1" << false << false << 0;
    // Blanks around the parts are ignored.
    QTest::newRow("max with blanks") << " 15 . 15 . 255 " << false << false << 0;
    QTest::newRow("area 16") << "16.1.1" << false << false << 1;
    QTest::newRow("line 16") << "1.16.1" << false << false << 1;
    QTest::newRow("device 256") << "1.1.256" << false << false << 1;
    QTest::newRow("two parts") << "1.1" << false << false << 1;
    QTest::newRow("four parts") << "1.1.1.1" << false << false << 1;
    QTest::newRow("slash") << "1/1/1" << false << false << 1;
    QTest::newRow("0.0.0 allow zero") << "0.0.0" << false << true << 0;
    QTest::newRow("0.0.0 no zero") << "0.0.0" << false << false << 1;
    QTest::newRow("0.0.1 no zero") << "0.0.1" << false << false << 0;
    QTest::newRow("empty part") << "1..1" << false << false << 1;
    QTest::newRow("negative part") << "-1.1.1" << false << true << 1;
    // A plain number is taken whole: it passes up to 65535 and fails from 65536. 4294967297, which
    // is 2^32 + 1, does not wrap to 1.
    QTest::newRow("plain 65535") << "65535" << false << false << 0;
    QTest::newRow("plain 4352") << "4352" << false << false << 0;
    // Plain 0 fails even with allowZero set.
    QTest::newRow("plain 0") << "0" << false << true << 1;
    QTest::newRow("plain 65536") << "65536" << false << false << 1;
    QTest::newRow("plain wraps to 1") << "4294967297" << false << false << 1;
    QTest::newRow("empty") << "" << false << true << 1;
    QTest::newRow("letters") << "a.b.c" << false << true << 1;

    // group form
    QTest::newRow("31/2047") << "31/2047" << true << false << 0;
    QTest::newRow("31/7/255") << "31/7/255" << true << false << 0;
    QTest::newRow("0/0") << "0/0" << true << true << 1;
    QTest::newRow("0/0/0") << "0/0/0" << true << true << 1;
    QTest::newRow("0/1") << "0/1" << true << false << 0;
    QTest::newRow("0/0/1") << "0/0/1" << true << false << 0;
    QTest::newRow("32/1") << "32/1" << true << false << 1;
    QTest::newRow("1/2048") << "1/2048" << true << false << 1;
    QTest::newRow("1/8/1") << "1/8/1" << true << false << 1;
    QTest::newRow("1/1/256") << "1/1/256" << true << false << 1;
    QTest::newRow("four levels") << "1/1/1/1" << true << false << 1;
    // Separators may not be mixed. Blanks around the group levels are ignored, and a single plain
    // number passes in group form.
    QTest::newRow("mixed separators") << "1.2/3" << true << false << 1;
    QTest::newRow("blanks around levels") << " 1 / 2 / 3 " << true << false << 0;
    QTest::newRow("group plain 1") << "1" << true << false << 0;
    QTest::newRow("group plain 0") << "0" << true << true << 1;
    QTest::newRow("group plain 65536") << "65536" << true << false << 1;
}

void TestKnxAddress::checkAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, group);
    QFETCH(bool, allowZero);
    QFETCH(int, result);
    QCOMPARE(Check_KNX_Address(text, group, allowZero), result);
}

// A plain integer counts as a group address; mixed separators do not.
void TestKnxAddress::isGroupAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("group");
    QTest::newRow("three levels") << "1/2/3" << true;
    QTest::newRow("plain integer") << "4660" << true;
    QTest::newRow("individual") << "1.2.3" << false;
    QTest::newRow("mixed") << "1.2/3" << false;
}

void TestKnxAddress::isGroupAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, group);
    QCOMPARE(Is_Group_Address(text), group);
}

QTEST_GUILESS_MAIN(TestKnxAddress)
#include "TestKnxAddress.moc"
