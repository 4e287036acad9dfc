/*
 * Checks the count texts for memory findings. findingCounts turns an analysis into "N errors, N
 * warnings, N notes", and countText picks the singular or plural message of a pair. Both are
 * tested in the built-in English texts and in a shipped Italian file. A count of 1 takes the
 * singular; 0, 2 and larger counts take the plural.
 */
#include "memory/FindingText.h"
#include "shell/MessageTable.h"
#include "shell/Msg.h"

#include <QTest>

// The findings counted in words, in the shipped languages: one of a kind reads
// in the singular.
class TestFindingCounts : public QObject
{
    Q_OBJECT

private slots:
    void summary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "" << 0 << 0 << 0 << "0 errors, 0 warnings, 0 notes";
        QTest::newRow("one of each") << "" << 1 << 1 << 1 << "1 error, 1 warning, 1 note";
        QTest::newRow("mixed") << "" << 2 << 1 << 11 << "2 errors, 1 warning, 11 notes";
        QTest::newRow("italian one of each") << "Italiano" << 1 << 1 << 1 << "1 errore, 1 avviso, 1 nota";
        QTest::newRow("italian mixed") << "Italiano" << 0 << 2 << 1 << "0 errori, 2 avvisi, 1 nota";
    }

    void summary()
    {
        QFETCH(QString, language);
        QFETCH(int, errors);
        QFETCH(int, warnings);
        QFETCH(int, notes);
        QFETCH(QString, expected);
        Memory::Analysis analysis;
        // A kind of each severity, as often as asked.
        const std::pair<Memory::Kind, int> wanted[] = {{Memory::Kind::ReadOverlap, errors},
                                                       {Memory::Kind::KnxUnfed, warnings},
                                                       {Memory::Kind::SlaveRequests, notes}};
        for (const auto &[kind, count] : wanted) {
            for (int i = 0; i < count; ++i) {
                Memory::Finding f;
                f.kind = kind;
                analysis.findings << f;
            }
        }
        QCOMPARE(Memory::findingCounts(analysis, table(language)), expected);
    }

    void preFlightWarnings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << "" << 1 << "1 warning about the exchange memory";
        QTest::newRow("two") << "" << 2 << "2 warnings about the exchange memory";
        QTest::newRow("italian one") << "Italiano" << 1 << "1 avviso sulla memoria di scambio";
        QTest::newRow("italian three") << "Italiano" << 3 << "3 avvisi sulla memoria di scambio";
    }

    void preFlightWarnings()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // Count 1 uses PreFlightWarningOne and counts 2 and 3 use PreFlightWarnings, with the
        // number placed in either text.
        QCOMPARE(countText(table(language), count, Msg::PreFlightWarningOne, Msg::PreFlightWarnings), expected);
    }

private:
    // The built-in English texts, or those of a shipped language file.
    static MessageTable table(const QString &language)
    {
        MessageTable messages;
        // An empty language keeps a fresh MessageTable's texts. Otherwise the named .lng file is
        // loaded from the folder given by the DIST_LANGUAGE_DIR macro, which is joined into the
        // path at compile time.
        if (!language.isEmpty())
            messages.Load_Lng_File(QStringLiteral(DIST_LANGUAGE_DIR "/") + language + QStringLiteral(".lng"));
        return messages;
    }
};

QTEST_GUILESS_MAIN(TestFindingCounts)
#include "TestFindingCounts.moc"
