/*
 * Checks how the data layout is chosen and what start-up builds from it, all inside a temporary
 * root holding prefix/bin, a share LANGUAGE folder under prefix and a home folder. A layout is
 * portable when a marker file or a PROJECTS folder sits beside the executable. Then data lives
 * beside the executable and there is no shipped language folder. Otherwise data goes to the
 * per-user folder and languages are also read from the share folder. startUp and shutDown are then
 * run on each kind of layout to see which folders and settings file appear where.
 */
#include "shell/Application.h"
#include "shell/Msg.h"
#include "store/StartUp.h"
#include "shell/DataLayout.h"
#include "shell/SettingsFile.h"
#include "platform/Paths.h"
#include "TestFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestDataLayout : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void decide_data();
    void decide();
    void perUserStartUp();
    void portableStartUp();
    void programLayoutUsesAppDataLocation();

private:
    // Converts to native separators so expected paths compare equal to the layout's paths on every
    // platform.
    QString path(const QString &relative) const { return QDir::toNativeSeparators(m_root->filePath(relative)); }
    std::optional<QTemporaryDir> m_root;
};

void TestDataLayout::init()
{
    // init runs before each test, so every test and every data row gets an empty root.
    m_root.emplace();
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("prefix/bin")));
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("prefix/share/gatewright/LANGUAGE")));
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("home")));
}

void TestDataLayout::decide_data()
{
    // The values select what decide places in bin before the layout is computed.
    QTest::addColumn<QString>("besideExe"); // "marker", "projects", "projects-file" or empty
    QTest::addColumn<bool>("portable");
    QTest::newRow("installed: nothing beside the executable") << QString() << false;
    QTest::newRow("marker file") << QStringLiteral("marker") << true;
    QTest::newRow("existing PROJECTS folder") << QStringLiteral("projects") << true;
    // Only a folder named PROJECTS counts, so a plain file of that name leaves the layout
    // installed.
    QTest::newRow("a file named PROJECTS is not an install") << QStringLiteral("projects-file") << false;
}

void TestDataLayout::decide()
{
    QFETCH(QString, besideExe);
    QFETCH(bool, portable);
    const QString bin = path(QStringLiteral("prefix/bin"));
    if (besideExe == QLatin1String("marker"))
        writeFile(pathJoin(bin, PortableMarker), "");
    else if (besideExe == QLatin1String("projects"))
        QVERIFY(QDir(bin).mkdir(QStringLiteral("PROJECTS")));
    else if (besideExe == QLatin1String("projects-file"))
        writeFile(pathJoin(bin, QStringLiteral("PROJECTS")), "");

    const DataLayout layout = decideDataLayout(bin, path(QStringLiteral("home/Gatewright")));
    QCOMPARE(layout.portable, portable);
    QCOMPARE(layout.exeDir, bin);
    // Portable data shares the executable's folder; installed data uses the home folder passed in.
    QCOMPARE(layout.dataDir, portable ? bin : path(QStringLiteral("home/Gatewright")));
    QCOMPARE(layout.shippedLanguageDir,
             portable ? QString() : path(QStringLiteral("prefix/share/gatewright/LANGUAGE")));
}

void TestDataLayout::perUserStartUp()
{
    const QString shipped = path(QStringLiteral("prefix/share/gatewright/LANGUAGE"));
    writeFile(pathJoin(shipped, QStringLiteral("Italiano.lng")), "STR0 = Inizio\nSTR1 = Passo 1\n");
    // Shipped English.lng is present but unused here; only the chosen language's file is read.
    writeFile(pathJoin(shipped, QStringLiteral("English.lng")), "STR0 = Begin\n");
    const DataLayout layout = decideDataLayout(path(QStringLiteral("prefix/bin")), path(QStringLiteral("home/Gatewright")));

    Application app;
    startUp(app, layout);
    const AppState &s = app.State;
    // The first start makes the per-user folders and nothing beside the executable.
    for (const char *sub : {"MASTER", "PROJECTS", "LANGUAGE"})
        QVERIFY2(QFileInfo(m_root->filePath(QStringLiteral("home/Gatewright/") + QLatin1String(sub))).isDir(), sub);
    // bin must still be empty after start-up, so per-user start-up writes nothing beside the
    // executable.
    QCOMPARE(QDir(path(QStringLiteral("prefix/bin"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(s.Projects_Dir, path(QStringLiteral("home/Gatewright/PROJECTS")));
    QCOMPARE(settingsFilePath(s), path(QStringLiteral("home/Gatewright/Gatewright.xml")));

    // A shipped language is loaded from the share folder without being copied.
    app.State.Language = QStringLiteral("Italiano");
    Load_Language(app.Messages, app.State);
    QCOMPARE(app.Messages[Msg::Begin], QStringLiteral("Inizio"));
    // Loading from the shipped folder leaves the user's LANGUAGE folder empty.
    QVERIFY(QDir(s.Language_Dir).isEmpty());

    // The user's file of the same name wins, row by row over the built-in texts.
    writeFile(pathJoin(s.Language_Dir, QStringLiteral("Italiano.lng")), "STR0 = Mio inizio\n");
    Load_Language(app.Messages, app.State);
    QCOMPARE(app.Messages[Msg::Begin], QStringLiteral("Mio inizio"));
    // The shipped Italiano.lng sets row 1 to its own text, yet the result is the built-in one, so
    // the user's file replaces the shipped file entirely rather than layering on it.
    QCOMPARE(app.Messages[Msg::Step1], QStringLiteral("Step 1"));
    QCOMPARE(app.State.Language, QStringLiteral("Italiano"));

    // The settings go to the user's folder too.
    shutDown(app);
    QVERIFY(QFileInfo(m_root->filePath(QStringLiteral("home/Gatewright/Gatewright.xml"))).isFile());
}

void TestDataLayout::portableStartUp()
{
    const QString bin = path(QStringLiteral("prefix/bin"));
    writeFile(pathJoin(bin, PortableMarker), "");
    Application app;
    startUp(app, decideDataLayout(bin, path(QStringLiteral("home/Gatewright"))));
    QCOMPARE(app.State.Projects_Dir, pathJoin(bin, QStringLiteral("PROJECTS")));
    QCOMPARE(app.State.Language_Dir, pathJoin(bin, QStringLiteral("LANGUAGE")));
    QVERIFY(QFileInfo(pathJoin(bin, QStringLiteral("MASTER"))).isDir());
    // A portable start must not create the per-user folder at all.
    QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("home/Gatewright"))));
}

void TestDataLayout::programLayoutUsesAppDataLocation()
{
    // This test's executable has neither marker nor PROJECTS beside it.
    QCoreApplication::setApplicationName(ProgramName);
    // Points the per-user data root into the temporary tree so the Linux check below can predict
    // the folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root->filePath(QStringLiteral("home/.local/share"))));
    const DataLayout layout = programDataLayout();
    QVERIFY(!layout.portable);
    QCOMPARE(layout.exeDir, executableDir());
#ifdef Q_OS_LINUX
    QCOMPARE(layout.dataDir, path(QStringLiteral("home/.local/share/Gatewright")));
#endif
    // On any platform the data folder must match Qt's writable AppDataLocation.
    QCOMPARE(layout.dataDir, QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

QTEST_GUILESS_MAIN(TestDataLayout)
#include "TestDataLayout.moc"
