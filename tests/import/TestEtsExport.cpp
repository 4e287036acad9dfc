/*
 * Checks the ETS group-address reader against whole export files, inline texts that must fail,
 * single address strings and datapoint-type strings. Each data-driven slot has a _data slot whose
 * rows QtTest feeds in through QFETCH. For file rows, describe and warningLines flatten the result
 * into plain strings and line numbers, so one QCOMPARE shows every field that differs. Files come
 * from TEST_DATA_DIR, so the build must define that macro.
 */
#include "import/DptSizes.h"
#include "import/EtsExport.h"
#include "import/GroupAddressValue.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"

#include <QtTest>

namespace {

QString dataFile(const char *name)
{
    // TEST_DATA_DIR must expand to a string literal, because it is joined to "/ets/" by
    // adjacent-literal concatenation at compile time; the file name is appended at run time.
    return QStringLiteral(TEST_DATA_DIR "/ets/") + QLatin1String(name);
}

// One line per address: address|value|groups|name|dpt|main.sub|description|central.
QStringList describe(const EtsExport &read)
{
    QStringList lines;
    for (const EtsGroupAddress &a : read.addresses) {
        // The three single arg calls fill %1 to %3, then the multi-argument call fills %4, %5 and
        // %6 together. Groups are joined with '>', so Beleuchtung then Erdgeschoß reads
        // Beleuchtung>Erdgeschoß, and an address without a type shows 0.0 for main.sub.
        lines << QStringLiteral("%1:%2|%3|%4|%5|%6|%7.%8|%9|%10")
                     .arg(a.line)
                     .arg(a.address)
                     .arg(a.value)
                     .arg(a.groups.join('>'), a.name, a.dpt)
                     .arg(a.dptMain)
                     .arg(a.dptSub)
                     .arg(a.description)
                     .arg(a.central ? "central" : "");
    }
    return lines;
}

// Keeps only each warning's line number, so the variant rows assert which input lines were
// skipped, not the wording.
QList<int> warningLines(const EtsExport &read)
{
    QList<int> lines;
    for (const ImportWarning &w : read.warnings)
        lines << w.line;
    return lines;
}

} // namespace

class TestEtsExport : public QObject
{
    Q_OBJECT
private slots:
    void variants_data();
    void variants();
    void errors_data();
    void errors();
    void groupAddressValues_data();
    void groupAddressValues();
    void dptSizes_data();
    void dptSizes();
};

void TestEtsExport::variants_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QList<int>>("warnings");

    QTest::newRow("one name column, header, tab, UTF-8 BOM, CR LF")
        << dataFile("one-name-header-tab.csv")
        << QStringList{"2:1/1/1|2305||Lumière cuisine|DPST-1-1|1.1|Plafond \"Nord\"|",
                       "3:1/1/2|2306||Température séjour|DPST-9-1|9.1||",
                       "4:1/1/3|2307||Szene|DPT-17|17.0||"}
        << QList<int>{};
    // The leading name columns become the group path Beleuchtung>Erdgeschoß and the last becomes
    // the name; the cp1252 bytes must come out as ß, ü and €.
    QTest::newRow("three name columns, no header, semicolon, cp1252, bare spaces")
        << dataFile("three-names-semicolon-cp1252.csv")
        << QStringList{"3:1/2/3|2563|Beleuchtung>Erdgeschoß|Küche Decke|DPST-5-1|5.1|Öffnet € nie|",
                       "4:1/2/4|2564|Beleuchtung>Erdgeschoß|Küche Wand|DPST-232-600|232.600||"}
        << QList<int>{5}; // 1/9/4: middle group 9 does not exist
    QTest::newRow("three name and three address columns, header, UTF-16")
        << dataFile("three-columns-utf16.csv")
        << QStringList{"4:2/1/10|4362|Heizung>Obergeschoß|Ventil Bad|DPST-5-1|5.1||",
                       "5:2/1/11|4363|Heizung>Obergeschoß|Zähler|DPST-13-10|13.10||",
                       "6:2/1/12|4364|Heizung>Obergeschoß|Unbekannt|DPST-999-1|999.1||"}
        << QList<int>{};
    // The split address 3/0/7 is rebuilt from its parts: 6151 = 3×2048 + 0×256 + 7. The second
    // line has no type and is marked central.
    QTest::newRow("address in number columns after one name, no header")
        << dataFile("split-address-tab.csv")
        << QStringList{"3:3/0/7|6151|Licht>Flur|Flur Spot|DPST-3-7|3.7||", "4:3/0/8|6152|Licht>Flur|Flur Status||0.0||central"}
        << QList<int>{};
    // The two-level 4/25 gives 4×2048 + 25 = 8217, and the free address 300 keeps its number as
    // its value.
    QTest::newRow("two-level and free addresses, a group given twice")
        << dataFile("two-level-and-free.csv")
        << QStringList{"2:4/25|8217|Jalousien|Auf/Ab \"Süd\"|DPST-1-8|1.8||", "3:300|300||Frei|DPT-7|7.0||"}
        << QList<int>{4, 5}; // 4/0/25 is 4/25 again; x/1 is no address
    const QStringList xml = {
        "5:1/1/1|2305|Éclairage>Salon|Plafonnier|DPST-1-1|1.1||central",
        "6:1/1/2|2306|Éclairage>Salon|Variateur & \"état\"|DPST-5-4|5.4|deux types|",
        "7:1/1/3|2307|Éclairage>Salon|Inconnu|DPST-28-1|28.1||",
        "8:1/1/4|2308|Éclairage>Salon|Sans type||0.0||",
        "11:4660|4660||Libre|DPT-14|14.0||",
    };
    QTest::newRow("XML with namespace, BOM and declaration") << dataFile("namespace-bom.xml") << xml << QList<int>{12};
    QStringList shifted;
    // Takes one from each leading line number, e.g. "5:1/1/1|..." becomes "4:1/1/1|...", because
    // this file has no declaration line; its warning moves from 12 to 11 likewise.
    for (const QString &line : xml) // one line less: no declaration
        shifted << QString::number(line.section(':', 0, 0).toInt() - 1) + ':' + line.section(':', 1);
    QTest::newRow("XML without namespace") << dataFile("no-namespace.xml") << shifted << QList<int>{11};
}

void TestEtsExport::variants()
{
    QFETCH(QString, file);
    QFETCH(QStringList, addresses);
    QFETCH(QList<int>, warnings);
    // A default MessageTable gives the English texts the expected strings use.
    const MessageTable messages;
    const EtsExport read = readEtsExportFile(file, messages);
    QCOMPARE(describe(read), addresses);
    QCOMPARE(warningLines(read), warnings);
}

void TestEtsExport::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // Error texts begin with the name passed to readEtsExport, here "f"; the unclosed-quote case
    // gives only its line.
    QTest::newRow("prose") << "Dear customer,\nplease find attached\n" << "f is not a group address export of ETS (CSV or XML)";
    QTest::newRow("empty") << "" << "f is not a group address export of ETS (CSV or XML)";
    QTest::newRow("header only") << "\"Group name\",\"Address\"\r\n" << "f holds no group addresses";
    QTest::newRow("other XML") << "<BACnet_to_KNX/>" << "f is not a group address export of ETS (CSV or XML)";
    QTest::newRow("malformed XML") << "<GroupAddress-Export>\n<GroupRange Name=\"a\">\n</GroupAddress-Export>"
                                   << "f: line 3: Start-end tags mismatch";
    QTest::newRow("unclosed quote") << "\"a\",\"1/1/1\n" << "line 1: a quoted field is not closed";
    QTest::newRow("XML without addresses") << "<GroupAddress-Export><GroupRange Name=\"a\"/></GroupAddress-Export>"
                                           << "f holds no group addresses";
}

void TestEtsExport::errors()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const MessageTable messages;
    try {
        readEtsExport(text, "f", messages);
        // Reached only if readEtsExport returns normally; every row expects a GatewrightError.
        QFAIL("no error was raised");
    } catch (const GatewrightError &e) {
        QCOMPARE(e.text(), error);
    }
}

void TestEtsExport::groupAddressValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -1: no group address
    // Expected values fit main×2048 + middle×256 + sub: 1/2/3 is 2048 + 512 + 3 = 2563, and the
    // two-level 1/515 is 1×2048 + 515, the same group.
    QTest::newRow("three levels") << "1/2/3" << 2563;
    QTest::newRow("two levels") << "1/515" << 2563;
    QTest::newRow("free") << "2563" << 2563;
    // 31/7/255 is 63488 + 1792 + 255 = 65535, the top value, reached also by 31/2047; blanks
    // around the text are ignored.
    QTest::newRow("blanks") << " 31/7/255 " << 65535;
    QTest::newRow("highest two-level") << "31/2047" << 65535;
    // Main group 32 would pass 65535. 0/0/0, dotted individual addresses and range rows with
    // dashes all give no value.
    QTest::newRow("main out of range") << "32/0/0" << -1;
    QTest::newRow("zero") << "0/0/0" << -1;
    QTest::newRow("individual") << "1.1.1" << -1;
    QTest::newRow("range row") << "1/-/-" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestEtsExport::groupAddressValues()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // value_or(-1) folds an empty optional into the column's -1 marker.
    QCOMPARE(groupAddressValue(text).value_or(-1), value);
}

void TestEtsExport::dptSizes_data()
{
    QTest::addColumn<QString>("dpt");
    QTest::addColumn<QString>("size"); // "bits n", "bytes n" or "none"
    // Sizes follow the main number alone: DPST-6-10 and DPST-20-102 both give one byte, while 24,
    // 28 and 999 give none. "9.001" shows the dotted form parses, and a list of two types reports
    // two bytes, as DPST-9-1 does.
    const QList<std::pair<const char *, const char *>> cases = {
        {"DPST-1-1", "bits 1"},    {"DPST-2-1", "bits 2"},    {"DPST-3-7", "bits 4"},   {"DPST-23-1", "bits 2"},
        {"DPST-4-1", "bytes 1"},   {"DPST-5-1", "bytes 1"},   {"DPST-6-10", "bytes 1"}, {"DPST-17-1", "bytes 1"},
        {"DPST-18-1", "bytes 1"},  {"DPST-20-102", "bytes 1"}, {"DPST-7-1", "bytes 2"}, {"DPST-8-1", "bytes 2"},
        {"DPT-9", "bytes 2"},      {"DPST-10-1", "bytes 3"},  {"DPST-11-1", "bytes 3"}, {"DPST-232-600", "bytes 3"},
        {"DPST-12-1", "bytes 4"},  {"DPST-13-10", "bytes 4"}, {"DPST-14-56", "bytes 4"}, {"DPST-16-0", "bytes 14"},
        {"DPST-19-1", "bytes 8"},  {"DPST-29-10", "bytes 8"}, {"DPST-251-600", "bytes 6"}, {"9.001", "bytes 2"},
        {"DPST-1-1, DPST-9-1", "bytes 2"}, {"DPST-24-1", "none"}, {"DPST-28-1", "none"}, {"DPST-999-1", "none"},
        {"", "none"},              {"DPST-x-1", "none"},      {"DPT", "none"},
    };
    for (const auto &[dpt, size] : cases)
        QTest::addRow("%s", *dpt ? dpt : "empty") << QString::fromLatin1(dpt) << QString::fromLatin1(size);
}

void TestEtsExport::dptSizes()
{
    QFETCH(QString, dpt);
    QFETCH(QString, size);
    const auto id = parseDpt(dpt);
    // dptSize is asked only when parseDpt found a type, and both kinds of miss print as "none".
    const auto s = id ? dptSize(id->main) : std::nullopt;
    QCOMPARE(s ? QStringLiteral("%1 %2").arg(s->bits ? "bits" : "bytes").arg(s->length) : QStringLiteral("none"), size);
}

QTEST_GUILESS_MAIN(TestEtsExport)
#include "TestEtsExport.moc"
