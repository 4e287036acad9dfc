/*
 * Checks the whole image the compiler builds from ParGen.xml, KNX_SetAccess.xml and
 * ModbusTCPM_SetAccess.xml in a TestConfiguration folder. It covers the image's size, the zeroed
 * Modbus area, the reset KNX records, the general block and the trailing checksum. It also checks
 * how ParGen texts become general-block bytes, and that repeated runs give identical bytes.
 * Further cases check that an unreadable file stops the run with a GatewrightError naming the file
 * or section, that a failed run leaves no image to save, and that Save_Image replaces an existing
 * file or reports a failure without leaving a file. Each slot uses a fresh TestConfiguration,
 * writes its files, then calls compile(), which returns the image bytes.
 */
#include "ImageFixtures.h"

#include "platform/GatewrightError.h"

#include <QFile>
#include <QtTest>

namespace {

// The block is 2044 bytes from 0xE000, so it ends at 0xE7FC, where the 4-byte checksum closes the
// image at 0xE800 (59392).
constexpr int General = 0xE000; // image offset of the general parameter block

// The non-zero bytes of the general block after a run without ParGen.xml and with
// empty tables: fixed values, reset values and the two table locations.
const QList<QPair<int, QByteArray>> defaultGeneral = {
    {0x000, hexBytes("48 E8 01 00")},             // 125000
    {0x00C, hexBytes("80 25 00 00")},             // 9600
    {0x010, hexBytes("08 00")},
    {0x028, hexBytes("C0 A8 02 CD")},             // 192.168.2.205
    {0x02C, hexBytes("FF FF FF 00")},
    {0x030, hexBytes("FF FF FF FF")},
    {0x034, hexBytes("10 27 11 27 11 27")},       // 10000, 10001, 10001
    {0x03C, hexBytes("80 25 00 00")},
    {0x040, hexBytes("08 00")},
    {0x0C4, hexBytes("00 A0 05 00")},             // Modbus table at 0x5A000
    {0x194, hexBytes("00 96 00 00")},             // 38400
    {0x1AF, hexBytes("01")},
    {0x1B4, hexBytes("08 08 08 08 08 08 08 08")},
    {0x1BC, hexBytes("00 20 06 00 00 20 06 00")}, // KNX tables at 0x62000
    {0x1CC, hexBytes("57 0E")},                   // 3671
    {0x1D4, hexBytes("50 C3 51 C3 52 C3")},       // 50000, 50001, 50002
    {0x1DE, hexBytes("00 02")},                   // 512
};

// The default block with some bytes replaced.
QByteArray generalBlock(const QList<QPair<int, QByteArray>> &changes = {})
{
    // Starts all zero, so any byte not listed in defaultGeneral or in changes is expected to be
    // zero.
    QByteArray block(2044, '\0');
    // Defaults are written first and changes after, so a change at an offset already in
    // defaultGeneral (0x028 in dialogDefaults) overrides it.
    for (const auto &list : {defaultGeneral, changes}) {
        for (const auto &[offset, bytes] : list)
            block.replace(offset, bytes.size(), bytes);
    }
    return block;
}

} // namespace

// Each slot named X_data supplies rows that QtTest feeds one at a time to the slot X, which reads
// them with QFETCH.
class TestImageCompiler : public QObject
{
    Q_OBJECT
private slots:
    void defaultImage();
    void dialogDefaults();
    void parGenValues_data();
    void parGenValues();
    void twoRunsIdentical();
    void deletedRowsLeaveNoTrace();
    void unreadableFileStops_data();
    void unreadableFileStops();
    void failedRunLeavesNothingToSave();
    void saveWritesTheImage();
    void failedSaveIsReported();
};

void TestImageCompiler::defaultImage()
{
    // No ParGen.xml is written and both tables are empty.
    TestConfiguration c;
    const QByteArray image = c.compile();
    // 59392 = 0x8000 Modbus bytes + 1024 KNX records of 24 bytes (0x6000) + 2044 general bytes + 4
    // checksum bytes.
    QCOMPARE(image.size(), 59392);
    // With no Modbus rows, the whole Modbus area below 0x8000 stays zero.
    QCOMPARE(image.left(0x8000), QByteArray(0x8000, '\0'));
    // An unused KNX record is all zero except its last four bytes, the little-endian float 1.0
    // that fills the factor field.
    const QByteArray emptyKnx = hexBytes("00000000 00000000 00 00 0000 0000 0000 0000 0000 0000803F");
    for (int i = 0; i < 1024; ++i)
        QCOMPARE(image.mid(0x8000 + 24 * i, 24), emptyKnx);
    QCOMPARE(image.mid(General, 2044), generalBlock());
    // The last four bytes hold the little-endian byte sum of the general block; TestImageDecoder
    // traces that sum for its sample.
    QCOMPARE(image.right(4), hexBytes("CD 11 00 00")); // 4,557
}

void TestImageCompiler::dialogDefaults()
{
    TestConfiguration c;
    // Writes the ParGen elements the dialog produces by default; only the four entries below
    // differ from the run without ParGen.xml.
    writeParGenFile(c.parGen(), dialogDefaultParGen());
    const QByteArray image = c.compile();
    QCOMPARE(image.mid(General, 2044), generalBlock({
                                           {0x020, hexBytes("E8 03 00 00")}, // 1000 ms
                                           {0x024, hexBytes("64 00 00 00")}, // 100 ms
                                           {0x028, hexBytes("C0 A8 00 05")},
                                           {0x1CE, hexBytes("C8 11")},       // 1.1.200
                                       }));
    // The checksum follows the changed bytes, rising from 4557 to 4907.
    QCOMPARE(image.right(4), hexBytes("2B 13 00 00")); // 4,907
}

void TestImageCompiler::parGenValues_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text"); // "<missing>" drops the element
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    // This sentinel must match the literal that parGenValues tests for.
    const QString missing = QStringLiteral("<missing>");
    // The gateway word at 0x030 gets an address only when the text is exactly 1; a leading blank,
    // true or a missing element leave FF FF FF FF.
    QTest::newRow("gateway enabled") << "Modbus_TCP_Master_EN_GAT" << "1" << 0x030 << hexBytes("C0 A8 00 01");
    QTest::newRow("gateway blank 1") << "Modbus_TCP_Master_EN_GAT" << " 1" << 0x030 << hexBytes("FF FF FF FF");
    QTest::newRow("gateway true") << "Modbus_TCP_Master_EN_GAT" << "true" << 0x030 << hexBytes("FF FF FF FF");
    QTest::newRow("gateway switch missing") << "Modbus_TCP_Master_EN_GAT" << missing << 0x030 << hexBytes("FF FF FF FF");
    // The address is area<<12 + line<<8 + device, stored little-endian: 1.1.200 gives 0x1000 +
    // 0x100 + 200 = 0x11C8, the same value as the plain number 4552. Blanks around the parts are
    // ignored.
    QTest::newRow("KNX id plain") << "KNX_ID_DEV" << "4552" << 0x1CE << hexBytes("C8 11");
    // Empty text and an unparsable device both give 4372, while a missing element keeps the dialog
    // value 1.1.200.
    QTest::newRow("KNX id empty") << "KNX_ID_DEV" << "" << 0x1CE << hexBytes("14 11");       // 4372
    QTest::newRow("KNX id two parts") << "KNX_ID_DEV" << "1.5" << 0x1CE << hexBytes("05 11"); // 4357
    QTest::newRow("KNX id blanks") << "KNX_ID_DEV" << " 1 . 1 . 200 " << 0x1CE << hexBytes("C8 11");
    QTest::newRow("KNX id unmasked") << "KNX_ID_DEV" << "16.0.0" << 0x1CE << hexBytes("00 00");
    QTest::newRow("KNX id bad device") << "KNX_ID_DEV" << "1.1.x" << 0x1CE << hexBytes("14 11");
    // Parts beyond 16 bits keep the low 16 bits of the plain sum (no overflow).
    QTest::newRow("KNX id area beyond 16 bits") << "KNX_ID_DEV" << "999999.1.1" << 0x1CE << hexBytes("01 F1");
    // Worked: 2147483647<<12 keeps 0xF000, 2147483647<<8 keeps 0xFF00, and the device keeps
    // 0xFFFF. 0xF000 + 0xFF00 + 0xFFFF = 0x2EEFF, of which the low 16 bits are 0xEEFF.
    QTest::newRow("KNX id parts at the limit") << "KNX_ID_DEV" << "2147483647.2147483647.2147483647" << 0x1CE
                                               << hexBytes("FF EE");
    // -2147483648<<12 has all low 16 bits zero, leaving 0x100 + 1 = 0x0101.
    QTest::newRow("KNX id lowest area") << "KNX_ID_DEV" << "-2147483648.1.1" << 0x1CE << hexBytes("01 01");
    QTest::newRow("KNX id missing") << "KNX_ID_DEV" << missing << 0x1CE << hexBytes("C8 11");
    // Each octet keeps only its low byte: 300 & 0xFF = 44 = 0x2C. A non-numeric or missing octet
    // leaves the dialog-default byte.
    QTest::newRow("octet truncated") << "Modbus_TCP_Master_IP1" << "300" << 0x028 << hexBytes("2C A8 00 05");
    QTest::newRow("octet not a number") << "Modbus_TCP_Master_IP4" << "abc" << 0x028 << hexBytes("C0 A8 00 05");
    QTest::newRow("octet missing") << "Modbus_TCP_Master_IP3" << missing << 0x028 << hexBytes("C0 A8 00 05");
    QTest::newRow("mask default") << "Modbus_TCP_Master_SM4" << "x" << 0x02C << hexBytes("FF FF FF 00");
    // Numeric fields need a plain integer, so 1 000 falls back to 1000, while -1 is stored as its
    // 32-bit two's complement.
    QTest::newRow("time-out not a number") << "Modbus_TCP_Master_TimeOut" << "1 000" << 0x020 << hexBytes("E8 03 00 00");
    QTest::newRow("time-out missing") << "Modbus_TCP_Master_TimeOut" << missing << 0x020 << hexBytes("E8 03 00 00");
    QTest::newRow("time-out negative") << "Modbus_TCP_Master_TimeOut" << "-1" << 0x020 << hexBytes("FF FF FF FF");
    // 70000 = 0x00011170, written little-endian.
    QTest::newRow("cyclic") << "Modbus_TCP_Master_Cyclic" << "70000" << 0x024 << hexBytes("70 11 01 00");
    QTest::newRow("cyclic missing") << "Modbus_TCP_Master_Cyclic" << missing << 0x024 << hexBytes("64 00 00 00");
    // KNX_TYPE leaves the block unchanged, as checked at its first word.
    QTest::newRow("KNX type ignored") << "KNX_TYPE" << "7" << 0x000 << hexBytes("48 E8 01 00");
}

void TestImageCompiler::parGenValues()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    TestConfiguration c;
    // Starts from the dialog defaults without the element, then adds it back with the row's text
    // unless the row asks for it to be missing.
    Attributes elements = without(dialogDefaultParGen(), element);
    if (text != QStringLiteral("<missing>"))
        elements = With(elements, element, text);
    writeParGenFile(c.parGen(), elements);
    const QByteArray image = c.compile();
    // Only the bytes at the row's offset are compared, so the rows stay independent of the
    // checksum.
    QCOMPARE(image.mid(General + offset, bytes.size()), bytes);
}

void TestImageCompiler::twoRunsIdentical()
{
    TestConfiguration c;
    writeParGenFile(c.parGen(), dialogDefaultParGen());
    writeKnxFile(c.knx(), {knxRow(), With(knxRow(), "MultiplicationFactor", "0,25")});
    writeModbusFile(c.modbus(), {Modbus_Read_Row()}, {Modbus_Write_Row()});
    const QByteArray first = c.compile();
    // A second compile on the same compiler gives the same bytes, so nothing from the first run
    // carries into the second.
    QCOMPARE(c.compile(), first);
    // A second compiler over the same files gives the same bytes too.
    ImageCompiler other;
    // Compile_Image takes the ParGen, KNX and Modbus paths in that order, and image() is read
    // after it.
    other.Compile_Image(c.parGen(), c.knx(), c.modbus());
    QCOMPARE(other.image().toByteArray(), first);
}

void TestImageCompiler::deletedRowsLeaveNoTrace()
{
    TestConfiguration c;
    writeKnxFile(c.knx(), {knxRow(), knxRow(), knxRow()});
    writeModbusFile(c.modbus(), {Modbus_Read_Row(), Modbus_Read_Row()}, {Modbus_Write_Row()});
    // The first run fills three KNX and three Modbus records, which the second, smaller run must
    // clear.
    c.compile();
    writeKnxFile(c.knx(), {knxRow()});
    writeModbusFile(c.modbus(), {}, {});
    const QByteArray image = c.compile();
    // With no Modbus rows left, the whole Modbus area is zero again.
    QCOMPARE(image.left(0x8000), QByteArray(0x8000, '\0'));
    const QByteArray emptyKnx = hexBytes("00000000 00000000 00 00 0000 0000 0000 0000 0000 0000803F");
    // KNX records 1 and 2 are back to their reset content.
    QCOMPARE(image.mid(0x8000 + 24, 24), emptyKnx);
    QCOMPARE(image.mid(0x8000 + 48, 24), emptyKnx);
    // The Modbus record count at 0x048 drops to 0 and the KNX write count at 0x1C8 drops to 1.
    QCOMPARE(image.mid(General + 0x048, 4), hexBytes("00 00 00 00"));
    QCOMPARE(image.mid(General + 0x1C8, 4), hexBytes("01 00 00 00"));
}

void TestImageCompiler::unreadableFileStops_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message");

    // The message column holds text the error must contain: the file name for empty or malformed
    // XML, or the section name when a required section is not found.
    QTest::newRow("ParGen empty") << "ParGen.xml" << "" << "ParGen.xml";
    QTest::newRow("ParGen not well-formed") << "ParGen.xml" << "<ParGen><KNX_ID_DEV>" << "ParGen.xml";
    QTest::newRow("KNX empty") << "KNX_SetAccess.xml" << "" << "KNX_SetAccess.xml";
    QTest::newRow("KNX not well-formed") << "KNX_SetAccess.xml" << "<a><b></a>" << "KNX_SetAccess.xml";
    QTest::newRow("KNX section missing") << "KNX_SetAccess.xml" << "<BACnet_to_KNX><KNX_in_Read/></BACnet_to_KNX>"
                                         << "KNX_in_Write";
    // With a comment before the root element, the run is expected to stop with a message naming
    // KNX_in_Write.
    QTest::newRow("KNX root is a comment") << "KNX_SetAccess.xml"
                                           << "<!--x--><BACnet_to_KNX><KNX_in_Write/></BACnet_to_KNX>"
                                           << "KNX_in_Write";
    QTest::newRow("Modbus empty") << "ModbusTCPM_SetAccess.xml" << "" << "ModbusTCPM_SetAccess.xml";
    QTest::newRow("Modbus read missing") << "ModbusTCPM_SetAccess.xml" << "<M><Modbus_Write/></M>" << "Modbus_Read";
    QTest::newRow("Modbus write missing") << "ModbusTCPM_SetAccess.xml" << "<M><Modbus_Read/></M>" << "Modbus_Write";
}

void TestImageCompiler::unreadableFileStops()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QString, message);
    TestConfiguration c;
    writeText(pathJoin(c.dir.path(), file), content);
    try {
        c.compile();
        // Reaching this line fails the row; only a GatewrightError counts as the expected stop.
        QFAIL("the run did not stop");
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains(message), qPrintable(e.text()));
    }
}

void TestImageCompiler::failedRunLeavesNothingToSave()
{
    TestConfiguration c;
    const QString target = pathJoin(c.dir.path(), QStringLiteral("bank.bin"));
    c.compile();
    // Saves a good image first, so the file can be checked after the failed run.
    c.compiler->Save_Image(target);
    QCOMPARE(c.compiler->image().size(), 59392);
    // Breaking the KNX file makes the next compile throw.
    writeText(c.knx(), QStringLiteral("<not xml"));
    QVERIFY_THROWS_EXCEPTION(GatewrightError, c.compile());
    // A failed run empties the held image; size 0 is what makes the later Save_Image throw.
    QCOMPARE(c.compiler->image().size(), 0);
    // The image of the earlier run is neither saved again nor damaged.
    QVERIFY_THROWS_EXCEPTION(GatewrightError, c.compiler->Save_Image(target));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file still ends with the default run's checksum 0x11CD.
    QCOMPARE(file.readAll().right(4), hexBytes("CD 11 00 00"));
}

void TestImageCompiler::saveWritesTheImage()
{
    TestConfiguration c;
    writeParGenFile(c.parGen(), dialogDefaultParGen());
    const QByteArray image = c.compile();
    const QString target = pathJoin(c.dir.path(), QStringLiteral("bank.bin"));
    // 26 characters repeated 4000 times gives 104000 bytes, so readAll equals the 59392-byte image
    // only if the save truncates the old content.
    writeText(target, QStringLiteral("an older and longer image ").repeated(4000));
    c.compiler->Save_Image(target);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), image);
}

void TestImageCompiler::failedSaveIsReported()
{
    TestConfiguration c;
    c.compile();
    // The bin folder is missing: the failure is reported, not swallowed.
    const QString inMissingFolder = pathJoin(pathJoin(c.dir.path(), QStringLiteral("bin")), QStringLiteral("bank.bin"));
    try {
        // The bin folder under the test directory is never created, so this path cannot be opened.
        c.compiler->Save_Image(inMissingFolder);
        QFAIL("the save did not fail");
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains(QStringLiteral("bank.bin")), qPrintable(e.text()));
    }
    // No file appears at the target after the failure.
    QVERIFY(!QFile::exists(inMissingFolder));
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestImageCompiler)
#include "TestImageCompiler.moc"
