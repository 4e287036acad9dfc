/*
 * Tests the writer of the updater's parameter file and the lookup of the updater program. QtTest
 * runs init() before every test slot, so each slot starts from a fresh AppState whose executable,
 * data, master and project folders all lie in one temporary directory. Each writing test calls
 * Compile_XML_Parameter with four address parts and UpdateOptions. It then reads
 * Ethernet_Update.xml back from the data folder and compares the whole text with expected(), which
 * wraps the Operation elements built by firmware() and configuration(). updaterLookup uses its own
 * temporary root, so the executable and data folders are separate there.
 */
#include "shell/AppState.h"
#include "platform/GatewrightError.h"
#include "update/UpdateParameterFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Registers UpdateOptions with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can carry it in a data column.
Q_DECLARE_METATYPE(UpdateOptions)

class TestUpdateParameterFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void operations_data();
    void operations();
    void secondWriteReplacesFirst();
    void unwritableFolderThrows();
    void updaterLookup_data();
    void updaterLookup();

private:
    QString expected(const QString &ip, const QString &operations) const;
    QString operation(const QString &fileName, const char *start, const char *bank,
                      const char *readBack, const char *writeCss, const char *addressCss,
                      const char *goToApp) const;
    QString firmware(const char *readBack, const char *goToApp) const;
    QString configuration(const char *readBack) const;
    QByteArray written() const;

    // Created once for the test object, so files written by one slot stay there for the next; the
    // comparisons still hold because each write must replace the whole file.
    QTemporaryDir m_dir;
    AppState m_state;
};

namespace {

const std::array<QString, 4> Address{QStringLiteral("192"), QStringLiteral("168"),
                                     QStringLiteral("2"), QStringLiteral("205")};

QString native(const QString &path)
{
    // AppState holds paths with native separators, and the expected XML embeds file names in
    // exactly that form, so on Windows the Ope_FileName values carry backslashes.
    return QDir::toNativeSeparators(path);
}

} // namespace

void TestUpdateParameterFile::init()
{
    QVERIFY(m_dir.isValid());
    m_state = AppState();
    m_state.Exe_Dir = native(m_dir.path());
    m_state.dataDir = native(m_dir.path());
    m_state.Master_Dir = native(m_dir.path() + QStringLiteral("/MASTER"));
    m_state.Active_Conf_Dir = native(m_dir.path() + QStringLiteral("/PROJECTS/Plant1"));
}

QString TestUpdateParameterFile::expected(const QString &ip, const QString &operations) const
{
    // The header is the same for every option set; only the device address and the Operations
    // element change. With no operations, the element is written self-closing as "<Operations />"
    // rather than as an empty pair.
    return QStringLiteral("<Ethernet_Update>\n"
                          "  <Version>1000</Version>\n"
                          "  <Title>www.gatewright.example - TGS520 Ethernet Update</Title>\n"
                          "  <IP_Address_Dev>%1</IP_Address_Dev>\n"
                          "  <Application_Port>10000</Application_Port>\n"
                          "  <Boot_Port>2008</Boot_Port>\n"
                          "  <Boot_Port_Sec>2007</Boot_Port_Sec>\n"
                          "  <Address_Protection>0x78000</Address_Protection>\n"
                          "  <Protections>\n"
                          "    <Protection>0x106</Protection>\n"
                          "  </Protections>\n")
               .arg(ip)
           + (operations.isEmpty() ? QStringLiteral("  <Operations />\n")
                                   : QStringLiteral("  <Operations>\n") + operations
                                         + QStringLiteral("  </Operations>\n"))
           + QStringLiteral("</Ethernet_Update>\n");
}

// One Operation element as the updater reads it; the two operations differ only in
// the values given here.
QString TestUpdateParameterFile::operation(const QString &fileName, const char *start,
                                           const char *bank, const char *readBack,
                                           const char *writeCss, const char *addressCss,
                                           const char *goToApp) const
{
    return QStringLiteral("    <Operation>\n"
                          "      <Ope_Protection_Enabled />\n"
                          "      <Ope_GoToBoot_Before>0</Ope_GoToBoot_Before>\n"
                          "      <Ope_GoToApp_Before>0</Ope_GoToApp_Before>\n"
                          "      <Ope_IP_Address />\n"
                          "      <Ope_Port>2008</Ope_Port>\n"
                          "      <Ope_Port_Sec>2007</Ope_Port_Sec>\n"
                          "      <Ope_Erase_Memory>0</Ope_Erase_Memory>\n"
                          "      <Ope_FileName>%1</Ope_FileName>\n"
                          "      <Ope_Start_Address>%2</Ope_Start_Address>\n"
                          "      <Ope_Memory_Type>0</Ope_Memory_Type>\n"
                          "      <Ope_Bank_Type>%3</Ope_Bank_Type>\n"
                          "      <Ope_Read_Back>%4</Ope_Read_Back>\n"
                          "      <Ope_Write_CSS>%5</Ope_Write_CSS>\n"
                          "      <Ope_Address_CSS>%6</Ope_Address_CSS>\n"
                          "      <Ope_Command_CSS>0x0B</Ope_Command_CSS>\n"
                          "      <Ope_GoToApp_After>%7</Ope_GoToApp_After>\n"
                          "    </Operation>\n")
        .arg(fileName, QLatin1String(start), QLatin1String(bank), QLatin1String(readBack),
             QLatin1String(writeCss), QLatin1String(addressCss), QLatin1String(goToApp));
}

QString TestUpdateParameterFile::firmware(const char *readBack, const char *goToApp) const
{
    // The firmware file is taken from Master_Dir, at start address 0x8000 on bank 1, with
    // Ope_Write_CSS 1 and CSS address 0x78100.
    return operation(native(m_dir.path() + QStringLiteral("/MASTER/TGF520.sim")), "0x8000", "1",
                     readBack, "1", "0x78100", goToApp);
}

QString TestUpdateParameterFile::configuration(const char *readBack) const
{
    // The configuration file is taken from Active_Conf_Dir/bin, at 0x5A000 on bank 2, with
    // Ope_Write_CSS 0 and CSS address 0x50100. Ope_GoToApp_After is always 1 because it is the
    // last operation whenever it appears.
    return operation(native(m_dir.path() + QStringLiteral("/PROJECTS/Plant1/bin/bank.bin")),
                     "0x5A000", "2", readBack, "0", "0x50100", "1");
}

QByteArray TestUpdateParameterFile::written() const
{
    QFile f(m_dir.filePath(QStringLiteral("Ethernet_Update.xml")));
    // A missing file gives "(missing)" rather than an empty array, so the failure message shows it
    // plainly instead of a blank mismatch.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void TestUpdateParameterFile::operations_data()
{
    QTest::addColumn<UpdateOptions>("options");
    QTest::addColumn<QString>("operations");

    // The rows show the first flag selecting the firmware operation and the third the
    // configuration operation. The firmware's Ope_GoToApp_After is 1 only when no configuration
    // follows it, as in "firmware only".
    QTest::newRow("both, both read back") << UpdateOptions{true, true, true, true}
                                          << firmware("1", "0") + configuration("1");
    QTest::newRow("both, no read back") << UpdateOptions{true, false, true, false}
                                        << firmware("0", "0") + configuration("0");
    QTest::newRow("configuration only") << UpdateOptions{false, true, true, true}
                                        << configuration("1");
    QTest::newRow("firmware only") << UpdateOptions{true, true, false, true}
                                   << firmware("1", "1");
    QTest::newRow("neither") << UpdateOptions{false, true, false, true} << QString();
}

void TestUpdateParameterFile::operations()
{
    QFETCH(UpdateOptions, options);
    QFETCH(QString, operations);
    Compile_XML_Parameter(Address, options, m_state);
    QCOMPARE(QString::fromUtf8(written()), expected(QStringLiteral("192.168.2.205"), operations));
}

void TestUpdateParameterFile::secondWriteReplacesFirst()
{
    // The first call uses default options. The second must overwrite the file completely, so only
    // its configuration operation may remain.
    Compile_XML_Parameter(Address, UpdateOptions{}, m_state);
    Compile_XML_Parameter({QStringLiteral("10"), QStringLiteral(" 0"), QStringLiteral("0"),
                           QStringLiteral("7")},
                          UpdateOptions{false, false, true, false}, m_state);
    // Parts are not trimmed by the writer: " 0" stays as it is, so the parts 10, " 0", 0 and 7 are
    // written as "10. 0.0.7".
    QCOMPARE(QString::fromUtf8(written()),
             expected(QStringLiteral("10. 0.0.7"), configuration("0")));
}

void TestUpdateParameterFile::unwritableFolderThrows()
{
    // The data folder points at a folder that does not exist, and the test expects the writer to
    // throw GatewrightError there instead of writing elsewhere.
    m_state.dataDir = native(m_dir.path() + QStringLiteral("/missing"));
    QVERIFY_THROWS_EXCEPTION(GatewrightError,
                             Compile_XML_Parameter(Address, UpdateOptions{}, m_state));
}

void TestUpdateParameterFile::updaterLookup_data()
{
    QTest::addColumn<bool>("inData");
    QTest::addColumn<bool>("besideExe");
    QTest::addColumn<QString>("expectedFolder");
    // The updater is looked for first in the data folder and then beside the executable. When it
    // is in neither, the data-folder path is still returned.
    QTest::newRow("nowhere: where the user can put it") << false << false << "data";
    QTest::newRow("beside the executable only") << false << true << "bin";
    QTest::newRow("data folder only") << true << false << "data";
    QTest::newRow("both: the data folder first") << true << true << "data";
}

void TestUpdateParameterFile::updaterLookup()
{
    QFETCH(bool, inData);
    QFETCH(bool, besideExe);
    QFETCH(QString, expectedFolder);
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("Ethernet_Update.exe");
#else
    const QString name = QStringLiteral("Ethernet_Update");
#endif
    // A separate root keeps the bin and data folders apart, which the fixture's single directory
    // cannot do.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")) && QDir(root.path()).mkpath(QStringLiteral("data")));
    AppState state;
    state.Exe_Dir = native(root.filePath(QStringLiteral("bin")));
    state.dataDir = native(root.filePath(QStringLiteral("data")));
    // Opening a QFile for writing creates an empty file, and each QFile closes when its loop pass
    // ends. Folders not flagged present get no file, because open() is never called for them.
    for (const auto &[present, folder] : {std::pair{inData, "data"}, std::pair{besideExe, "bin"}}) {
        QFile program(root.filePath(QLatin1String(folder) + u'/' + name));
        QVERIFY(!present || program.open(QIODevice::WriteOnly));
    }
    QCOMPARE(updaterProgramPath(state), native(root.filePath(expectedFolder + u'/' + name)));
    // The parameter file always lives in the data folder, wherever the updater program was found.
    QCOMPARE(parameterFilePath(state), native(root.filePath(QStringLiteral("data/Ethernet_Update.xml"))));
}

QTEST_GUILESS_MAIN(TestUpdateParameterFile)
#include "TestUpdateParameterFile.moc"
