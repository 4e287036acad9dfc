/*
 * Checks the shipped language files and flag bitmaps. Each language file is loaded on top of a
 * table whose rows all hold a marker, so any row a file leaves untouched still shows the marker.
 * The Italian file must cover every built-in row, and the English file must reproduce the built-in
 * table exactly. Each flag must be a 48 by 48 BMP.
 */
#include "shell/DefaultMessages.h"
#include "shell/MessageTable.h"
#include "shell/Msg.h"

#include <QImage>
#include <QtTest>

// The language files and flags installed beside the program.
class TestShippedLanguages : public QObject
{
    Q_OBJECT
private slots:
    void italianTranslatesEveryShownRow();
    void englishFileGivesTheBuiltInTable();
    void flagsAreSmallBitmaps_data();
    void flagsAreSmallBitmaps();
};

namespace {

// A control character at the start keeps this marker from matching any real translated text.
const QString Unset = QStringLiteral("\u0001unset");

// A table whose every row is a marker, overlaid with one language file.
MessageTable overlay(const QString &path)
{
    MessageTable table;
    for (int i = 0; i < MessageTable::MessageCount; ++i)
        table[i] = Unset;
    table.Load_Lng_File(path);
    return table;
}

} // namespace

void TestShippedLanguages::italianTranslatesEveryShownRow()
{
    const MessageTable italian = overlay(QStringLiteral(DIST_LANGUAGE_DIR "/Italiano.lng"));
    MessageTable english;
    english.Load_Default_Messages();
    // Walks every row of every built-in message block, so a row added to the defaults without
    // Italian text fails here.
    for (std::span<const DefaultMessage> block : defaultMessageBlocks())
    for (const DefaultMessage &row : block) {
        QVERIFY2(italian[row.index] != Unset, qPrintable(QStringLiteral("row %1 has no Italian text").arg(row.index)));
        // Leading and trailing blanks that texts are joined by survive the translation.
        QCOMPARE(italian[row.index].startsWith(u' '), english[row.index].startsWith(u' '));
        QCOMPARE(italian[row.index].endsWith(u' '), english[row.index].endsWith(u' '));
    }
    // Spot checks: one full sentence, and one word with an accented letter to confirm the file's
    // text decoding.
    QCOMPARE(italian[Msg::OpenOrCreateHint], QStringLiteral("Usa il Passo 1 per aprire o creare una configurazione"));
    QCOMPARE(italian[Msg::KnxHeaderPriority], QStringLiteral("Priorit\u00e0"));
}

void TestShippedLanguages::englishFileGivesTheBuiltInTable()
{
    const MessageTable fromFile = overlay(QStringLiteral(ENGLISH_LNG));
    MessageTable builtIn;
    builtIn.Load_Default_Messages();
    // Any row the file leaves unset keeps the marker and breaks the equality. So the English file
    // must set every row, each to its built-in text.
    QCOMPARE(fromFile.rows(), builtIn.rows());
}

void TestShippedLanguages::flagsAreSmallBitmaps_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Italiano") << "Italiano.bmp";
    QTest::newRow("English") << "English.bmp";
    QTest::newRow("DefaultFlag") << "DefaultFlag.bmp";
}

void TestShippedLanguages::flagsAreSmallBitmaps()
{
    QFETCH(QString, name);
    const QString path = QStringLiteral(DIST_LANGUAGE_DIR "/") + name;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first two bytes must be the BMP signature, and the image must then load as BMP.
    QCOMPARE(file.read(2), QByteArray("BM"));
    QImage flag;
    QVERIFY(flag.load(path, "BMP"));
    QCOMPARE(flag.size(), QSize(48, 48));
}

QTEST_MAIN(TestShippedLanguages)
#include "TestShippedLanguages.moc"
