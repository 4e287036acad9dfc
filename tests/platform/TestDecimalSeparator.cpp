/*
 * Checks decimalSeparatorOf against a table of regional setting strings: a point or a comma as
 * first character is kept, while empty text and any other first character give a comma.
 */
#include "platform/DecimalSeparator.h"

#include <QtTest>

class TestDecimalSeparator : public QObject
{
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
};

void TestDecimalSeparator::rule_data()
{
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("point") << "." << QChar('.');
    QTest::newRow("comma") << "," << QChar(',');
    QTest::newRow("empty") << "" << QChar(',');
    QTest::newRow("arabic decimal separator") << QString(QChar(0x066B)) << QChar(',');
    // With ".," only the first character decides, so the result is a point.
    QTest::newRow("first character counts") << ".," << QChar('.');
}

void TestDecimalSeparator::rule()
{
    QFETCH(QString, regional);
    QFETCH(QChar, separator);
    QCOMPARE(decimalSeparatorOf(regional), separator);
}

QTEST_GUILESS_MAIN(TestDecimalSeparator)
#include "TestDecimalSeparator.moc"
