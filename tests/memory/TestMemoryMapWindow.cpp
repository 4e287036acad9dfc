/*
 * Drives the memory map window as a user would. Before each test, init builds a fresh window
 * showing one read overlap and two unfed rows, and replaces the row opener with a lambda that
 * records every RowRef asked for. Tests read the findings tree and click its items and the byte
 * grids. They check which row opens, which tab is chosen, and the tooltips and colours of bytes.
 * Widgets are found by object name, so a renamed widget breaks these tests.
 */
#include "MemoryFixtures.h"

#include "memory/MemoryGrid.h"
#include "memory/MemoryMapWindow.h"
#include "shell/Application.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Memory;

// Lets RowRef be a QTest data column and a QList element in those columns.
Q_DECLARE_METATYPE(RowRef)

// The clean configuration plus an overlap of two reads (bytes 1-1 of the in memory),
// an object fed by nothing (KNX row 3, byte 100) and a write fed by nothing (byte 200).
class TestMemoryMapWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_app.Messages.Load_Default_Messages();
        // Coils from bit 5 of byte 1 take bits 13-15 and overlap the clean read on bytes 0-1. KNX
        // row 3 at byte 100 and write row 2 at byte 200 have nothing feeding them.
        m_tables = std::make_unique<MemoryTables>(
            cleanKnx() + QList{knxRow("100", "No", "1")},
            cleanReads() + QList{readRow("127.0.0.3", "Coil Status", "0", "3", "1", "5")},
            cleanWrites() + QList{writeRow("127.0.0.4", "Holding Register", "0", "1", "200")});
        m_window = std::make_unique<MemoryMapWindow>(m_app);
        m_window->setConfiguration(gridConfiguration(m_tables->knx, m_tables->read, m_tables->write));
        // Records rows instead of opening an editor. The list is cleared on every run because the
        // test object lives through all the tests.
        m_window->setRowOpener([this](const RowRef &row) { m_opened << row; });
        m_opened.clear();
        m_window->show();
        // Clicks need real geometry, so the window must be exposed before any test runs.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void findingsGroupedByKind()
    {
        QTreeWidget *tree = findings();
        QStringList groups;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            groups << tree->topLevelItem(i)->text(0);
        // Errors come before warnings, and each group title ends with its count of findings.
        QCOMPARE(groups, (QStringList{"Error: Two Modbus read requests store into the same bits (1)",
                                      "Warning: KNX object that no Modbus request touches (1)",
                                      "Warning: Modbus write request whose data no KNX object sets (1)"}));
        QTreeWidgetItem *overlap = tree->topLevelItem(0)->child(0);
        QCOMPARE(overlap->text(0), QStringLiteral("Modbus read row 1, Modbus read row 2, bytes 1-1"));
        QCOMPARE(overlap->childCount(), 2);
        QCOMPARE(overlap->child(1)->text(0), QStringLiteral("Modbus read row 2"));
        QCOMPARE(m_window->findChild<QLabel *>("L_Summary")->text(), QStringLiteral("1 error, 2 warnings, 0 notes"));
    }

    // A click on a finding opens its first row and shows its bytes; a click on one
    // of its rows opens that row.
    void clickOnFindingOpensItsRow_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("path"); // child indexes below the group
        QTest::addColumn<RowRef>("row");
        // Tab 0 is the in memory and tab 1 the out memory, which holds the write's bytes.
        QTest::addColumn<int>("tab");

        QTest::newRow("object fed by nothing") << 1 << QList{0} << RowRef{Source::Knx, 3} << 0;
        QTest::newRow("write fed by nothing") << 2 << QList{0} << RowRef{Source::Write, 2} << 1;
        QTest::newRow("overlap") << 0 << QList{0} << RowRef{Source::Read, 1} << 0;
        QTest::newRow("second row of the overlap") << 0 << QList{0, 1} << RowRef{Source::Read, 2} << 0;
    }
    void clickOnFindingOpensItsRow()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, path);
        QTreeWidget *tree = findings();
        QTreeWidgetItem *item = tree->topLevelItem(group);
        // Each level is expanded before stepping down, and the item is scrolled into view, so its
        // rect lies in the viewport when clicked.
        for (int index : path) {
            item->setExpanded(true);
            item = item->child(index);
        }
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QFETCH(RowRef, row);
        QCOMPARE(m_opened, QList{row});
        QTEST(m_window->findChild<QTabWidget *>("TS_Memory")->currentIndex(), "tab");
    }

    void clickOnByte_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QList<RowRef>>("opened");
        QTest::newRow("one row") << 100 << QList{RowRef{Source::Knx, 3}};
        // Byte 0 belongs to KNX rows 1 and 2 and read row 1, so a click there opens no row. A
        // click on a free byte opens none either.
        QTest::newRow("three rows") << 0 << QList<RowRef>();
        QTest::newRow("free") << 500 << QList<RowRef>();
    }
    void clickOnByte()
    {
        QFETCH(int, byte);
        MemoryGrid *grid = m_window->findChild<MemoryGrid *>("Grid_In");
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(byte).center());
        QTEST(m_opened, "opened");
    }

    void toolTipNamesEveryRowWithItsBits()
    {
        MemoryGrid *in = m_window->findChild<MemoryGrid *>("Grid_In");
        // Rows covering the whole byte are named plainly; a bitwise row adds the bits it holds.
        QCOMPARE(in->byteToolTip(1), QStringLiteral("Byte 1\nKNX row 1\nKNX row 2\nModbus read row 1\n"
                                                    "Modbus read row 2: bits 5-7"));
        QCOMPARE(in->byteToolTip(7), QStringLiteral("Byte 7: free"));
        QCOMPARE(in->byteAt(in->cellRect(1).center()), 1);
        // Byte 1 has both users and the read conflict; byte 7 has no use.
        QCOMPARE(in->cellColour(1), MemoryColours::forUse(Use::Modbus | Use::Knx | Use::Conflict));
        QCOMPARE(in->cellColour(0), MemoryColours::forUse(Use::Modbus | Use::Knx));
        QCOMPARE(in->cellColour(100), MemoryColours::forUse(Use::Knx));
        QCOMPARE(in->cellColour(7), MemoryColours::forUse(0));
        MemoryGrid *out = m_window->findChild<MemoryGrid *>("Grid_Out");
        QCOMPARE(out->byteToolTip(200), QStringLiteral("Byte 200\nModbus write row 2"));

        // A KNX bit and a coil both sit at bit 2 of byte 9, and a single bit prints as "bit 2".
        // The same grid object is queried again after setConfiguration.
        const MemoryTables oneBit({knxRow("9", "2", "1")}, {readRow("127.0.0.1", "Coil Status", "0", "1", "9", "2")}, {});
        m_window->setConfiguration(gridConfiguration(oneBit.knx, oneBit.read, oneBit.write));
        QCOMPARE(in->byteToolTip(9), QStringLiteral("Byte 9\nKNX row 1: bit 2\nModbus read row 1: bit 2"));
    }

    void measuredValuesShowInTheInMemory()
    {
        QByteArray bytes(3, '\0');
        // Only byte 1 is marked known, and its value prints as two upper-case hex digits. Byte 0
        // holds zero but is unknown, and byte 5 lies beyond the three bytes given, so neither gets
        // a Measured line.
        bytes[1] = char(0x3F);
        QBitArray known(3);
        known.setBit(1);
        m_window->setMeasuredIn(bytes, known);
        MemoryGrid *in = m_window->findChild<MemoryGrid *>("Grid_In");
        QVERIFY(in->byteToolTip(1).endsWith(QStringLiteral("\nMeasured: 3F")));
        QVERIFY(!in->byteToolTip(0).contains(QStringLiteral("Measured")));
        QVERIFY(!in->byteToolTip(5).contains(QStringLiteral("Measured")));
    }

    // 200 objects fed by nothing: one closed line that gets its 200 when opened.
    void largeGroupFillsWhenOpened()
    {
        QList<Cells> knx = cleanKnx();
        for (int i = 0; i < 200; ++i)
            knx << knxRow(QString::number(100 + i), "No", "1");
        const MemoryTables t(knx, cleanReads(), cleanWrites());
        // Replaces the configuration from init, so only the unfed group is left.
        m_window->setConfiguration(gridConfiguration(t.knx, t.read, t.write));
        QTreeWidget *tree = findings();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *group = tree->topLevelItem(0);
        QCOMPARE(group->text(0), QStringLiteral("Warning: KNX object that no Modbus request touches (200)"));
        QVERIFY(!group->isExpanded());
        group->setExpanded(true);
        // The test checks only that the group starts closed and has all 200 children once
        // expanded.
        QCOMPARE(group->childCount(), 200);
        QTreeWidgetItem *last = group->child(199);
        // The last child is row 202 (the clean rows are 1 and 2), at byte 100 + 199 = 299.
        QCOMPARE(last->text(0), QStringLiteral("KNX row 202, bytes 299-299"));
        tree->scrollToItem(last);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(last).center());
        QCOMPARE(m_opened, (QList{RowRef{Source::Knx, 202}}));
    }

private:
    QTreeWidget *findings() { return m_window->findChild<QTreeWidget *>("TV_Findings"); }

    Application m_app;
    std::unique_ptr<MemoryTables> m_tables;
    std::unique_ptr<MemoryMapWindow> m_window;
    QList<RowRef> m_opened;
};

// A full GUI application, because this test shows widgets and clicks them.
QTEST_MAIN(TestMemoryMapWindow)
#include "TestMemoryMapWindow.moc"
