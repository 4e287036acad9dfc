/*
 * Tests loading, saving and validating the general parameters file ParGen.xml through Load_ParGen,
 * Save_ParGen, Controllo_Dati and parGenFailures, with a fresh folder and path from init for each
 * test. Loading falls back to Default_ParGen for a missing file or element and throws
 * GatewrightError for malformed XML. Saving writes a fixed layout and keeps text fields as typed.
 * Validation returns 0 or the Msg code of the first failing field, and checks the gateway octets
 * only when the gateway is enabled.
 */
#include "comm/ParGenFile.h"

#include "platform/GatewrightError.h"
#include "shell/Msg.h"

#include "TestFiles.h"

#include <QtTest>
#include <map>

namespace {

// Maps the short element names used by the validation rows to ParGen members and returns a pointer
// into p; an unknown name makes map::at throw std::out_of_range.
QString *field(ParGen &p, const QString &element)
{
    static const std::map<QString, QString ParGen::*> fields = {
        {"KNX_ID_DEV", &ParGen::KNX_ID_DEV},
        {"TimeOut", &ParGen::Modbus_TCP_Master_TimeOut},
        {"Cyclic", &ParGen::Modbus_TCP_Master_Cyclic},
        {"IP1", &ParGen::Modbus_TCP_Master_IP1},
        {"IP4", &ParGen::Modbus_TCP_Master_IP4},
        {"SM1", &ParGen::Modbus_TCP_Master_SM1},
        {"SM4", &ParGen::Modbus_TCP_Master_SM4},
        {"GAT1", &ParGen::Modbus_TCP_Master_GAT1},
        {"GAT4", &ParGen::Modbus_TCP_Master_GAT4},
    };
    return &(p.*fields.at(element));
}

} // namespace

class TestParGenFile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        dir.emplace(); // a fresh folder for every test function
        QVERIFY(dir->isValid());
        path = dir->filePath("ParGen.xml");
    }
    void missingFileGivesDefaults();
    void elementsAreReadEachOnItsOwn();
    void enableGateway_data();
    void enableGateway();
    void knxTypeNotAnInteger();
    void commentBeforeRootGivesDefaults();
    void malformedFileThrows();
    void savedBytes();
    void roundTripKeepsTextsAsTyped();
    void saveReplacesUnknownElements();
    void validation_data();
    void validation();
    void validationStopsAtFirstFailure();

private:
    std::optional<QTemporaryDir> dir;
    QString path;
};

// No file is written, so every field must hold its default.
void TestParGenFile::missingFileGivesDefaults()
{
    const ParGen p = Load_ParGen(path);
    QCOMPARE(p, Default_ParGen());
    QCOMPARE(p.KNX_TYPE, 0);
    QCOMPARE(p.KNX_ID_DEV, QString("1.1.200"));
    QCOMPARE(p.Modbus_TCP_Master_TimeOut, QString("1000"));
    QCOMPARE(p.Modbus_TCP_Master_Cyclic, QString("100"));
    QCOMPARE(QStringList({p.Modbus_TCP_Master_IP1, p.Modbus_TCP_Master_IP2, p.Modbus_TCP_Master_IP3,
                          p.Modbus_TCP_Master_IP4}),
             QStringList({"192", "168", "0", "5"}));
    QCOMPARE(QStringList({p.Modbus_TCP_Master_SM1, p.Modbus_TCP_Master_SM2, p.Modbus_TCP_Master_SM3,
                          p.Modbus_TCP_Master_SM4}),
             QStringList({"255", "255", "255", "0"}));
    QCOMPARE(QStringList({p.Modbus_TCP_Master_GAT1, p.Modbus_TCP_Master_GAT2, p.Modbus_TCP_Master_GAT3,
                          p.Modbus_TCP_Master_GAT4}),
             QStringList({"192", "168", "0", "1"}));
    QCOMPARE(p.Modbus_TCP_Master_EN_GAT, false);
}

void TestParGenFile::elementsAreReadEachOnItsOwn()
{
    // A root named Other still loads: elements are found by name, and those absent stay at their
    // defaults.
    writeFile(path, "<Other><KNX_ID_DEV>2.3.4</KNX_ID_DEV>"
                    "<Modbus_TCP_Master_Cyclic></Modbus_TCP_Master_Cyclic>"
                    "<Modbus_TCP_Master_IP1><x>1</x></Modbus_TCP_Master_IP1></Other>");
    ParGen expected = Default_ParGen();
    expected.KNX_ID_DEV = "2.3.4";
    expected.Modbus_TCP_Master_Cyclic = ""; // empty element: empty text, not the default
    QCOMPARE(Load_ParGen(path), expected);  // IP1 holds an element: default
}

// Only the exact text 1 enables the gateway; true, 0 and a leading blank all give false.
void TestParGenFile::enableGateway_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("1 with blank") << QByteArray(" 1") << false;
}

void TestParGenFile::enableGateway()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, enabled);
    writeFile(path, "<Par_Gen><Modbus_TCP_Master_EN_GAT>" + text + "</Modbus_TCP_Master_EN_GAT></Par_Gen>");
    QCOMPARE(Load_ParGen(path).Modbus_TCP_Master_EN_GAT, enabled);
}

// A KNX_TYPE that is not an integer reads as 0.
void TestParGenFile::knxTypeNotAnInteger()
{
    writeFile(path, "<Par_Gen><KNX_TYPE>a</KNX_TYPE></Par_Gen>");
    QCOMPARE(Load_ParGen(path).KNX_TYPE, 0);
    writeFile(path, "<Par_Gen><KNX_TYPE>1</KNX_TYPE></Par_Gen>");
    QCOMPARE(Load_ParGen(path).KNX_TYPE, 1);
}

// A comment before the root makes the load ignore the whole file, even its valid KNX_ID_DEV.
void TestParGenFile::commentBeforeRootGivesDefaults()
{
    writeFile(path, "<!-- hand made --><Par_Gen><KNX_ID_DEV>2.3.4</KNX_ID_DEV></Par_Gen>");
    QCOMPARE(Load_ParGen(path), Default_ParGen());
}

void TestParGenFile::malformedFileThrows()
{
    writeFile(path, "<Par_Gen>\n<KNX_ID_DEV>1.1.1</KNX_ID</Par_Gen>");
    try {
        Load_ParGen(path);
        QFAIL("no error");
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains("line 2"), qPrintable(e.text()));
        QVERIFY2(e.text().contains("ParGen.xml"), qPrintable(e.text()));
    }
}

// Fixed output: two-space indent, every field in this order, EN_GAT saved as 0, and a version
// comment after the root.
void TestParGenFile::savedBytes()
{
    Save_ParGen(Default_ParGen(), path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("<Par_Gen>\n"
                                     "  <KNX_TYPE>0</KNX_TYPE>\n"
                                     "  <KNX_ID_DEV>1.1.200</KNX_ID_DEV>\n"
                                     "  <Modbus_TCP_Master_TimeOut>1000</Modbus_TCP_Master_TimeOut>\n"
                                     "  <Modbus_TCP_Master_Cyclic>100</Modbus_TCP_Master_Cyclic>\n"
                                     "  <Modbus_TCP_Master_IP1>192</Modbus_TCP_Master_IP1>\n"
                                     "  <Modbus_TCP_Master_IP2>168</Modbus_TCP_Master_IP2>\n"
                                     "  <Modbus_TCP_Master_IP3>0</Modbus_TCP_Master_IP3>\n"
                                     "  <Modbus_TCP_Master_IP4>5</Modbus_TCP_Master_IP4>\n"
                                     "  <Modbus_TCP_Master_SM1>255</Modbus_TCP_Master_SM1>\n"
                                     "  <Modbus_TCP_Master_SM2>255</Modbus_TCP_Master_SM2>\n"
                                     "  <Modbus_TCP_Master_SM3>255</Modbus_TCP_Master_SM3>\n"
                                     "  <Modbus_TCP_Master_SM4>0</Modbus_TCP_Master_SM4>\n"
                                     "  <Modbus_TCP_Master_GAT1>192</Modbus_TCP_Master_GAT1>\n"
                                     "  <Modbus_TCP_Master_GAT2>168</Modbus_TCP_Master_GAT2>\n"
                                     "  <Modbus_TCP_Master_GAT3>0</Modbus_TCP_Master_GAT3>\n"
                                     "  <Modbus_TCP_Master_GAT4>1</Modbus_TCP_Master_GAT4>\n"
                                     "  <Modbus_TCP_Master_EN_GAT>0</Modbus_TCP_Master_EN_GAT>\n"
                                     "</Par_Gen>\n"
                                     "<!--SW_VERSION = 1.104-->\n"));
}

// Blanks, an empty text, an out-of-range octet and XML special characters must come back
// unchanged, so nothing is trimmed or validated on save or load.
void TestParGenFile::roundTripKeepsTextsAsTyped()
{
    ParGen p = Default_ParGen();
    p.KNX_TYPE = 1;
    p.KNX_ID_DEV = " 1.1.5 ";
    p.Modbus_TCP_Master_TimeOut = "";
    p.Modbus_TCP_Master_GAT1 = "999";
    p.Modbus_TCP_Master_SM3 = "a<b&c";
    p.Modbus_TCP_Master_EN_GAT = true;
    Save_ParGen(p, path);
    QCOMPARE(Load_ParGen(path), p);
}

// Save writes the file anew from the ParGen, so elements it does not know are dropped.
void TestParGenFile::saveReplacesUnknownElements()
{
    writeFile(path, "<Par_Gen><Old>1</Old></Par_Gen>");
    Save_ParGen(Default_ParGen(), path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("Old"));
}

void TestParGenFile::validation_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gatewayInUse");
    // message 0 means the data pass; otherwise it is the Msg code Controllo_Dati returns.
    QTest::addColumn<int>("message");

    QTest::newRow("defaults") << "KNX_ID_DEV" << "1.1.200" << false << 0;
    QTest::newRow("id 15.15.255") << "KNX_ID_DEV" << "15.15.255" << false << 0;
    // A bare number is accepted as well as the dotted form: 4352 passes while 0 and 65536 fail. In
    // dotted form a first part above 15 or a last part above 255 fails, as does 0.0.0.
    QTest::newRow("id 4352") << "KNX_ID_DEV" << "4352" << false << 0;
    QTest::newRow("id blanks around dots") << "KNX_ID_DEV" << " 1 . 1 . 5 " << false << 0;
    QTest::newRow("id control characters") << "KNX_ID_DEV" << "\t1.1.5\r\n" << false << 0;
    for (const char *bad : {"0.0.0", "16.1.1", "1.1.256", "1.1", "1/1/1", "1.1.1.1", "0", "65536", ""})
        QTest::addRow("id %s", bad) << "KNX_ID_DEV" << bad << false << Msg::KnxIdDeviceInvalid;

    QTest::newRow("timeout 0") << "TimeOut" << "0" << false << 0;
    QTest::newRow("timeout 100000") << "TimeOut" << "100000" << false << 0;
    // The time-out must lie in 0-100000. A leading blank and a plus sign are accepted, but a
    // trailing blank is not.
    QTest::newRow("timeout signed") << "TimeOut" << " +5" << false << 0;
    QTest::newRow("timeout 100001") << "TimeOut" << "100001" << false << Msg::TimeOutOutOfRange;
    QTest::newRow("timeout -1") << "TimeOut" << "-1" << false << Msg::TimeOutOutOfRange;
    QTest::newRow("timeout empty") << "TimeOut" << "" << false << Msg::TimeOutOutOfRange;
    QTest::newRow("timeout trailing blank") << "TimeOut" << "10 " << false << Msg::TimeOutOutOfRange;
    // 4294967297 is 2^32 + 1, which would be 1 in 32 bits; it must still be rejected.
    QTest::newRow("timeout wraps into range") << "TimeOut" << "4294967297" << false << Msg::TimeOutOutOfRange;
    QTest::newRow("cyclic 10000") << "Cyclic" << "10000" << false << 0;
    QTest::newRow("cyclic 10001") << "Cyclic" << "10001" << false << Msg::CyclicDelayOutOfRange;
    QTest::newRow("ip1 255") << "IP1" << "255" << false << 0;
    QTest::newRow("ip1 256") << "IP1" << "256" << false << Msg::IpOctet1OutOfRange;
    QTest::newRow("ip4 abc") << "IP4" << "abc" << false << Msg::IpOctet4OutOfRange;
    QTest::newRow("sm1 256") << "SM1" << "256" << false << Msg::SubnetOctet1OutOfRange;
    QTest::newRow("sm4 -1") << "SM4" << "-1" << false << Msg::SubnetOctet4OutOfRange;
    // Gateway octets are checked only when Modbus_TCP_Master_EN_GAT is true: 999 passes with the
    // gateway off and fails with it on.
    QTest::newRow("gateway unused 999") << "GAT1" << "999" << false << 0;
    QTest::newRow("gateway used 999") << "GAT1" << "999" << true << Msg::GatewayOctet1OutOfRange;
    QTest::newRow("gateway used 255") << "GAT4" << "255" << true << 0;
    QTest::newRow("gateway used gat4 256") << "GAT4" << "256" << true << Msg::GatewayOctet4OutOfRange;
}

void TestParGenFile::validation()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(bool, gatewayInUse);
    QFETCH(int, message);
    ParGen p = Default_ParGen();
    *field(p, element) = text;
    p.Modbus_TCP_Master_EN_GAT = gatewayInUse;
    QCOMPARE(Controllo_Dati(p), message);
}

// Controllo_Dati stops at the first failing field, TimeOut. parGenFailures lists all failures in
// check order, and the GAT3 failure appears only once the gateway is enabled.
void TestParGenFile::validationStopsAtFirstFailure()
{
    ParGen p = Default_ParGen();
    p.Modbus_TCP_Master_TimeOut = "abc";
    p.Modbus_TCP_Master_IP2 = "300";
    p.Modbus_TCP_Master_GAT3 = "300";
    QCOMPARE(Controllo_Dati(p), Msg::TimeOutOutOfRange);
    p.Modbus_TCP_Master_EN_GAT = true;
    QList<int> all;
    for (const ParGenFailure &f : parGenFailures(p))
        all << f.message;
    QCOMPARE(all, QList<int>({Msg::TimeOutOutOfRange, Msg::IpOctet2OutOfRange, Msg::GatewayOctet3OutOfRange}));
}

QTEST_GUILESS_MAIN(TestParGenFile)
#include "TestParGenFile.moc"
