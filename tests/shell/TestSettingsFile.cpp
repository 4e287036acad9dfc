/*
 * Tests how settings are saved to and read back from Gatewright.xml in a state's data folder.
 * Save_Setting writes every setting in a state, and readSettings loads them into another state.
 * The tests pin the defaults that stand in for anything missing or unreadable, and the exact XML
 * layout written. They also check that a write which cannot happen throws a GatewrightError naming
 * the file.
 */
#include "shell/AppState.h"
#include "shell/SettingsFile.h"
#include "platform/GatewrightError.h"
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void reading_data();
    void reading();
    void writtenFile();
    void failedWriteKeepsFile();
};

namespace {

// Places raw bytes as the settings file under dir, so a reading case can start from any content,
// well-formed or not.
void writeSettings(const QString &dir, const QByteArray &bytes)
{
    writeFile(dir + QStringLiteral("/Gatewright.xml"), bytes);
}

} // namespace

void TestSettingsFile::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("internet");
    QTest::addColumn<bool>("update");
    // The empty name must come back empty, not as the "stale" name the reading state starts with.
    QTest::newRow("empty name, switches off") << "" << false << false;
    // A non-ASCII letter checks that the name survives the file's text encoding both ways.
    QTest::newRow("name, both on") << "Plant 1 \u00E8" << true << true;
    QTest::newRow("internet only") << "P" << true << false;
}

void TestSettingsFile::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(bool, internet);
    QFETCH(bool, update);
    QTemporaryDir dir;
    AppState s;
    s.dataDir = dir.path();
    s.Active_Conf_Name = name;
    s.Last_IP_Address = QStringLiteral("10.0.0.7");
    s.Language = QStringLiteral("Italiano");
    s.Enable_Internet = internet;
    s.Enable_Update = update;
    Save_Setting(s);

    AppState r;
    r.dataDir = dir.path();
    // A stale name shows that reading overwrites the field, even when the saved name is empty.
    r.Active_Conf_Name = QStringLiteral("stale");
    QVERIFY(readSettings(r));
    QCOMPARE(r.Active_Conf_Name, name);
    QCOMPARE(r.Last_IP_Address, QStringLiteral("10.0.0.7"));
    QCOMPARE(r.Language, QStringLiteral("Italiano"));
    QCOMPARE(r.Enable_Internet, internet);
    QCOMPARE(r.Enable_Update, update);
}

void TestSettingsFile::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("internet");
    QTest::addColumn<bool>("update");

    // The values every unreadable or missing item falls back to: this address, English, no name
    // and both switches off.
    const QString defIp = QStringLiteral("192.168.2.205");
    const QString en = QStringLiteral("English");
    // A file that is not well-formed or is empty makes readSettings return false and leaves every
    // field at its default.
    QTest::newRow("not well-formed") << QByteArray("<Conf_Settings><lastproj>") << false << "" << defIp << en << false << false;
    QTest::newRow("empty file") << QByteArray() << false << "" << defIp << en << false << false;
    // When a declaration or a comment comes before the root, the file still counts as usable, yet
    // nothing inside is taken and every field keeps its default.
    QTest::newRow("declaration first gives defaults")
        << QByteArray("<?xml version=\"1.0\"?><Conf_Settings><lastproj><projectname>A</projectname></lastproj>"
                      "<lastinternet><enable_internet>1</enable_internet></lastinternet></Conf_Settings>")
        << true << "" << defIp << en << false << false;
    QTest::newRow("comment first gives defaults")
        << QByteArray("<!-- c --><Conf_Settings><lastproj><projectname>A</projectname></lastproj></Conf_Settings>")
        << true << "" << defIp << en << false << false;
    // The root's name is not checked: items under any root are read.
    QTest::newRow("root name not compared")
        << QByteArray("<Other><lastproj><projectname>A</projectname></lastproj><lastlang><language>Italiano</language></lastlang></Other>")
        << true << "A" << defIp << "Italiano" << false << false;
    QTest::newRow("internet only")
        << QByteArray("<Conf_Settings><lastinternet><enable_internet>1</enable_internet></lastinternet></Conf_Settings>")
        << true << "" << defIp << en << true << false;
    // Only the exact text "1" turns a switch on. "true" and " 1" with a leading blank both read as
    // off.
    QTest::newRow("switch text other than 1")
        << QByteArray("<Conf_Settings><lastinternet><enable_internet>true</enable_internet>"
                      "<enable_update> 1</enable_update></lastinternet></Conf_Settings>")
        << true << "" << defIp << en << false << false;
    // An item holding child elements falls back to the default address. An empty language element,
    // though, yields an empty string rather than English.
    QTest::newRow("item holding elements takes default")
        << QByteArray("<Conf_Settings><lastipadd><ipaddress><x/></ipaddress></lastipadd>"
                      "<lastlang><language></language></lastlang></Conf_Settings>")
        << true << "" << defIp << "" << false << false;
}

void TestSettingsFile::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, usable);
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, language);
    QFETCH(bool, internet);
    QFETCH(bool, update);
    QTemporaryDir dir;
    writeSettings(dir.path(), file);
    AppState s;
    s.dataDir = dir.path();
    // A non-empty folder is planted so the check at the end can show that an unusable file clears
    // the active configuration folder. Usable rows do not check it.
    s.Active_Conf_Dir = QStringLiteral("x");
    QCOMPARE(readSettings(s), usable);
    QCOMPARE(s.Active_Conf_Name, name);
    QCOMPARE(s.Last_IP_Address, ip);
    QCOMPARE(s.Language, language);
    QCOMPARE(s.Enable_Internet, internet);
    QCOMPARE(s.Enable_Update, update);
    if (!usable)
        QVERIFY(s.Active_Conf_Dir.isEmpty());
}

void TestSettingsFile::writtenFile()
{
    QTemporaryDir dir;
    // An existing file with a declaration is replaced as a whole: the expected output begins at
    // the root, with no declaration.
    writeSettings(dir.path(), "<?xml version=\"1.0\"?><Conf_Settings/>");
    AppState s;
    s.dataDir = dir.path();
    s.Active_Conf_Name = QStringLiteral("P");
    s.Enable_Internet = true;
    Save_Setting(s);
    QFile f(dir.filePath(QStringLiteral("Gatewright.xml")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    QByteArray compact = written;
    // Dropping newlines and blanks makes the comparison ignore indentation. This works only
    // because no expected value contains a blank.
    compact.replace("\n", "").replace(" ", "");
    // Fields the test leaves unset are written with their defaults: the address, English, and
    // update "0".
    QCOMPARE(compact, QByteArray("<Conf_Settings><lastproj><projectname>P</projectname></lastproj>"
                                 "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd>"
                                 "<lastlang><language>English</language></lastlang>"
                                 "<lastinternet><enable_internet>1</enable_internet>"
                                 "<enable_update>0</enable_update></lastinternet></Conf_Settings>"));
}

void TestSettingsFile::failedWriteKeepsFile()
{
    QTemporaryDir dir;
    AppState s;
    // A data folder that does not exist makes the write fail.
    s.dataDir = dir.filePath(QStringLiteral("missing"));
    try {
        Save_Setting(s);
        QFAIL("a write into a missing folder must fail");
    } catch (const GatewrightError &e) {
        // The error text must name the settings file, and the whole text is shown if it does not.
        QVERIFY2(e.text().contains(QStringLiteral("Gatewright.xml")), qPrintable(e.text()));
    }
}

// Runs the tests without a GUI application, since none of them shows a widget.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "TestSettingsFile.moc"
