/*
 * Checks the text helpers: intValue and int64Value parse decimal integers, strip trims blanks, and
 * equalIgnoringAsciiCase compares words. Each case also runs on the UTF-8 bytes of the same text
 * through QUtf8StringView, which must give the same verdict as the QString form.
 */
#include "platform/Text.h"

#include <QtTest>

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void intValue_data();
    void intValue();
    void strip();
    void utf8SameVerdicts_data();
    void utf8SameVerdicts();
};

void TestText::intValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "123" << true << 123;
    QTest::newRow("leading blanks") << "  42" << true << 42;
    QTest::newRow("sign plus") << "+7" << true << 7;
    QTest::newRow("sign minus") << "-1" << true << -1;
    // Leading blanks and a sign are accepted, but a trailing blank makes the whole text invalid.
    QTest::newRow("trailing blank") << "10 " << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    // Only decimal digits count, so a "0x" prefix is refused.
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    QTest::newRow("min") << "-2147483648" << true << int(-2147483647 - 1);
    // One past the largest int is refused rather than wrapped.
    QTest::newRow("over max") << "2147483648" << false << 0;
    // 4294967297 is 2^32 + 1, which a parse keeping only the low 32 bits would turn into 1.
    QTest::newRow("would wrap to 1") << "4294967297" << false << 0;
    QTest::newRow("blank after sign") << "- 1" << false << 0;
}

void TestText::intValue()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const auto v = ::intValue(text);
    QCOMPARE(v.has_value(), valid);
    if (valid)
        QCOMPARE(*v, value);
    // The UTF-8 form of the same text gets the same verdict.
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(::intValue(QUtf8StringView(utf8)), v);
}

void TestText::strip()
{
    QCOMPARE(::strip(u"\t 1.1.5 \r\n"), QStringLiteral("1.1.5"));
    QCOMPARE(::strip(u"   "), QString());
    QCOMPARE(int64Value(u"100000000000").value(), Q_INT64_C(100000000000));
    // 9223372036854775808 is one past the largest qint64, so no value is returned.
    QVERIFY(!int64Value(u"9223372036854775808").has_value());
}

void TestText::utf8SameVerdicts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("flag") << " y ";
    QTest::newRow("accented") << "\u00FF";
    QTest::newRow("lower y") << "y";
    QTest::newRow("control and blanks") << "\t N\r\n";
    QTest::newRow("beyond latin") << " \u20AC1 ";
    // Non-ASCII digits must get the same verdict in both forms, whatever that verdict is.
    QTest::newRow("digits beyond ascii") << "\u0661\u0662";
    QTest::newRow("empty") << "";
}

void TestText::utf8SameVerdicts()
{
    QFETCH(QString, text);
    const QByteArray utf8 = text.toUtf8();
    const QUtf8StringView view(utf8);
    // stripView on the UTF-8 view gives a narrower view, turned back into a QString to compare
    // with strip on the QString.
    QCOMPARE(QString::fromUtf8(stripView(view).data(), stripView(view).size()), ::strip(text));
    QCOMPARE(::intValue(view), ::intValue(text));
    QCOMPARE(int64Value(view), int64Value(text));
    for (const char *word : {"Y", "N", "NO"}) { // the constants compared with are ASCII
        const QLatin1StringView latin(word);
        QCOMPARE(equalIgnoringAsciiCase(stripView(view), latin),
                 equalIgnoringAsciiCase(stripView(text), QString(latin)));
    }
}

QTEST_GUILESS_MAIN(TestText)
#include "TestText.moc"
