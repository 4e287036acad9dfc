/*
 * Checks each rule for the text of a check-box cell against one table of expected answers. Each
 * data row gives a cell text and what every rule should return for it. rules() runs all rules on
 * that text, and runs each compiler rule twice, on the QString and on a UTF-8 copy, so both
 * overloads must agree.
 */
#include "tables/YesRules.h"

#include <QtTest>

// Each rule on the texts a check-box cell may hold, in UTF-16 and, for the
// compiler's rules, in the UTF-8 the compiler reads.
class TestYesRules : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
};

void TestYesRules::rules_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("validation");
    QTest::addColumn<bool>("compilerEnable");
    QTest::addColumn<bool>("compilerFlag");
    QTest::addColumn<bool>("grid");
    //                                   validation  compiler enable  compiler flag  grid / read swap
    QTest::newRow("Y") << "Y" << true << true << true << true;
    QTest::newRow("y") << "y" << false << true << true << false;
    // Blanks around Y keep validation and compiler enable true but make the flag and grid rules
    // false, so those rules do not trim.
    QTest::newRow("blanks around Y") << " Y " << true << true << false << false;
    QTest::newRow("tab and y") << "\ty" << false << true << false << false;
    QTest::newRow("N") << "N" << false << false << false << false;
    QTest::newRow("empty") << "" << false << false << false << false;
    QTest::newRow("Yes") << "Yes" << false << false << false << false;
}

void TestYesRules::rules()
{
    QFETCH(QString, cell);
    QFETCH(bool, validation);
    QFETCH(bool, compilerEnable);
    QFETCH(bool, compilerFlag);
    QFETCH(bool, grid);
    const QByteArray utf8 = cell.toUtf8();
    // The view points into utf8, so utf8 must outlive every call below that reads it.
    const QUtf8StringView cellUtf8(utf8);

    QCOMPARE(enabledForValidation(cell), validation);
    QCOMPARE(enabledForCompiler(QStringView(cell)), compilerEnable);
    QCOMPARE(enabledForCompiler(cellUtf8), compilerEnable);
    QCOMPARE(flagForCompiler(QStringView(cell)), compilerFlag);
    QCOMPARE(flagForCompiler(cellUtf8), compilerFlag);
    QCOMPARE(checkedInGrid(cell), grid);
    // The read-swap rule has no column of its own: on every row it must answer as checkedInGrid
    // does.
    QCOMPARE(readSwapForCompiler(QStringView(cell)), grid);
    QCOMPARE(readSwapForCompiler(cellUtf8), grid);
}

QTEST_GUILESS_MAIN(TestYesRules)
#include "TestYesRules.moc"
