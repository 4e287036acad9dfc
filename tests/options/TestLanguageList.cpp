/*
 * Checks the static helpers of LanguageList against files made in temporary folders. files lists
 * the writable .lng files of the given folders, sorted without regard to case, with each name
 * listed once. pageCount and onPage split a count into pages of six. flagPath finds a language's
 * bitmap and otherwise falls back to DefaultFlag.bmp, searching the folders in the order given so
 * that the first folder wins. Each test owns its QTemporaryDir, which is removed when the test
 * returns.
 */
#include "options/LanguageList.h"

#include "platform/Paths.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestLanguageList : public QObject
{
    Q_OBJECT
private slots:
    void filesSortedWithoutCase();
    void readOnlyFilesAndFoldersLeftOut();
    void pages_data();
    void pages();
    void flagPath();
    void userFolderOverShipped();
};

void TestLanguageList::filesSortedWithoutCase()
{
    QTemporaryDir dir;
    // readme.txt has another extension and must be left out. Lower-case "italiano" must land
    // between English and Zulu; a case-sensitive order would put it after Zulu, because 'i' (0x69)
    // sorts above 'Z' (0x5A).
    for (const char *name : {"italiano.lng", "English.lng", "Deutsch.lng", "readme.txt", "Zulu.lng"})
        writeFile(dir.filePath(QLatin1String(name)), "STR0 = x\n");
    QCOMPARE(LanguageList::files({dir.path()}),
             (QStringList{"Deutsch.lng", "English.lng", "italiano.lng", "Zulu.lng"}));
}

void TestLanguageList::readOnlyFilesAndFoldersLeftOut()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("English.lng")), "");
    writeFile(dir.filePath(QStringLiteral("Deutsch.lng")), "");
    // Only read bits are set, so Deutsch.lng is not writable and must be left out of the list.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("Deutsch.lng")),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // A folder whose name ends in .lng is not a language file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder.lng")));
    QCOMPARE(LanguageList::files({dir.path()}), QStringList{QStringLiteral("English.lng")});
    // A folder that does not exist gives an empty list, not an error.
    QVERIFY(LanguageList::files({dir.filePath(QStringLiteral("missing"))}).isEmpty());
}

void TestLanguageList::pages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("onFirst");
    QTest::addColumn<int>("onSecond");
    // The rows fix six slots per page. For example, 7 gives 2 pages holding 6 and 1, and 13 gives
    // 3 pages with page two still full at 6.
    QTest::newRow("none") << 0 << 0 << 0 << 0;
    QTest::newRow("one") << 1 << 1 << 1 << 0;
    QTest::newRow("six") << 6 << 1 << 6 << 0;
    QTest::newRow("seven") << 7 << 2 << 6 << 1;
    QTest::newRow("twelve") << 12 << 2 << 6 << 6;
    QTest::newRow("thirteen") << 13 << 3 << 6 << 6;
}

void TestLanguageList::pages()
{
    QFETCH(int, count);
    // QTEST compares against the named column of the current row, so one body serves every row.
    QTEST(LanguageList::pageCount(count), "pageCount");
    QTEST(LanguageList::onPage(count, 1), "onFirst");
    QTEST(LanguageList::onPage(count, 2), "onSecond");
}

void TestLanguageList::flagPath()
{
    QTemporaryDir dir;
    // Paths are passed in native form, and the expected paths are built with pathJoin from the
    // same string so that both sides match.
    const QString d = QDir::toNativeSeparators(dir.path());
    // With neither a matching bitmap nor DefaultFlag.bmp, the result is an empty string.
    QVERIFY(LanguageList::flagPath({d}, QStringLiteral("English")).isEmpty());
    writeFile(pathJoin(d, QStringLiteral("DefaultFlag.bmp")), "BM");
    writeFile(pathJoin(d, QStringLiteral("Italiano.bmp")), "BM");
    QCOMPARE(LanguageList::flagPath({d}, QStringLiteral("Italiano")), pathJoin(d, QStringLiteral("Italiano.bmp")));
    // English has no bitmap of its own, so the default flag is returned.
    QCOMPARE(LanguageList::flagPath({d}, QStringLiteral("English")), pathJoin(d, QStringLiteral("DefaultFlag.bmp")));
    QCOMPARE(LanguageList::name(QStringLiteral("Italiano.lng")), QStringLiteral("Italiano"));
}

void TestLanguageList::userFolderOverShipped()
{
    QTemporaryDir root;
    const QString user = QDir::toNativeSeparators(root.filePath(QStringLiteral("user")));
    const QString shipped = QDir::toNativeSeparators(root.filePath(QStringLiteral("shipped")));
    QVERIFY(QDir().mkpath(user) && QDir().mkpath(shipped));
    for (const char *name : {"English.lng", "Italiano.lng", "Italiano.bmp", "DefaultFlag.bmp"})
        writeFile(pathJoin(shipped, QLatin1String(name)), "shipped");
    for (const char *name : {"Italiano.lng", "Deutsch.lng", "Deutsch.bmp"})
        writeFile(pathJoin(user, QLatin1String(name)), "user");
    // The user folder comes first, so it is searched before the shipped one.
    const QStringList dirs{user, shipped};

    // Italiano.lng exists in both folders but is listed once, and the union is sorted.
    QCOMPARE(LanguageList::files(dirs), (QStringList{"Deutsch.lng", "English.lng", "Italiano.lng"}));
    QCOMPARE(LanguageList::flagPath(dirs, QStringLiteral("Deutsch")), pathJoin(user, QStringLiteral("Deutsch.bmp")));
    // The user folder has Italiano.lng but no Italiano.bmp, so the flag is looked up on its own
    // and comes from the shipped folder.
    QCOMPARE(LanguageList::flagPath(dirs, QStringLiteral("Italiano")), pathJoin(shipped, QStringLiteral("Italiano.bmp")));
    QCOMPARE(LanguageList::flagPath(dirs, QStringLiteral("English")), pathJoin(shipped, QStringLiteral("DefaultFlag.bmp")));
    writeFile(pathJoin(user, QStringLiteral("Italiano.bmp")), "user");
    // Once the user folder has the bitmap, it wins over the shipped one.
    QCOMPARE(LanguageList::flagPath(dirs, QStringLiteral("Italiano")), pathJoin(user, QStringLiteral("Italiano.bmp")));

    // The user's read-only file of a shipped name hides the shipped one too: the
    // list never offers a file other than the one that would be loaded.
    QVERIFY(QFile::setPermissions(pathJoin(user, QStringLiteral("Italiano.lng")), QFileDevice::ReadOwner));
    QCOMPARE(LanguageList::files(dirs), (QStringList{"Deutsch.lng", "English.lng"}));
}

QTEST_GUILESS_MAIN(TestLanguageList)
#include "TestLanguageList.moc"
