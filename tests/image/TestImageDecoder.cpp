/*
 * Checks that decodeImage splits a 59392-byte image into the general block, the counted Modbus and
 * KNX records, and the stored and computed checksums. It also checks that imageReportText and
 * imageReportJson render those results. sampleImage writes every field by hand at fixed offsets,
 * so the expected values can be traced byte by byte without the compiler. Side cases cover a
 * checksum mismatch, a record counter larger than the table, and wrong image sizes, which must be
 * refused with a GatewrightError naming 59392.
 */
#include "image/ImageDecoder.h"
#include "image/ImageReport.h"
#include "platform/GatewrightError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the spaced strings below
    // decode to their bytes.
    return QByteArray::fromHex(text);
}

// An image written out byte by byte: two Modbus records, one KNX record counted
// (a second one stored but not counted) and a general block with its sum.
QByteArray sampleImage()
{
    // Starts all zero, so every field not written below decodes as 0.
    QByteArray image(59392, '\0');
    const auto put = [&image](int offset, const char *bytes) {
        const QByteArray b = hex(bytes);
        image.replace(offset, b.size(), b);
    };
    put(0, "00 00 00 00 E8 03 00 00 01 03 00 00 0A 00 F6 01 0A 00 A8 C0 00 00 00 00 03 00 00 00 00 00 14 00");
    // The last two bytes put 4 at byte 30 and options 0x11 at byte 31, which the report shows as
    // OnChange,OnCMD.
    put(32, "14 00 00 00 00 00 00 00 01 10 64 00 02 00 F6 01 0A 00 A8 C0 00 00 00 00 00 00 00 00 00 00 04 11");
    // These are the bytes the compiler writes in TestKnxBlock::wholeRecord: position byte 0x53 =
    // 10*8 + 3 reads back as 10/3, and 0x3F000000 reads back as factor 0.5.
    put(0x8000, "F4 01 00 00 D0 07 00 00 02 05 7B 10 00 00 01 11 03 0A 53 00 00 00 00 3F");
    // A second KNX record, stored but beyond the write count of 1 set at 0xE1C8.
    put(0x8018, "00 00 00 00 00 00 00 00 01 02 20 00 80 00 01 11 01 09 00 00 00 00 80 3F");
    put(0xE020, "E8 03 00 00");
    put(0xE028, "C0 A8 00 05 FF FF FF 00 C0 A8 00 01");
    // Modbus record count 2, covering both records above.
    put(0xE048, "02 00 00 00");
    put(0xE1C8, "01 00 00 00");
    put(0xE1CE, "C8 11");
    // 0x79A is the byte sum of the block above: 0xEB + 0x16D + 0x2FD + 0x169 + 2 + 1 + 0xD9.
    put(0xE7FC, "9A 07 00 00");
    return image;
}

} // namespace

class TestImageDecoder : public QObject
{
    Q_OBJECT
private slots:
    void decodesRecords();
    void textReport();
    void checksumMismatch();
    void counterBeyondTable();
    void jsonReport();
    void wrongSizeRefused_data();
    void wrongSizeRefused();
};

void TestImageDecoder::decodesRecords()
{
    const DecodedImage d = decodeImage(sampleImage());
    // The stored sum is read from 0xE7FC; the computed sum re-adds the block's bytes.
    QCOMPARE(d.storedSum, 0x79Au);
    QCOMPARE(d.computedSum, 0x79Au);
    QCOMPARE(d.general.knx_individual_address, 0x11C8);
    QCOMPARE(d.general.timeout_ms, 1000u);
    QCOMPARE(d.modbus.size(), 2);
    // The four address bytes are read little-endian: 0A 00 A8 C0 gives 0xC0A8000A.
    QCOMPARE(d.modbus[0].slave_ip_address, 0xC0A8000Au);
    QCOMPARE(d.modbus[0].port, 502);
    QCOMPARE(d.modbus[1].function_code, 16);
    QCOMPARE(d.modbus[1].options, 0x11);
    QCOMPARE(d.KNX.size(), 1);
    QCOMPARE(d.KNX[0].factor, 0.5f);
    // The raw field keeps bit mode's position*8 + bit, here 83.
    QCOMPARE(d.KNX[0].position, 83);
}

void TestImageDecoder::textReport()
{
    const QString text = imageReportText(decodeImage(sampleImage()));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const char *expected : {
             "  IP address               192.168.0.5",
             "  Subnet mask              255.255.255.0",
             "  Default gateway          192.168.0.1",
             "  KNX individual address   1.1.200",
             "  Modbus time-out          1000 ms",
             "  Cyclic delay             0 ms",
             "  Modbus records           2",
             "  KNX write records        1",
             "Checksum 0x79A (1946): matches",
             "Modbus requests (2)",
             "KNX objects (1)",
             "  #0 192.168.0.10:502 unit 1, FC 3 Read Holding Registers, address 0, points 10, poll 1000 ms, "
             "max errors 3, position 0/0, bytes 20, flags -",
             "  #1 192.168.0.10:502 unit 1, FC 16 Write Multiple Registers, address 100, points 2, poll 0 ms, "
             "max errors 0, position 20/0, bytes 4, flags OnChange,OnCMD",
             "  #0 1.1.1 -> 1/2/3, APCI Read, priority Urgent, format Swap16, factor 0.5, position 10/3, "
             "length 5 bits, time-out 2000 ms, poll 500 ms, flags On_Change,ReTest,On_Command,Extended",
         }) {
        // Each expected line must appear whole, so the column padding is part of the check.
        QVERIFY2(lines.contains(QString::fromLatin1(expected)), expected);
    }
    // The second KNX record is not counted, so it is not listed.
    QVERIFY(!text.contains(QStringLiteral("#1 1.1.1")));
}

void TestImageDecoder::checksumMismatch()
{
    QByteArray image = sampleImage();
    // 0xE100 lies inside the block, so one extra byte raises the computed sum by exactly 1 while
    // the stored sum stays 0x79A.
    image[0xE100] = 1;
    const DecodedImage d = decodeImage(image);
    QCOMPARE(d.computedSum, 0x79Bu);
    QVERIFY(imageReportText(d).contains(QStringLiteral("Checksum 0x79A (1946): does not match (the block sums to 0x79B)")));
}

void TestImageDecoder::counterBeyondTable()
{
    QByteArray image = sampleImage();
    // 2000 exceeds the 1024 records of 32 bytes that the 0x8000-byte Modbus area holds.
    image.replace(0xE048, 4, hex("D0 07 00 00")); // 2000
    const DecodedImage d = decodeImage(image);
    // Decoding stops at the table's capacity instead of reading past it.
    QCOMPARE(d.modbus.size(), 1024);
    QVERIFY(imageReportText(d).contains(QStringLiteral("2000 (more than the table holds; 1024 listed)")));
}

void TestImageDecoder::jsonReport()
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(imageReportJson(decodeImage(sampleImage())), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = doc.object();
    // The JSON renders addresses as dotted or slashed text and keeps other fields numeric.
    QCOMPARE(root["general"]["knx_individual_address"].toString(), QStringLiteral("1.1.200"));
    QCOMPARE(root["general"]["gateway_enabled"].toBool(), true);
    QCOMPARE(root["checksum"]["matches"].toBool(), true);
    QCOMPARE(root["modbus"].toArray().size(), 2);
    const QJsonObject write = root["modbus"][1].toObject();
    QCOMPARE(write["function"].toString(), QStringLiteral("Write Multiple Registers"));
    QCOMPARE(write["flags"].toArray(), QJsonArray({"OnChange", "OnCMD"}));
    const QJsonObject knx = root["knx"][0].toObject();
    QCOMPARE(knx["destination_address"].toString(), QStringLiteral("1/2/3"));
    QCOMPARE(knx["priority_name"].toString(), QStringLiteral("Urgent"));
    QCOMPARE(knx["factor"].toDouble(), 0.5);
    // The stored position 83 is split into byte 10 and bit 3.
    QCOMPARE(knx["position"].toInt(), 10);
    QCOMPARE(knx["bit"].toInt(), 3);
}

void TestImageDecoder::wrongSizeRefused_data()
{
    QTest::addColumn<int>("size");
    // The sizes straddle 59392 by one byte on either side, plus the empty image.
    QTest::newRow("empty") << 0;
    QTest::newRow("one short") << 59391;
    QTest::newRow("one over") << 59393;
}

void TestImageDecoder::wrongSizeRefused()
{
    QFETCH(int, size);
    try {
        decodeImage(QByteArray(size, '\0'));
        QFAIL("accepted");
    } catch (const GatewrightError &e) {
        QVERIFY2(e.text().contains(QStringLiteral("59392")), qPrintable(e.text()));
    }
}

QTEST_GUILESS_MAIN(TestImageDecoder)
#include "TestImageDecoder.moc"
