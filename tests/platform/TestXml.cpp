/*
 * Tests the Xml wrapper over pugixml: loading from a buffer or a file, reading child text and
 * attributes, saving, and the isSafeName check. File loading reports failure by throwing
 * GatewrightError, which loadError turns into its message text so a test can check it names the
 * file and the line. Loading is refused for FIFOs, devices, folders and very large files, while a
 * symbolic link to a regular file loads. A saved document starts with its root element, and
 * attributes keep the order they were added in.
 */
#include "platform/GatewrightError.h"
#include "platform/Paths.h"
#include "platform/Xml.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "TestFiles.h"

namespace {

// The text of the error loadFile raises for path; empty when it loads.
QString loadError(const QString &path)
{
    pugi::xml_document doc;
    try {
        // Only GatewrightError is caught; any other exception leaves the test function.
        Xml::loadFile(doc, path);
    } catch (const GatewrightError &e) {
        return e.text();
    }
    return QString();
}

} // namespace

class TestXml : public QObject
{
    Q_OBJECT
private slots:
    void firstNodeIsWhatTheFileStartsWith();
    void textRules();
    void attributes();
    void parseErrorCarriesPosition_data();
    void parseErrorCarriesPosition();
    void hugeFileIsRefused();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void saveWritesNoDeclarationAndKeepsAttributeOrder();
    void safeNames_data();
    void safeNames();
};

void TestXml::firstNodeIsWhatTheFileStartsWith()
{
    pugi::xml_document doc;
    // firstNode gives the document's first child of any kind, so a declaration or a comment before
    // the root is returned instead of the root.
    Xml::loadBuffer(doc, "<?xml version=\"1.0\"?><Root/>", QStringLiteral("t"));
    QCOMPARE(Xml::firstNode(doc).type(), pugi::node_declaration);
    Xml::loadBuffer(doc, "<!-- c --><Root/>", QStringLiteral("t"));
    QCOMPARE(Xml::firstNode(doc).type(), pugi::node_comment);
    // A comment after the root does not change the answer, since the root comes first.
    Xml::loadBuffer(doc, "<Root/><!--SW_VERSION = 1.104-->", QStringLiteral("t"));
    QCOMPARE(QString::fromUtf8(Xml::firstNode(doc).name()), QStringLiteral("Root"));
}

void TestXml::textRules()
{
    pugi::xml_document doc;
    Xml::loadBuffer(doc, "<R><a> 1.1.5 </a><b></b><c><x/></c><d>x<!--c-->y</d><e><![CDATA[<z>]]></e></R>",
                     QStringLiteral("t"));
    const pugi::xml_node r = Xml::firstNode(doc);
    QCOMPARE(Xml::childText(r, "a"), std::optional<QString>(QStringLiteral(" 1.1.5 ")));
    // An element with no children has text that is present but empty, unlike a missing element.
    QCOMPARE(Xml::childText(r, "b"), std::optional<QString>(QString()));
    // An element child makes the text absent, not empty.
    QVERIFY(!Xml::childText(r, "c").has_value());
    // Text around a comment is joined, "x" and "y" giving "xy", and CDATA content comes through
    // unescaped.
    QCOMPARE(Xml::childText(r, "d"), std::optional<QString>(QStringLiteral("xy")));
    QCOMPARE(Xml::childText(r, "e"), std::optional<QString>(QStringLiteral("<z>")));
    QVERIFY(!Xml::childText(r, "missing").has_value());
    // A null node gives no value instead of failing.
    QVERIFY(!Xml::childText(pugi::xml_node(), "a").has_value());
}

void TestXml::attributes()
{
    pugi::xml_document doc;
    Xml::loadBuffer(doc, "<row Enable=\"\" Port=\"502\"/>", QStringLiteral("t"));
    const pugi::xml_node row = Xml::firstNode(doc);
    // An attribute with an empty value is present; only a missing attribute gives nullopt.
    QCOMPARE(Xml::attribute(row, "Enable"), std::optional<QString>(QString()));
    QCOMPARE(Xml::attribute(row, "Port"), std::optional<QString>(QStringLiteral("502")));
    QVERIFY(!Xml::attribute(row, "Swap").has_value());
}

void TestXml::parseErrorCarriesPosition_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("where");
    // The mismatch shows on the third line, where </a> closes while <b> is still open.
    QTest::newRow("unclosed") << QByteArray("<a>\n  <b>\n</a>") << "line 3";
    QTest::newRow("empty") << QByteArray() << "line 1";
    QTest::newRow("garbage") << QByteArray("not xml") << "line 1";
}

void TestXml::parseErrorCarriesPosition()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, where);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.xml"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const QString error = loadError(path);
    // The message must name the file as well as the position.
    QVERIFY2(error.contains(QStringLiteral("bad.xml")), qPrintable(error));
    QVERIFY2(error.contains(where), qPrintable(error));
}

void TestXml::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    // /dev/null is used as it stands, a character device on POSIX systems.
    QTest::newRow("device") << "/dev/null";
    QTest::newRow("folder") << "folder";
}

// Only a regular file is read: a FIFO in place of a configuration file would
// otherwise wait for a writer forever.
void TestXml::onlyRegularFilesAreRead()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = kind;
    std::optional<Fifo> fifo;
    if (kind == QLatin1String("fifo")) {
        path = dir.filePath(QStringLiteral("ParGen.xml"));
        fifo.emplace(path);
        QVERIFY(fifo->made());
    } else if (kind == QLatin1String("folder")) {
        path = dir.path();
    }
    // The message names the path in native separators, so the expected text is built the same way.
    QCOMPARE(loadError(path), QStringLiteral("Cannot read %1: not a regular file").arg(QDir::toNativeSeparators(path)));
    // A link to a regular file is read as the file.
    const QString real = dir.filePath(QStringLiteral("real.xml"));
    writeFile(real, "<Root/>");
    // QFile::link makes a symbolic link here; loading through it must raise no error.
    QVERIFY(QFile::link(real, dir.filePath(QStringLiteral("link.xml"))));
    QCOMPARE(loadError(dir.filePath(QStringLiteral("link.xml"))), QString());
#else
    QSKIP("FIFOs and devices are POSIX features");
#endif
}

void TestXml::hugeFileIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.xml"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 65 MiB is 68157440 bytes, enough for loadFile to refuse the file as too large.
    QVERIFY(f.resize(Q_INT64_C(65) * 1024 * 1024)); // sparse: no real disk use
    f.close();
    const QString error = loadError(path);
    QVERIFY2(error.contains(QStringLiteral("huge.xml")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("too large")), qPrintable(error));
}

void TestXml::saveWritesNoDeclarationAndKeepsAttributeOrder()
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Root");
    // The comment is a document-level sibling placed after the root.
    doc.append_child(pugi::node_comment).set_value("SW_VERSION = 1.104");
    pugi::xml_node row = root.append_child("row");
    Xml::addAttribute(row, "Z", QStringLiteral("1"));
    // A non-ASCII letter, an ampersand and a quote check how values are encoded and escaped.
    Xml::addAttribute(row, "A", QStringLiteral("\u00E8&\""));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    Xml::saveFile(doc, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // No XML declaration is written: the file opens with the root element.
    QVERIFY(bytes.startsWith("<Root>"));
    // Z stays before A as added, the accented letter is written as its two UTF-8 bytes, and & and
    // " become entities.
    QVERIFY(bytes.contains("<row Z=\"1\" A=\"\xC3\xA8&amp;&quot;\" />"));
    QVERIFY(bytes.contains("<!--SW_VERSION = 1.104-->"));
}

void TestXml::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "Plant1" << true;
    QTest::newRow("blank inside") << "Plant 1" << true;
    QTest::newRow("accented") << "Caff\u00E8" << true;
    QTest::newRow("leading dot") << ".hidden" << true;
    // Only whole reserved names are refused: CONSOLE passes while nul is refused, lower case
    // included.
    QTest::newRow("console-ish but not reserved") << "CONSOLE" << true;
    QTest::newRow("reserved any case") << "nul" << false;
    QTest::newRow("pipe") << "a|b" << false;
    QTest::newRow("quote") << "a\"b" << false;
    QTest::newRow("less than") << "a<b" << false;
    // The DEL control character is refused as well.
    QTest::newRow("delete char") << "a\x7f" << false;
}

void TestXml::safeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeName(name), safe);
}

QTEST_GUILESS_MAIN(TestXml)
#include "TestXml.moc"
