/*
 * Checks the memory analysis end to end. Tables built from fixture rows go through
 * gridConfiguration and analyse, and describe flattens each Finding into one text line such as
 * "ReadOverlap R1,R2 1-1", so a whole analysis compares as an ordered QStringList. The data cases
 * start from the clean configuration and add only the rows that make one finding. Other tests
 * cover rows that must be ignored, grouping by kind with severity counts, loading the XML files
 * through loadCompiledRows, and the GatewrightError thrown for a bad Modbus file.
 */
#include "MemoryFixtures.h"
#include "TestFiles.h"

#include "memory/Analysis.h"
#include "memory/CompiledRows.h"
#include "platform/GatewrightError.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Memory;

namespace {

// Table letter plus row number, e.g. Source::Read row 2 gives "R2"; any source other than Knx and
// Read prints as "W".
QString rowName(const RowRef &r)
{
    return QLatin1String(r.table == Source::Knx ? "K" : r.table == Source::Read ? "R" : "W") + QString::number(r.row);
}

// describe indexes this array with int(f.kind), so each name must stay at the position of its
// Kind.
const char *const Kind_Names[Kind_Count] = {"ReadOverlap", "OutsideMemory", "NotAnItem", "KnxUnfed", "WriteUnfed",
                                            "KnxPartialOverlap", "ReadUnused", "WriteOverlap", "MergeableReads",
                                            "SlaveRequests"};

// "Kind rows [bytes] [detail]", e.g. "ReadOverlap R1,R2 1-1".
QString describe(const Finding &f)
{
    QStringList rows;
    for (const RowRef &r : f.rows)
        rows << rowName(r);
    QString text = QLatin1String(Kind_Names[int(f.kind)]) + u' ' + rows.join(u',');
    // Bytes only when the finding has them, a column only when nonzero, detail only when
    // non-empty: a bad Type cell gives "NotAnItem R1 col5 Holding Registers" with no bytes.
    if (f.hasBytes())
        text += QStringLiteral(" %1-%2").arg(f.firstByte).arg(f.lastByte);
    if (f.column)
        text += QStringLiteral(" col%1").arg(f.column);
    if (!f.detail.isEmpty())
        text += u' ' + f.detail;
    return text;
}

QStringList describeAll(const QList<Finding> &findings)
{
    // The lines keep the findings' order, so the expected lists also check the order analyse
    // produces.
    QStringList lines;
    for (const Finding &f : findings)
        lines << describe(f);
    return lines;
}

} // namespace

class TestAnalysis : public QObject
{
    Q_OBJECT

private slots:
    // Each configuration is the clean one plus the rows that make exactly the finding.
    void findings_data()
    {
        QTest::addColumn<QList<Cells>>("knx");
        QTest::addColumn<QList<Cells>>("reads");
        QTest::addColumn<QList<Cells>>("writes");
        QTest::addColumn<QStringList>("expected");

        const QList<Cells> k = cleanKnx(), r = cleanReads(), w = cleanWrites();
        // The clean configuration must give no line at all, which lets each later case isolate its
        // one finding.
        QTest::newRow("clean") << k << r << w << QStringList();
        // Coils from bit 0 take bits 80-83 and coils from bit 4 take bits 84-87. Both sit in byte
        // 10 but share no bit, and the eight-bit KNX object from bit 0 of byte 10 uses all of
        // them.
        QTest::newRow("coils sharing a byte, not a bit")
            << (k + QList{knxRow("10", "0", "8")})
            << (r + QList{readRow("127.0.0.3", "Coil Status", "0", "4", "10", "0"),
                          readRow("127.0.0.4", "Coil Status", "0", "4", "10", "4")})
            << w << QStringList();

        // One register at position 1 takes bytes 1-2 and the clean read takes 0-1, so they share
        // byte 1. The KNX objects on bytes 0-3 use the new bytes, so no ReadUnused line appears.
        QTest::newRow("read overlap")
            << k << (r + QList{readRow("127.0.0.3", "Input Register", "0", "1", "1")}) << w
            << QStringList{"ReadOverlap R1,R2 1-1"};
        // Coils on bits 80-83 and inputs on bits 83-84 share only bit 83, inside byte 10.
        QTest::newRow("read overlap on one bit")
            << (k + QList{knxRow("10", "No", "1")})
            << (r + QList{readRow("127.0.0.3", "Coil Status", "0", "4", "10", "0"),
                          readRow("127.0.0.4", "Input Status", "0", "2", "10", "3")})
            << w << QStringList{"ReadOverlap R2,R3 10-10"};
        // Byte 1438 is the last one: two bytes from 1438 end at 1439, while one register at 1437
        // ends at 1438 and still fits.
        QTest::newRow("KNX object past the end")
            << (k + QList{knxRow("1438", "No", "2")})
            << (r + QList{readRow("127.0.0.3", "Holding Register", "0", "1", "1437")}) << w
            << QStringList{"OutsideMemory K3 1438-1439"};
        // Three coils from bit 6 of byte 1438 take bits 11510-11512 and so run into byte 1439.
        QTest::newRow("coils past the end")
            << (k + QList{knxRow("1438", "No", "1")})
            << (r + QList{readRow("127.0.0.3", "Coil Status", "0", "3", "1438", "6")}) << w
            << QStringList{"OutsideMemory R2 1438-1439"};
        // This list replaces the clean reads, and the line names the column and the cell text
        // instead of bytes.
        QTest::newRow("type none of the items")
            << k << QList{readRow("127.0.0.1", "Holding Registers", "0", "1", "0")} << w
            << QStringList{"NotAnItem R1 col5 Holding Registers"};
        QTest::newRow("KNX position no number")
            << (k + QList{knxRow("first", "No", "4")}) << r << w
            << QStringList{"NotAnItem K3 col14 first"};
        QTest::newRow("bit mode none of the items")
            << QList{knxRow("0", "8", "4")} << r << w << QStringList{"NotAnItem K1 col15 8"};
        QTest::newRow("KNX object fed by nothing")
            << (k + QList{knxRow("100", "No", "1")}) << r << w << QStringList{"KnxUnfed K3 100-100"};
        // Two registers from byte 200 take bytes 200-203, where no KNX object sits.
        QTest::newRow("write request fed by nothing")
            << k << r << (w + QList{writeRow("127.0.0.3", "Holding Register", "0", "2", "200")})
            << QStringList{"WriteUnfed W2 200-203"};
        // The one-byte object sits inside each clean four-byte object and is reported once per
        // pair. The two clean objects cover the same bytes and give no line.
        QTest::newRow("KNX objects overlapping partly")
            << (k + QList{knxRow("1", "No", "1")}) << r << w << QStringList{"KnxPartialOverlap K1,K3 1-1",
                                                                            "KnxPartialOverlap K2,K3 1-1"};
        // One register at 300 takes bytes 300-301, which no KNX object covers.
        QTest::newRow("read request nobody uses")
            << k << (r + QList{readRow("127.0.0.3", "Holding Register", "0", "1", "300")}) << w
            << QStringList{"ReadUnused R2 300-301"};
        QTest::newRow("two writes take the same bytes")
            << k << r << (w + QList{writeRow("127.0.0.3", "Holding Register", "0", "1", "1")})
            << QStringList{"WriteOverlap W1,W2 1-1"};
        // The new read uses the clean read's slave, the next register address and the next bytes
        // (2-3). That gives a MergeableReads line, and the two requests to one slave give a line
        // whose detail is ip:port.
        QTest::newRow("two reads that could be one")
            << k << (r + QList{readRow("127.0.0.1", "Holding Register", "1", "1", "2")}) << w
            << QStringList{"MergeableReads R1,R2", "SlaveRequests R1,R2 127.0.0.1:502"};
        QTest::newRow("two requests to one slave")
            << k << r << (w + QList{writeRow("127.0.0.1", "Holding Register", "0", "1", "2")})
            << QStringList{"SlaveRequests R1,W2 127.0.0.1:502"};
    }
    void findings()
    {
        QFETCH(QList<Cells>, knx);
        QFETCH(QList<Cells>, reads);
        QFETCH(QList<Cells>, writes);
        const MemoryTables t(knx, reads, writes);
        QTEST(describeAll(analyse(gridConfiguration(t.knx, t.read, t.write)).findings), "expected");
    }

    // Rows that would make findings do not count when disabled, past the end of
    // the grid, or beyond a read limit.
    void rowsThatDoNotCount_data()
    {
        QTest::addColumn<QList<Cells>>("knx");
        QTest::addColumn<QList<Cells>>("reads");

        Cells disabled = readRow("127.0.0.3", "Holding Register", "0", "1", "1");
        disabled[Modbus::Read::Enable] = "N";
        QTest::newRow("disabled") << cleanKnx() << (cleanReads() + QList{disabled});
        // A row holding only an IP of one space comes before the overlapping read. Since no
        // ReadOverlap may appear, gridConfiguration stops at that row and never sees the read
        // after it.
        QTest::newRow("past the end of the grid")
            << cleanKnx()
            << (cleanReads() + QList{Cells{{Modbus::Read::IP_Address, " "}},
                                     readRow("127.0.0.3", "Holding Register", "0", "1", "1")});
        // Addresses 0 and 1 of one slave follow each other, but 1 + 125 = 126 registers exceed
        // 125. This read also ends at byte 1439, which is fine here because only ReadOverlap and
        // Mergeable lines are checked.
        QTest::newRow("adjacent, but more than 125 registers together")
            << (cleanKnx() + QList{knxRow("1190", "No", "1")})
            << (cleanReads() + QList{readRow("127.0.0.1", "Holding Register", "1", "125", "1190")});
    }
    void rowsThatDoNotCount()
    {
        QFETCH(QList<Cells>, knx);
        QFETCH(QList<Cells>, reads);
        const MemoryTables t(knx, reads, cleanWrites());
        const Analysis a = analyse(gridConfiguration(t.knx, t.read, t.write));
        const QStringList lines = describeAll(a.findings);
        // Fails only on those two kinds, and prints every line as the message so the whole
        // analysis shows.
        QVERIFY2(std::none_of(lines.begin(), lines.end(),
                              [](const QString &l) { return l.startsWith("ReadOverlap") || l.startsWith("Mergeable"); }),
                 qPrintable(lines.join('\n')));
    }

    // 200 objects not yet fed make one group of 200.
    void groupsByKind()
    {
        QList<Cells> knx = cleanKnx();
        // Adds KNX rows 3 to 202 on bytes 100 to 299, one byte each, with nothing reading them.
        for (int i = 0; i < 200; ++i)
            knx << knxRow(QString::number(100 + i), "No", "1");
        const MemoryTables t(knx, cleanReads() + QList{readRow("127.0.0.3", "Input Register", "0", "1", "1")},
                             cleanWrites());
        const Analysis a = analyse(gridConfiguration(t.knx, t.read, t.write));
        const QList<FindingGroup> groups = groupByKind(a.findings);
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0].kind, Kind::ReadOverlap);
        QCOMPARE(groups[1].kind, Kind::KnxUnfed);
        QCOMPARE(groups[1].findings.size(), 200);
        // The error group comes first although the KNX rows come before the read row. The first
        // unfed finding is K3, because the clean rows are 1 and 2.
        QCOMPARE(groups[1].findings.first().rows, (QList{RowRef{Source::Knx, 3}}));
        // The overlap counts as an error and each unfed object as a warning; no kind here is a
        // note.
        QCOMPARE(a.count(Severity::Error), 1);
        QCOMPARE(a.count(Severity::Warning), 200);
        QCOMPARE(a.count(Severity::Note), 0);
    }

    // The files as the compiler reads them: every row element in order, an absent
    // Enable taken, another Enable than "Y" (in any case) skipped, the empty-address
    // row that would end the editor's table no end.
    void readsFilesAsTheCompiler()
    {
        QTemporaryDir dir;
        const QString knx = dir.filePath("KNX_SetAccess.xml");
        const QString modbus = dir.filePath("ModbusTCPM_SetAccess.xml");
        // In KNX_in_Write, Enable 'y' is taken and 'N' skipped. The third row has no Enable and an
        // empty Source_Address, yet it is still read.
        writeFile(knx, "<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>"
                       "<row Enable='y' Position='0' Bit_Mode='No' Length='2'/>"
                       "<row Enable='N' Position='1' Bit_Mode='No' Length='1'/>"
                       "<row Source_Address='' Position='1' Bit_Mode='NO' Length='1'/>"
                       "</KNX_in_Write></BACnet_to_KNX>");
        writeFile(modbus, "<R><Modbus_Read>"
                          "<row IP_Address='127.0.0.1' Port='502' Type='Holding Register' Position='0' NPoint='1' Bit=''/>"
                          "</Modbus_Read><Modbus_Write/></R>");
        CompiledRows rows;
        loadCompiledRows(rows, knx, modbus);
        // Every row element counts, the skipped one too.
        QCOMPARE(rows.knxRows, 3);
        QCOMPARE(rows.readRows, 1);
        QCOMPARE(rows.writeRows, 0);
        const Analysis a = analyse(rows.configuration());
        // Only the two enabled objects are analysed, but they keep their file row numbers, so the
        // second is K3.
        QCOMPARE(a.knx.size(), size_t(2));
        QCOMPARE(a.knx[1].row, (RowRef{Source::Knx, 3}));
        // K1 takes bytes 0-1 and K3 takes byte 1 ('NO' counts as byte mode), so they overlap
        // partly. The read on bytes 0-1 feeds both.
        QCOMPARE(describeAll(a.findings), QStringList{"KnxPartialOverlap K1,K3 1-1"});
    }

    void fileErrors_data()
    {
        QTest::addColumn<QByteArray>("modbus");
        QTest::addColumn<QString>("message");
        // A truncated file must make the text name the file, and a file without its write section
        // must name that section.
        QTest::newRow("no XML") << QByteArray("<R><Modbus_Read>") << "ModbusTCPM_SetAccess.xml";
        QTest::newRow("no write section") << QByteArray("<R><Modbus_Read/></R>") << "Modbus_Write";
    }
    void fileErrors()
    {
        QFETCH(QByteArray, modbus);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("ModbusTCPM_SetAccess.xml");
        writeFile(path, modbus);
        CompiledRows rows;
        try {
            // The KNX path names no file. The test asserts only that the text carries the Modbus
            // problem and that no KNX row was counted.
            loadCompiledRows(rows, dir.filePath("missing.xml"), path);
            QFAIL("no error");
        } catch (const GatewrightError &e) {
            QVERIFY2(e.text().contains(message), qPrintable(e.text()));
        }
        QCOMPARE(rows.knxRows, 0);
    }
};

QTEST_GUILESS_MAIN(TestAnalysis)
#include "TestAnalysis.moc"
