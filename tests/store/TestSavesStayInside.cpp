/*
 * Checks that each save refuses to write through a symbolic link placed where its file or folder
 * should be. This covers the parameter and access files in a configuration, the compiled image and
 * its bin folder, the settings file, and the updater parameter file. Each case makes a fresh
 * program folder containing the configuration Plant1, plus an outside folder holding a file whose
 * content must stay untouched. A save that meets a link must throw a GatewrightError naming the
 * link, and must leave the link and the outside folder as they were.
 */
#include "comm/ParGenFile.h"
#include "image/ImageCompiler.h"
#include "platform/GatewrightError.h"
#include "platform/Paths.h"
#include "shell/AppState.h"
#include "shell/SettingsFile.h"
#include "store/ConfFolders.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/Table.h"
#include "update/UpdateParameterFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

// Every file the program writes inside a configuration folder or beside itself:
// a link put in its place (by an archive, a shared drive) never gets what it
// points to overwritten.
class TestSavesStayInside : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void linkInPlaceIsRefused_data();
    void linkInPlaceIsRefused();
    void binFolderIsMadeReal();

private:
    std::optional<QTemporaryDir> m_exe;
    std::optional<QTemporaryDir> m_outside;
    AppState m_state;
};

using Save = std::function<void(const AppState &)>;
// Lets a save function sit in a data column of a data-driven test.
Q_DECLARE_METATYPE(Save)

void TestSavesStayInside::init()
{
    m_exe.emplace();
    m_outside.emplace();
    m_state = AppState();
    m_state.Exe_Dir = QDir::toNativeSeparators(m_exe->path());
    // The data folder is the program folder itself, so Gatewright.xml and Ethernet_Update.xml are
    // expected beside the program.
    m_state.dataDir = m_state.Exe_Dir;
    m_state.Master_Dir = pathJoin(m_state.dataDir, QStringLiteral("MASTER"));
    m_state.Projects_Dir = pathJoin(m_state.dataDir, QStringLiteral("PROJECTS"));
    QVERIFY(QDir().mkpath(m_state.Projects_Dir));
    QCOMPARE(createConfiguration(m_state, QStringLiteral("Plant1")), 0);
    writeFile(m_outside->filePath(QStringLiteral("victim")), "outside");
}

void TestSavesStayInside::linkInPlaceIsRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<Save>("save");
    // Compiling from the configuration's three files and then saving the image is the one path
    // that writes bin/bank.bin.
    const auto compiled = [](const AppState &s) {
        const auto compiler = std::make_unique<ImageCompiler>();
        compiler->Compile_Image(s.File_ParGen, s.File_KNX_Access, s.File_ModbusTCPM_Access);
        compiler->saveConfigurationImage(s);
    };
    const Save parGen = [](const AppState &s) { Save_ParGen(Default_ParGen(), s.File_ParGen); };
    const Save knx = [](const AppState &s) { Save_KNX_Access(Table(Knx::Layout), s.File_KNX_Access); };
    const Save modbus = [](const AppState &s) {
        Save_Modbus_Access(Table(Modbus::ReadLayout), Table(Modbus::WriteLayout), s.File_ModbusTCPM_Access);
    };
    const Save settings = [](const AppState &s) { Save_Setting(s); };
    const Save updater = [](const AppState &s) {
        // The address is passed as four separate parts.
        Compile_XML_Parameter({"127", "0", "0", "1"}, UpdateOptions(), s);
    };
    const QString victim = QStringLiteral("victim");
    QTest::newRow("ParGen.xml") << "PROJECTS/Plant1/ParGen.xml" << victim << parGen;
    QTest::newRow("KNX_SetAccess.xml") << "PROJECTS/Plant1/KNX_SetAccess.xml" << victim << knx;
    QTest::newRow("ModbusTCPM_SetAccess.xml") << "PROJECTS/Plant1/ModbusTCPM_SetAccess.xml" << victim << modbus;
    QTest::newRow("bank.bin") << "PROJECTS/Plant1/bin/bank.bin" << victim << Save(compiled);
    // With no target, the link replacing the whole bin folder points at the outside folder itself.
    QTest::newRow("bin") << "PROJECTS/Plant1/bin" << QString() << Save(compiled);
    QTest::newRow("settings") << "Gatewright.xml" << victim << settings;
    QTest::newRow("updater parameters") << "Ethernet_Update.xml" << victim << updater;
}

void TestSavesStayInside::linkInPlaceIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, linkTarget);
    QFETCH(Save, save);
    const QString link = m_exe->filePath(file);
    // Clears whatever sits at the path, such as the bin folder made by createConfiguration, so the
    // link can take its place.
    QDir(link).removeRecursively();
    QVERIFY(QFile::link(linkTarget.isEmpty() ? m_outside->path() : m_outside->filePath(linkTarget), link));
    try {
        save(m_state);
        QFAIL("the save went through the link");
    } catch (const GatewrightError &e) {
        // The error must name the link, in native separators, followed by ": it is a symbolic
        // link".
        QVERIFY2(e.text().contains(QDir::toNativeSeparators(link) + QStringLiteral(": it is a symbolic link")),
                 qPrintable(e.text()));
    }
    QVERIFY(QFileInfo(link).isSymbolicLink());
    // The outside folder still holds only the victim file, with its original content. So nothing
    // was written through the link, not even a new file inside a linked bin folder.
    QCOMPARE(QDir(m_outside->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("victim")});
    QCOMPARE(readFile(m_outside->filePath(QStringLiteral("victim"))), QByteArray("outside"));
}

// Update Device makes a missing bin folder, as a real folder inside the configuration.
void TestSavesStayInside::binFolderIsMadeReal()
{
    const QString bin = binFolder(m_state);
    QVERIFY(QDir(bin).removeRecursively());
    ImageCompiler compiler;
    compiler.Compile_Image(m_state.File_ParGen, m_state.File_KNX_Access, m_state.File_ModbusTCPM_Access);
    compiler.saveConfigurationImage(m_state);
    QVERIFY(QFileInfo(bin).isDir() && !QFileInfo(bin).isSymbolicLink());
    // The image written has exactly 59392 bytes.
    QCOMPARE(QFileInfo(imagePath(m_state)).size(), 59392);
}

QTEST_GUILESS_MAIN(TestSavesStayInside)
#include "TestSavesStayInside.moc"
