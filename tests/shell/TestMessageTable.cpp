/*
 * Checks how MessageTable fills its rows from built-in texts and from .lng files. Each "STRn =
 * text" line sets row n, with blanks trimmed, marks quoting or cutting the text and a /#/ comment
 * ending it. Files may be in several encodings and line endings, and unreadable files leave the
 * table unchanged. Load_Language's choice of file and its fallbacks are checked, and the generated
 * template is shown to reproduce the built-in table exactly.
 */
#include "shell/AppState.h"
#include "shell/MessageTable.h"
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMessageTable : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void lineRules_data();
    void lineRules();
    void laterLineWins();
    void lineEndings();
    void decoding_data();
    void decoding();
    void unreadableFileKeepsTable();
    void loadLanguage_data();
    void loadLanguage();
    void templateRoundTrip();
    void templateFormat();

};

void TestMessageTable::defaults()
{
    MessageTable t;
    t.Load_Default_Messages();
    // The built-in table has 2500 rows, and the later tests rely on that count.
    QCOMPARE(t.rows().size(), 2500);
    QCOMPARE(t[0], QStringLiteral("Begin"));
    QCOMPARE(t[9], QStringLiteral("None Configuration Opened "));
    QCOMPARE(t[44], QStringLiteral(" / "));
    QCOMPARE(t[94], QStringLiteral(" KNX "));
    QCOMPARE(t[224], QStringLiteral("!! [KNX in Write] Bit Mode must be \"No\" or between 0 and 7"));
    QCOMPARE(t[1800], QStringLiteral("Use FC 15/16"));
    QCOMPARE(t[23], QStringLiteral(" "));
    QCOMPARE(t[1899], QStringLiteral(" "));
    // Loading again gives exactly the same table, not one appended to the other.
    t[0] = QStringLiteral("x");
    t.Load_Default_Messages();
    QCOMPARE(t.rows().size(), 2500);
    QCOMPARE(t[0], QStringLiteral("Begin"));
}

void TestMessageTable::lineRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("row");
    // A null QString means the whole table must stay unchanged; a non-null but empty string means
    // that row must become empty.
    QTest::addColumn<QString>("text"); // expected text of row; null = unchanged

    const QString same;
    QTest::newRow("plain") << "STR12 = Word" << 12 << "Word";
    QTest::newRow("blanks around") << "   STR12   =   Word   " << 12 << "Word";
    QTest::newRow("tab before") << "\tSTR12 = Word" << 12 << "Word";
    // The digit next to "=" is not read as part of the index, so this line sets row 1, not 12.
    QTest::newRow("= right after index reads one digit less") << "STR12= Word" << 1 << "Word";
    QTest::newRow("lower-case str") << "str12 = Word" << 12 << same;
    QTest::newRow("character before STR") << "#STR12 = Word" << 12 << same;
    QTest::newRow("no =") << "STR12 Word" << 12 << same;
    // Rows run from 0 to 2499, so index 2500 falls outside and nothing changes.
    QTest::newRow("index past the table") << "STR2500 = Word" << 2499 << same;
    QTest::newRow("own block") << "STR2400 = Word" << 2400 << "Word";
    QTest::newRow("negative index") << "STR-1 = Word" << 0 << same;
    QTest::newRow("last row") << "STR1899 = Last" << 1899 << "Last";
    QTest::newRow("index not a number") << "STR1a = Word" << 1 << same;
    QTest::newRow("empty text") << "STR12 = " << 12 << same;
    QTest::newRow("comment after word") << "STR12 = Word /#/ remark" << 12 << "Word";
    QTest::newRow("comment only") << "STR12 = /#/ remark" << 12 << same;
    // The marks around the text keep its outer blanks, which trimming would otherwise remove.
    QTest::newRow("quoted blanks") << QString::fromUtf8("STR44 = \xC2\xB6 / \xC2\xB6") << 44 << " / ";
    QTest::newRow("two marks give empty") << QString::fromUtf8("STR44 = \xC2\xB6\xC2\xB6") << 44 << "";
    // A single mark ends the text there, so "ab" is kept and "cd" dropped.
    QTest::newRow("mark inside cuts") << QString::fromUtf8("STR12 = ab\xC2\xB6" "cd") << 12 << "ab";
    QTest::newRow("text keeps inner =") << "STR12 = a = b" << 12 << "a = b";
}

void TestMessageTable::lineRules()
{
    QFETCH(QString, line);
    QFETCH(int, row);
    QFETCH(QString, text);
    MessageTable t;
    t.Load_Default_Messages();
    const QStringList before = t.rows();
    t.applyLngLine(line);
    // Compares the whole table for rejected lines, catching a line that wrongly changed some other
    // row.
    if (text.isNull()) {
        QCOMPARE(t.rows(), before);
    } else {
        QCOMPARE(t[row], text);
        // An accepted empty text must be stored as empty, not null.
        QVERIFY(!t[row].isNull());
    }
}

void TestMessageTable::laterLineWins()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.lng"));
    writeFile(path, "STR5 = First\nSTR5 = Second\n");
    MessageTable t;
    t.Load_Default_Messages();
    t.Load_Lng_File(path);
    // Lines are applied in file order, so the second STR5 overrides the first.
    QCOMPARE(t[5], QStringLiteral("Second"));
}

void TestMessageTable::lineEndings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.lng"));
    // Mixes CRLF, lone CR, LF and a final line without an ending; all four must be read.
    writeFile(path, "STR1 = a\r\nSTR2 = b\rSTR3 = c\nSTR4 = d");
    MessageTable t;
    t.Load_Default_Messages();
    t.Load_Lng_File(path);
    QCOMPARE(t[1], QStringLiteral("a"));
    QCOMPARE(t[2], QStringLiteral("b"));
    QCOMPARE(t[3], QStringLiteral("c"));
    QCOMPARE(t[4], QStringLiteral("d"));
}

void TestMessageTable::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("STR7 = Caff\u00E8 \u00B6x");
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QTest::newRow("utf-8 without bom") << text.toUtf8();
    QByteArray le("\xFF\xFE", 2);
    QByteArray be("\xFE\xFF", 2);
    // Builds UTF-16 by hand, one code unit per character, each preceded by the matching byte-order
    // mark.
    for (QChar c : text) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("utf-16 le") << le;
    QTest::newRow("utf-16 be") << be;
    // The same text as single bytes, with no byte-order mark, as a Windows-1252 file.
    QTest::newRow("windows-1252") << QByteArray("STR7 = Caff\xE8 \xB6x");
}

void TestMessageTable::decoding()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.lng"));
    writeFile(path, bytes);
    MessageTable t;
    t.Load_Default_Messages();
    t.Load_Lng_File(path);
    // Every encoding must decode to the same row, cut at the mark with its trailing blank kept.
    QCOMPARE(t[7], QStringLiteral("Caff\u00E8 "));
}

void TestMessageTable::unreadableFileKeepsTable()
{
    QTemporaryDir dir;
    MessageTable t;
    t.Load_Default_Messages();
    const QStringList before = t.rows();
    t.Load_Lng_File(dir.filePath(QStringLiteral("missing.lng")));
    // A folder path is refused like a missing file, and the table stays as it was.
    t.Load_Lng_File(dir.path()); // a folder cannot be read as a file
    QCOMPARE(t.rows(), before);
#ifdef Q_OS_UNIX
    // A FIFO is refused without waiting for a writer.
    const Fifo fifo(dir.filePath(QStringLiteral("Fifo.lng")));
    QVERIFY(fifo.made());
    QVERIFY(!t.Load_Lng_File(dir.filePath(QStringLiteral("Fifo.lng"))));
    QCOMPARE(t.rows(), before);
#endif
}

void TestMessageTable::loadLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("englishFile");
    QTest::addColumn<QString>("expectedLanguage");
    QTest::addColumn<QString>("row0");
    QTest::newRow("file exists") << "Italiano" << true << "Italiano" << "Inizio";
    QTest::newRow("missing, English.lng loaded") << "Deutsch" << true << "English" << "Begin (en)";
    QTest::newRow("missing, built-in texts") << "Deutsch" << false << "English" << "Begin";
    // An Italiano.lng sits one level above LANGUAGE, so loading it through the path would show
    // "Inizio"; the fallback shows the name is refused.
    QTest::newRow("unsafe name falls back") << "../Italiano" << true << "English" << "Begin (en)";
    QTest::newRow("undecodable file falls back") << "Broken" << true << "English" << "Begin (en)";
    QTest::newRow("folder named like a file falls back") << "Folder" << false << "English" << "Begin";
    QTest::newRow("huge file falls back") << "Huge" << true << "English" << "Begin (en)";
}

void TestMessageTable::loadLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, englishFile);
    QFETCH(QString, expectedLanguage);
    QFETCH(QString, row0);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("LANGUAGE"));
    AppState s;
    s.Language_Dir = dir.filePath(QStringLiteral("LANGUAGE"));
    writeFile(s.Language_Dir + QStringLiteral("/Italiano.lng"), "STR0 = Inizio\n");
    writeFile(dir.filePath(QStringLiteral("Italiano.lng")), "STR0 = Inizio\n");
    // A byte-order mark announcing UTF-8 followed by bytes that are not UTF-8.
    writeFile(s.Language_Dir + QStringLiteral("/Broken.lng"), "\xEF\xBB\xBFSTR0 = \xFF\xFE bad\n");
    QVERIFY(QDir(s.Language_Dir).mkdir(QStringLiteral("Folder.lng")));
    {
        QFile huge(s.Language_Dir + QStringLiteral("/Huge.lng"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write("STR0 = Enorme\n");
        // Resized to 17 MiB without writing the bytes, so the file is large but cheap to create,
        // and it must fall back.
        QVERIFY(huge.resize(Q_INT64_C(17) * 1024 * 1024)); // sparse
    }
    if (englishFile)
        writeFile(s.Language_Dir + QStringLiteral("/English.lng"), "STR0 = Begin (en)\n");
    s.Language = language;
    MessageTable t;
    // A stale row shows that Load_Language restores the built-in texts before applying a file.
    t[0] = QStringLiteral("stale");
    Load_Language(t, s);
    QCOMPARE(s.Language, expectedLanguage);
    QCOMPARE(t[0], row0);
    // Row 1 is in no file, so it must always be the built-in text, whichever branch was taken.
    QCOMPARE(t[1], QStringLiteral("Step 1"));
}

void TestMessageTable::templateRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("English.lng"));
    writeFile(path, lngTemplate());
    MessageTable builtIn;
    builtIn.Load_Default_Messages();
    MessageTable loaded;
    loaded.Load_Default_Messages();
    for (int i = 0; i < MessageTable::MessageCount; ++i)
        loaded[i] = QStringLiteral("overwritten");
    loaded.Load_Lng_File(path);
    QCOMPARE(loaded.rows(), builtIn.rows());
}

void TestMessageTable::templateFormat()
{
    const QByteArray bytes = lngTemplate();
    // The template starts with a UTF-8 byte-order mark and uses CRLF line endings.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList strLines;
    for (const QString &l : lines) {
        if (l.startsWith(QLatin1String("STR")))
            strLines << l;
        else
            QVERIFY2(l.startsWith(QLatin1String("/#/")), qPrintable(l));
    }
    QCOMPARE(strLines.size(), 2500);
    QCOMPARE(strLines[0], QStringLiteral("STR0 = Begin"));
    // Texts with outer blanks are written between marks so they survive the trimming on load.
    QCOMPARE(strLines[9], QStringLiteral("STR9 = \u00B6None Configuration Opened \u00B6"));
    QCOMPARE(strLines[1899], QStringLiteral("STR1899 = \u00B6 \u00B6"));
}

QTEST_GUILESS_MAIN(TestMessageTable)
#include "TestMessageTable.moc"
