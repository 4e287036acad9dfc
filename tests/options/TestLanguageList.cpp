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
};

void TestLanguageList::filesSortedWithoutCase()
{
    QTemporaryDir dir;
    for (const char *name : {"italiano.lng", "English.lng", "Deutsch.lng", "readme.txt", "Zulu.lng"})
        writeFile(dir.filePath(QLatin1String(name)), "STR0 = x\n");
    QCOMPARE(LanguageList::files(dir.path()),
             (QStringList{"Deutsch.lng", "English.lng", "italiano.lng", "Zulu.lng"}));
}

void TestLanguageList::readOnlyFilesAndFoldersLeftOut()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("English.lng")), "");
    writeFile(dir.filePath(QStringLiteral("Deutsch.lng")), "");
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("Deutsch.lng")),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder.lng")));
    QCOMPARE(LanguageList::files(dir.path()), QStringList{QStringLiteral("English.lng")});
    QVERIFY(LanguageList::files(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

void TestLanguageList::pages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("onFirst");
    QTest::addColumn<int>("onSecond");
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
    QTEST(LanguageList::pageCount(count), "pageCount");
    QTEST(LanguageList::onPage(count, 1), "onFirst");
    QTEST(LanguageList::onPage(count, 2), "onSecond");
}

void TestLanguageList::flagPath()
{
    QTemporaryDir dir;
    const QString d = QDir::toNativeSeparators(dir.path());
    QVERIFY(LanguageList::flagPath(d, QStringLiteral("English")).isEmpty());
    writeFile(pathJoin(d, QStringLiteral("DefaultFlag.bmp")), "BM");
    writeFile(pathJoin(d, QStringLiteral("Italiano.bmp")), "BM");
    QCOMPARE(LanguageList::flagPath(d, QStringLiteral("Italiano")), pathJoin(d, QStringLiteral("Italiano.bmp")));
    QCOMPARE(LanguageList::flagPath(d, QStringLiteral("English")), pathJoin(d, QStringLiteral("DefaultFlag.bmp")));
    QCOMPARE(LanguageList::name(QStringLiteral("Italiano.lng")), QStringLiteral("Italiano"));
}

QTEST_GUILESS_MAIN(TestLanguageList)
#include "TestLanguageList.moc"
