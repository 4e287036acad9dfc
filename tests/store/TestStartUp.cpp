/*
 * Tests program start-up and shut-down against a portable layout in a temporary folder. startUp
 * creates the MASTER, PROJECTS and LANGUAGE folders and reads the settings file if present. It
 * opens the named configuration only when its folder exists and the name is accepted, and
 * otherwise keeps the stored name with nothing active. shutDown writes the settings back, so the
 * stored name survives and a broken file is replaced by a readable one.
 */
#include "shell/Application.h"
#include "shell/Msg.h"
#include "store/StartUp.h"
#include "shell/SettingsFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void firstStartInEmptyFolder();
    void settingsNameDeletedConfiguration();
    void settingsNameExistingConfiguration();
    void settingsNotWellFormed();
    void unsafeStoredNameOpensNothing();
};

namespace {

// Both switches are on in this file, so a read that succeeds turns the update check on.
QByteArray settingsNaming(const QByteArray &name)
{
    return "<Conf_Settings><lastproj><projectname>" + name + "</projectname></lastproj>"
           "<lastinternet><enable_internet>1</enable_internet><enable_update>1</enable_update></lastinternet>"
           "</Conf_Settings>";
}

} // namespace

void TestStartUp::firstStartInEmptyFolder()
{
    QTemporaryDir dir;
    Application app;
    // A stale clipboard row shows that start-up empties the clipboard.
    app.Row_Clipboard << QStringLiteral("stale");
    startUp(app, portableLayout(dir.path()));
    for (const char *sub : {"MASTER", "PROJECTS", "LANGUAGE"})
        QVERIFY2(QFileInfo(dir.filePath(QLatin1String(sub))).isDir(), sub);
    const AppState &s = app.State;
    QCOMPARE(s.Projects_Dir, QDir::toNativeSeparators(dir.filePath(QStringLiteral("PROJECTS"))));
    QVERIFY(s.Active_Conf_Dir.isEmpty());
    QCOMPARE(s.Language, QStringLiteral("English"));
    QCOMPARE(app.Messages[Msg::Begin], QStringLiteral("Begin"));
    QCOMPARE(s.Last_IP_Address, QStringLiteral("192.168.2.205"));
    // With no settings file, both switches stay off, so the update check is off.
    QVERIFY(!updateCheckEnabled(s));
    QCOMPARE(s.SW_Code, QStringLiteral("TGS520"));
    QCOMPARE(s.SW_Desc, QStringLiteral("Modbus TCP Master / KNX - Converter"));
    QVERIFY(app.Row_Clipboard.isEmpty());
}

void TestStartUp::settingsNameDeletedConfiguration()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("Gatewright.xml")), settingsNaming("Gone"));
    Application app;
    startUp(app, portableLayout(dir.path()));
    // The named folder is missing, so nothing opens, yet the name is kept and written back by
    // shutDown.
    QVERIFY(app.State.Active_Conf_Dir.isEmpty());
    QCOMPARE(app.State.Active_Conf_Name, QStringLiteral("Gone"));
    QVERIFY(updateCheckEnabled(app.State));
    shutDown(app);
    QVERIFY(readFile(dir.filePath(QStringLiteral("Gatewright.xml"))).contains("<projectname>Gone</projectname>"));
}

void TestStartUp::settingsNameExistingConfiguration()
{
    QTemporaryDir dir;
    // The folder exists with its bin subfolder, so the configuration opens and all three file
    // paths point into it.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("PROJECTS/Plant1/bin")));
    writeFile(dir.filePath(QStringLiteral("Gatewright.xml")), settingsNaming("Plant1"));
    Application app;
    startUp(app, portableLayout(dir.path()));
    const AppState &s = app.State;
    QCOMPARE(s.Active_Conf_Dir, QDir::toNativeSeparators(dir.filePath(QStringLiteral("PROJECTS/Plant1"))));
    QCOMPARE(s.File_ParGen, QDir::toNativeSeparators(dir.filePath(QStringLiteral("PROJECTS/Plant1/ParGen.xml"))));
    QCOMPARE(s.File_KNX_Access, QDir::toNativeSeparators(dir.filePath(QStringLiteral("PROJECTS/Plant1/KNX_SetAccess.xml"))));
    QCOMPARE(s.File_ModbusTCPM_Access,
             QDir::toNativeSeparators(dir.filePath(QStringLiteral("PROJECTS/Plant1/ModbusTCPM_SetAccess.xml"))));
}

void TestStartUp::settingsNotWellFormed()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("PROJECTS/Plant1")));
    // A truncated file opens nothing, even though Plant1 exists. Then shutDown rewrites a
    // well-formed file that reads back as usable.
    writeFile(dir.filePath(QStringLiteral("Gatewright.xml")), "<Conf_Settings><lastproj><projectname>Plant1");
    Application app;
    startUp(app, portableLayout(dir.path()));
    QVERIFY(app.State.Active_Conf_Dir.isEmpty());
    QVERIFY(app.State.Active_Conf_Name.isEmpty());
    QCOMPARE(app.State.Language, QStringLiteral("English"));
    shutDown(app);
    AppState back;
    back.dataDir = dir.path();
    QVERIFY(readSettings(back));
}

void TestStartUp::unsafeStoredNameOpensNothing()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("outside")));
    // The named path resolves to an existing folder outside PROJECTS. It is not opened, though the
    // name itself is kept.
    writeFile(dir.filePath(QStringLiteral("Gatewright.xml")), settingsNaming("../outside"));
    Application app;
    startUp(app, portableLayout(dir.path()));
    QVERIFY(app.State.Active_Conf_Dir.isEmpty());
    QCOMPARE(app.State.Active_Conf_Name, QStringLiteral("../outside"));
}

QTEST_GUILESS_MAIN(TestStartUp)
#include "TestStartUp.moc"
