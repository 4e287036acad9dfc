/*
 * Tests planEtsImport: how chosen group addresses become KNX rows, where their data goes in
 * exchange memory, how a re-import merges into existing rows, the row limit and the counts text.
 * The Tables helper holds one KNX table and two Modbus tables and computes used memory from all
 * three. It then plans and applies the changes to the KNX table, so a later plan on the same
 * Tables sees the earlier result.
 */
#include "import/EtsPlan.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QtTest>

namespace {

// Gives type DPST-main-1, or no type when dptMain is 0; groups, description and dptSub keep their
// defaults.
EtsGroupAddress address(const QString &text, int value, const QString &name, int dptMain, int line = 1)
{
    EtsGroupAddress a;
    a.line = line;
    a.address = text;
    a.value = value;
    a.name = name;
    a.dptMain = dptMain;
    a.dpt = dptMain ? QStringLiteral("DPST-%1-1").arg(dptMain) : QString();
    return a;
}

void setRow(Table &table, int row, const QStringList &cells)
{
    // Overwrites the row from its first column; cells past the end of the list keep their values.
    std::ranges::copy(cells, table.row(row).begin());
}

// A KNX row in use: source, destination, position, bit mode, length.
void knxRow(Table &knx, int row, const QString &destination, const QString &position, const QString &bitMode,
            const QString &length)
{
    // The 14th to 16th cells are Position, Bit_Mode and Length, and the last is the Mnemonic
    // "old".
    setRow(knx, row, {"Y", "1.1.1", destination, "Read", "Low", "None", "", "N", "N", "N", "Y", "N", "", position,
                      bitMode, length, "0", "old"});
}

QString rowText(const Table &t, int row)
{
    return QStringList(t.row(row).begin(), t.row(row).end()).join('|');
}

struct Tables
{
    Table knx{Knx::Layout};
    Table read{Modbus::ReadLayout};
    Table write{Modbus::WriteLayout};

    // Options are taken by value so sourceAddress can be forced to 1.1.200; used memory is read
    // before this plan's changes are applied.
    EtsPlan plan(const QList<EtsGroupAddress> &chosen, EtsPlanOptions options = {})
    {
        const MessageTable messages;
        options.sourceAddress = "1.1.200";
        EtsPlan p = planEtsImport(chosen, knx, usedMemory(knx, read, write), options, messages);
        // Writing the changes back lets a second plan see the rows this one added.
        applyCellChanges(knx, p.changes);
        return p;
    }
};

} // namespace

class TestEtsPlan : public QObject
{
    Q_OBJECT
private slots:
    void newRowCells();
    void autoPositionsAvoidEveryRow();
    void positionsFillAGapWhenTheEndIsFull();
    void reimportMergesByGroupValue();
    void rowLimit();
    void counts_data();
    void counts();
};

void TestEtsPlan::newRowCells()
{
    Tables t;
    EtsGroupAddress bit = address("1/2/3", 2563, "Küche", 1);
    bit.groups = QStringList{"Licht", "EG"};
    const QList<EtsGroupAddress> chosen = {bit, address("300", 300, "Zähler", 13), address("2/5", 4101, "?", 0, 7),
                                           address("2/6", 4102, "Text", 16)};
    EtsPlanOptions options;
    options.apci = "Read";
    options.groupNames = true;
    const EtsPlan p = t.plan(chosen, options);
    // The bit type gets byte 0, Bit_Mode 0 and Length 1. The 4-byte counter follows at byte 1 with
    // Bit_Mode No, and the 14-byte text goes at byte 5, after bytes 1 to 4.
    QCOMPARE(rowText(t.knx, 1), "Y|1.1.200|1/2/3|Read|Low|None||N|N|N|Y|N||0|0|1|0|Licht - EG - Küche");
    QCOMPARE(rowText(t.knx, 2), "Y|1.1.200|300|Read|Low|None||N|N|N|Y|N||1|No|4|0|Zähler");
    QCOMPARE(rowText(t.knx, 3), "Y|1.1.200|2/5|Read|Low|None||N|N|N|Y|N|||No||0|?");
    QCOMPARE(rowText(t.knx, 4), "Y|1.1.200|2/6|Read|Low|None||N|N|N|Y|N||5|No|14|0|Text");
    QCOMPARE(p.newRows, 4);
    // rows[2] is the third chosen address, placed in KNX row 3.
    QCOMPARE(p.rows[2].row, 3);
    QCOMPARE(p.warnings, ImportWarnings({{7, "line 7: no datapoint type: Length and Position are left empty"}}));
    QCOMPARE(p.rows[2].warnings.size(), 1);

    Tables none;
    // With EtsPositions::None no Position is written, but Length is still sized from the type.
    options.positions = EtsPositions::None;
    none.plan(chosen, options);
    QCOMPARE(none.knx.cell(1, Knx::Position), "");
    QCOMPARE(none.knx.cell(2, Knx::Length), "4");
}

void TestEtsPlan::autoPositionsAvoidEveryRow()
{
    Tables t;
    knxRow(t.knx, 1, "1/1/1", "0", "No", "2");  // bytes 0-1
    knxRow(t.knx, 2, "1/1/2", "5", "3", "6");   // bits 3..8 of byte 5: bytes 5-6
    knxRow(t.knx, 3, "1/1/3", "", "No", "4");   // not placed yet: occupies nothing
    // The expected list shows this read row taking bytes 10 to 15.
    setRow(t.read, 1, {"Y", "10.0.0.1", "502", "1", "Holding Register", "0", "3", "100", "3", "10", "", "N", ""});
    setRow(t.write, 1, {"Y", "10.0.0.1", "502", "1", "Coil Status", "0", "9", "N", "100", "N", "N", "3", "20", "4",
                        "N", ""}); // bits 4..12 of byte 20: bytes 20-21
    const std::vector<bool> used = usedMemory(t.knx, t.read, t.write);
    QList<int> usedBytes;
    for (int b = 0; b < int(used.size()); ++b) {
        if (used[size_t(b)])
            usedBytes << b;
    }
    QCOMPARE(usedBytes, (QList<int>{0, 1, 5, 6, 10, 11, 12, 13, 14, 15, 20, 21}));

    // Positions start after byte 21, the last used: 22 for the bit, 23-24 for the two-byte type,
    // then the 4-bit type at 25 with its bits from 0.
    t.plan({address("2/0/1", 4097, "a", 1), address("2/0/2", 4098, "b", 9), address("2/0/3", 4099, "c", 3)});
    // After the last byte in use; a bit object takes a byte of its own.
    QCOMPARE(t.knx.cell(4, Knx::Position), "22");
    QCOMPARE(t.knx.cell(5, Knx::Position), "23");
    QCOMPARE(t.knx.cell(6, Knx::Position), "25");
    QCOMPARE(t.knx.cell(6, Knx::Bit_Mode), "0");
}

void TestEtsPlan::positionsFillAGapWhenTheEndIsFull()
{
    Tables t;
    // The free runs are 10-12, 27-1429 and the lone byte 1438.
    knxRow(t.knx, 1, "1/1/1", "0", "No", "10");
    knxRow(t.knx, 2, "1/1/2", "13", "No", "14");    // bytes 13-26
    knxRow(t.knx, 3, "1/1/3", "1430", "No", "8");   // bytes 1430-1437
    const EtsPlan p = t.plan({address("2/0/1", 4097, "a", 12), address("2/0/2", 4098, "b", 7, 4),
                              address("2/0/3", 4099, "c", 19, 5), address("2/0/4", 4100, "d", 16, 6)});
    QCOMPARE(t.knx.cell(4, Knx::Position), "27");   // bytes 10-12 are too few for 4 bytes
    QCOMPARE(t.knx.cell(5, Knx::Position), "10");   // 1438 alone is too few for 2
    // Type 19 takes 8 bytes after 27-30, then type 16 takes 14 after 31-38.
    QCOMPARE(t.knx.cell(6, Knx::Position), "31");
    QCOMPARE(t.knx.cell(7, Knx::Position), "39");
    QVERIFY(p.warnings.isEmpty());

    // When no run is long enough, Position stays empty with a warning.
    Tables full;
    // Six rows of 255 bytes cover bytes 0 to 1529.
    for (int row = 1; row <= 6; ++row) // every byte in use
        knxRow(full.knx, row, QStringLiteral("1/1/%1").arg(row), QString::number((row - 1) * 255), "No", "255");
    const EtsPlan q = full.plan({address("3/0/1", 6145, "e", 19, 9)});
    QCOMPARE(full.knx.cell(7, Knx::Position), "");
    QCOMPARE(q.warnings,
             ImportWarnings({{9, "line 9: no 8 free bytes left in the exchange memory: Position is left empty"}}));
}

void TestEtsPlan::reimportMergesByGroupValue()
{
    Tables t;
    knxRow(t.knx, 1, "1/515", "40", "3", "8");  // the group 1/2/3 in its two-level form
    knxRow(t.knx, 2, "2563", "41", "No", "2");  // the same group once more: the first row is the one
    knxRow(t.knx, 3, "1/2/4", "42", "No", "2");
    t.knx.setCell(3, Knx::Mnemonic, "same");
    t.knx.setCell(3, Knx::Extended, "N");
    const QList<EtsGroupAddress> chosen = {address("1/2/3", 2563, "neu", 1, 3), address("1/2/4", 2564, "same", 9, 4),
                                           address("1/2/5", 2565, "new", 9, 5)};
    const EtsPlan p = t.plan(chosen);
    QCOMPARE(p.newRows, 1);
    QCOMPARE(p.updatedRows, 1);
    QCOMPARE(p.rows[0].row, 1);
    QCOMPARE(p.rows[0].kind, EtsRowKind::Updated);
    QCOMPARE(p.rows[1].kind, EtsRowKind::Unchanged);
    QCOMPARE(p.rows[2].row, 4);
    // Only Mnemonic and the sizes change; the row's bit stays where the user put it.
    QCOMPARE(rowText(t.knx, 1), "Y|1.1.1|1/515|Read|Low|None||N|N|N|Y|N||40|3|1|0|neu");
    // Each changed cell is reported on its own under the address's line, 3.
    QCOMPARE(p.updates, ImportWarnings({{3, "row 1: Mnemonic \"old\" becomes \"neu\""},
                                        {3, "row 1: Length \"8\" becomes \"1\""}}));
    // Row 1 shrinks to bit 3 of byte 40 and row 3 ends at byte 43, so the new two-byte value
    // starts at 44.
    QCOMPARE(t.knx.cell(4, Knx::Position), "44");

    // The same file again changes nothing and adds nothing.
    const EtsPlan again = t.plan(chosen);
    QVERIFY(again.changes.empty());
    QCOMPARE(again.newRows, 0);
    // endRow 5 means rows 1 to 4 are in use, so the second plan added nothing.
    QCOMPARE(endRow(t.knx), 5);
}

void TestEtsPlan::rowLimit()
{
    Tables t;
    // 1020 rows in use leave room for 4, so the table takes at most 1024.
    for (int row = 1; row <= 1020; ++row)
        knxRow(t.knx, row, QString::number(row), "", "No", "1");
    // Address 5 matches row 5 and needs no new row, so only 2000 to 2004 count: five.
    QList<EtsGroupAddress> chosen = {address("5", 5, "known", 1)};
    for (int k = 0; k < 5; ++k)
        chosen << address(QString::number(2000 + k), 2000 + k, "new", 1);
    const Table before = t.knx;
    try {
        t.plan(chosen);
        QFAIL("no error was raised");
    } catch (const GatewrightError &e) {
        QCOMPARE(e.text(), "The KNX table has room for 4 new rows and the import needs 5: nothing is imported");
    }
    // Row 1021 is unchanged, so the failed plan wrote nothing.
    QCOMPARE(rowText(t.knx, 1021), rowText(before, 1021));
    // Four new rows now fit exactly: the last goes to row 1024, and endRow becomes 1025.
    chosen.removeLast();
    const EtsPlan p = t.plan(chosen);
    QCOMPARE(p.newRows, 4);
    QCOMPARE(t.knx.cell(1024, Knx::Destination_Address), "2003");
    QCOMPARE(endRow(t.knx), 1025);
}

// The counts as the preview and import-ets show them: one of a kind in the singular.
void TestEtsPlan::counts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("newRows");
    QTest::addColumn<int>("updated");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << "" << 0 << 0 << 0 << "0 new rows, 0 updated, 0 warnings";
    QTest::newRow("one of each") << "" << 1 << 1 << 1 << "1 new row, 1 updated, 1 warning";
    QTest::newRow("several") << "" << 12 << 3 << 2 << "12 new rows, 3 updated, 2 warnings";
    QTest::newRow("italian one of each") << "Italiano" << 1 << 1 << 1 << "1 riga nuova, 1 aggiornata, 1 avviso";
    QTest::newRow("italian several") << "Italiano" << 2 << 0 << 5 << "2 righe nuove, 0 aggiornate, 5 avvisi";
}

void TestEtsPlan::counts()
{
    QFETCH(QString, language);
    QFETCH(int, newRows);
    QFETCH(int, updated);
    QFETCH(int, warnings);
    QFETCH(QString, expected);
    MessageTable messages;
    // Loads the Italian texts from DIST_LANGUAGE_DIR; an empty language keeps the default
    // MessageTable's English.
    if (!language.isEmpty())
        messages.Load_Lng_File(QStringLiteral(DIST_LANGUAGE_DIR "/") + language + QStringLiteral(".lng"));
    EtsPlan plan;
    plan.newRows = newRows;
    plan.updatedRows = updated;
    // The warning count is passed separately from the plan.
    QCOMPARE(etsCounts(plan, warnings, messages), expected);
}

QTEST_GUILESS_MAIN(TestEtsPlan)
#include "TestEtsPlan.moc"
