/*
 * Checks the text of the question asked before a save drops rows below the end of a table.
 * rowsBelowEndQuestion builds it from a MessageTable, a count of rows, the end row and a table
 * name that may be empty. Each data row either keeps the built-in table or loads a language file
 * first, so the same four cases cover English and Italian with singular and plural counts.
 */
#include "tables/RowsBelowEndText.h"

#include "shell/MessageTable.h"

#include <QtTest>

// The question before a save drops rows: in the language showing, with its numbers.
class TestRowsBelowEndText : public QObject
{
    Q_OBJECT
private slots:
    void question_data();
    void question();
};

void TestRowsBelowEndText::question_data()
{
    QTest::addColumn<QString>("language"); // empty: the built-in English
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text");
    QTest::newRow("one row") << QString() << 1 << QString()
                             << "Row 7 has no address and ends the table: 1 row below row 7 will be removed. "
                                "Do you want to save anyway?";
    // A table name that is not empty is put in brackets ahead of the sentence.
    QTest::newRow("rows of a named table")
        << QString() << 12 << "Modbus Write"
        << "[Modbus Write] Row 7 has no address and ends the table: 12 rows below row 7 will be removed. "
           "Do you want to save anyway?";
    QTest::newRow("Italian, one row") << "Italiano.lng" << 1 << QString()
                                      << "La riga 7 non ha indirizzo e chiude la tabella: 1 riga sotto la riga 7 "
                                         "sar\u00e0 eliminata. Vuoi salvare comunque?";
    QTest::newRow("Italian, rows") << "Italiano.lng" << 12 << "Scrittura Modbus"
                                   << "[Scrittura Modbus] La riga 7 non ha indirizzo e chiude la tabella: 12 righe "
                                      "sotto la riga 7 saranno eliminate. Vuoi salvare comunque?";
}

void TestRowsBelowEndText::question()
{
    QFETCH(QString, language);
    QFETCH(int, rows);
    QFETCH(QString, table);
    QFETCH(QString, text);
    MessageTable messages;
    // Loading happens only for a named file, and a failed load fails the row instead of comparing
    // against the English text.
    if (!language.isEmpty())
        QVERIFY(messages.Load_Lng_File(QStringLiteral(DIST_LANGUAGE_DIR "/") + language));
    QCOMPARE(rowsBelowEndQuestion(messages, rows, 7, table), text);
}

QTEST_GUILESS_MAIN(TestRowsBelowEndText)
#include "TestRowsBelowEndText.moc"
