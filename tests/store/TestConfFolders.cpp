/*
 * Tests the configuration-folder functions against a fresh PROJECTS folder in a temporary
 * directory for each case. Creating a configuration makes its folder and a bin subfolder, then
 * activates it by filling the state's paths. Creating returns 0, or the Msg id of the reason for
 * refusal. The tests also cover listing existing configurations, searching a name list for a
 * configuration name, and opening a configuration by name.
 */
#include "shell/AppState.h"
#include "shell/Msg.h"
#include "store/ConfFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

class TestConfFolders : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void createPlant1();
    void createRefused_data();
    void createRefused();
    void listing();
    void search_data();
    void search();
    void openAndActiveName();

private:
    // Held in an optional so that init can replace it for each case: emplace destroys the previous
    // temporary directory, removing it from disk, before making a new one.
    std::optional<QTemporaryDir> m_dir;
    AppState m_state;
};

void TestConfFolders::init()
{
    // Each case starts from an empty folder; the last is removed with the test object.
    m_dir.emplace();
    m_state = AppState();
    // Stored with native separators, so path comparisons below convert their expected values the
    // same way.
    m_state.Projects_Dir = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("PROJECTS")));
    QVERIFY(QDir().mkpath(m_state.Projects_Dir));
}

void TestConfFolders::createPlant1()
{
    // Success returns 0. Afterwards PROJECTS holds only Plant1, and Plant1 holds only an empty bin
    // folder.
    QCOMPARE(createConfiguration(m_state, QStringLiteral("Plant1")), 0);
    QDir projects(m_state.Projects_Dir);
    QCOMPARE(projects.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Plant1")});
    QCOMPARE(QDir(projects.filePath(QStringLiteral("Plant1"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("bin")});
    QCOMPARE(m_state.Active_Conf_Name, QStringLiteral("Plant1"));
    QCOMPARE(m_state.Active_Conf_Dir, QDir::toNativeSeparators(projects.filePath(QStringLiteral("Plant1"))));
    QCOMPARE(m_state.File_KNX_Access,
             QDir::toNativeSeparators(projects.filePath(QStringLiteral("Plant1/KNX_SetAccess.xml"))));
    // The configuration image lives at bin/bank.bin inside the configuration folder.
    QCOMPARE(imagePath(m_state), QDir::toNativeSeparators(projects.filePath(QStringLiteral("Plant1/bin/bank.bin"))));
}

void TestConfFolders::createRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("message");
    QTest::newRow("empty") << "" << Msg::ConfNameEmpty;
    QTest::newRow("exists") << "Plant1" << Msg::ConfNameExists;
    // The existence check ignores case, so "PLANT1" clashes with the folder "Plant1".
    QTest::newRow("exists in other case") << "PLANT1" << Msg::ConfNameExists;
    QTest::newRow("parent escape") << "../x" << Msg::ConfNameInvalid;
    QTest::newRow("dot dot") << ".." << Msg::ConfNameInvalid;
    QTest::newRow("dot") << "." << Msg::ConfNameInvalid;
    QTest::newRow("slash") << "a/b" << Msg::ConfNameInvalid;
    QTest::newRow("backslash") << "a\\b" << Msg::ConfNameInvalid;
    QTest::newRow("colon") << "a:b" << Msg::ConfNameInvalid;
    QTest::newRow("question mark") << "a?" << Msg::ConfNameInvalid;
    QTest::newRow("star") << "a*" << Msg::ConfNameInvalid;
    // A control character, a trailing blank or dot, and a device name (even with an extension) are
    // all refused, like the reserved punctuation above.
    QTest::newRow("control character") << "a\tb" << Msg::ConfNameInvalid;
    QTest::newRow("trailing blank") << "abc " << Msg::ConfNameInvalid;
    QTest::newRow("trailing dot") << "abc." << Msg::ConfNameInvalid;
    QTest::newRow("device name") << "CON" << Msg::ConfNameInvalid;
    QTest::newRow("device name with extension") << "lpt1.txt" << Msg::ConfNameInvalid;
}

void TestConfFolders::createRefused()
{
    QFETCH(QString, name);
    QFETCH(int, message);
    // Plant1 is made first so that both "exists" rows have something to clash with.
    QVERIFY(QDir(m_state.Projects_Dir).mkdir(QStringLiteral("Plant1")));
    // The snapshot of the parent folder catches a name like "../x", which would create a folder
    // beside PROJECTS rather than inside it.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(createConfiguration(m_state, name), message);
    QVERIFY(m_state.Active_Conf_Dir.isEmpty());
    QCOMPARE(QDir(m_state.Projects_Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Plant1")});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestConfFolders::listing()
{
    QDir projects(m_state.Projects_Dir);
    for (const char *name : {"beta", "Alpha", "gamma", "Delta"})
        QVERIFY(projects.mkdir(QLatin1String(name)));
    QFile file(projects.filePath(QStringLiteral("a-file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Only folders are listed, and "a-file" is left out. The order ignores case: Alpha, beta,
    // Delta, gamma.
    QCOMPARE(Load_Existing_Configuration(m_state.Projects_Dir),
             (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Delta"), QStringLiteral("gamma")}));
    // A missing folder yields an empty list rather than a failure.
    QVERIFY(Load_Existing_Configuration(m_dir->filePath(QStringLiteral("missing"))).isEmpty());
}

void TestConfFolders::search_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("exact") << "Plant1" << 1;
    // The first case-insensitive match wins. "plant1" returns 1 (PLANT1), not 3, where the exact
    // spelling sits.
    QTest::newRow("other case") << "plant1" << 1;
    // Only ASCII letters are folded. Upper-case È does not match lower-case è, while è matches
    // itself at 2.
    QTest::newRow("non-ASCII letters compared exactly") << "\u00C8" << -1;
    QTest::newRow("non-ASCII equal") << "\u00E8" << 2;
    QTest::newRow("missing") << "x" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestConfFolders::search()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    const QStringList list{QStringLiteral("A"), QStringLiteral("PLANT1"), QStringLiteral("\u00E8"), QStringLiteral("plant1")};
    QCOMPARE(Search_Open_Conf(list, name), index);
}

void TestConfFolders::openAndActiveName()
{
    // No PLANT1 folder exists here, yet the name and file paths are still set, keeping the case as
    // given.
    openConfiguration(m_state, QStringLiteral("PLANT1"));
    QCOMPARE(m_state.Active_Conf_Name, QStringLiteral("PLANT1"));
    QCOMPARE(activeFolderName(m_state), QStringLiteral("PLANT1"));
    QCOMPARE(m_state.File_ParGen, QDir::toNativeSeparators(m_state.Projects_Dir + QStringLiteral("/PLANT1/ParGen.xml")));
    // An empty name clears the active configuration.
    openConfiguration(m_state, QString());
    QVERIFY(m_state.Active_Conf_Dir.isEmpty());
    QVERIFY(activeFolderName(m_state).isEmpty());
}

QTEST_GUILESS_MAIN(TestConfFolders)
#include "TestConfFolders.moc"
