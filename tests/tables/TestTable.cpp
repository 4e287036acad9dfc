/*
 * Tests the row operations of Table on a four-row, four-column layout: reset, inserting and
 * deleting rows, copying a row to a string-list clipboard, the checks before a paste, writing a
 * cell from UTF-8, and finding where the table ends. filled gives every row a key so that shifts
 * are visible, while a newly built Table holds reset rows. The tests rely on two kinds of blank
 * row: a reset row keeps the Enable default "Y", and an Empty row, left behind by inserts and
 * deletes, has all four cells empty.
 */
#include "tables/Table.h"

#include "TableRows.h"
#include "shell/Msg.h"

#include <QtTest>
#include <array>

namespace {

// A small table shaped like the access tables: Enable, a key, a check box, a value.
const std::array<Column, 4> Columns = {{
    {"Enable", ColumnKind::CheckBox, "Y", {}},
    {"Key", ColumnKind::Text, nullptr, {}},
    {"Flag", ColumnKind::CheckBox, nullptr, {}},
    {"Value", ColumnKind::DropDown, nullptr, {QStringLiteral("a"), QStringLiteral("b")}},
}};
// Four rows; reset fills Enable with its default "Y" and leaves the other cells empty, as the
// reset test shows.
const TableLayout Small{Columns, 4, 2};

void setRow(Table &t, int row, const QStringList &cells)
{
    // Columns are numbered from 1, and a shorter list leaves the remaining cells as they were.
    for (int col = 1; col <= cells.size(); ++col)
        t.setCell(row, col, cells[col - 1]);
}

// Rows 1..4 hold Y,k1,N,a ... Y,k4,N,a.
Table filled()
{
    Table t(Small);
    for (int row = 1; row <= 4; ++row)
        setRow(t, row, {"Y", QStringLiteral("k%1").arg(row), "N", "a"});
    return t;
}

// Unlike a reset row, this has no "Y" in Enable.
const QStringList Empty = {"", "", "", ""};

} // namespace

class TestTable : public QObject
{
    Q_OBJECT
private slots:
    void reset();
    void insertRow();
    void insertAtLastRowClearsIt();
    void deleteRow();
    void deleteLastRowClearsIt();
    void copyRow();
    void pasteWithoutCopyReports348();
    void pasteOfOtherWidthReports347();
    void pasteIntoEmptyRowAsksNothing();
    void pasteIntoRowWithOnlyCheckBoxes();
    void pasteIntoUsedRowAsks346_data();
    void pasteIntoUsedRowAsks346();
    void setCellFromUtf8_data();
    void setCellFromUtf8();
    void setCellFromUtf8LeavesCopiesAlone();
    void rowsBelowEnd_data();
    void rowsBelowEnd();
};

void TestTable::reset()
{
    Table t = filled();
    t.reset();
    QCOMPARE(t.rowCount(), 4);
    QCOMPARE(t.columnCount(), 4);
    for (int row = 1; row <= 4; ++row)
        QCOMPARE(rowOf(t, row), QStringList({"Y", "", "", ""}));
}

void TestTable::insertRow()
{
    Table t = filled();
    // Rows from 2 move down one place and the last row falls off the table.
    Insert_Row(t, 2);
    QCOMPARE(rowOf(t, 1), QStringList({"Y", "k1", "N", "a"}));
    QCOMPARE(rowOf(t, 2), Empty);
    QCOMPARE(rowOf(t, 3), QStringList({"Y", "k2", "N", "a"}));
    QCOMPARE(rowOf(t, 4), QStringList({"Y", "k3", "N", "a"})); // k4 is lost
}

void TestTable::insertAtLastRowClearsIt()
{
    Table t = filled();
    Insert_Row(t, 4);
    QCOMPARE(rowOf(t, 3), QStringList({"Y", "k3", "N", "a"}));
    QCOMPARE(rowOf(t, 4), Empty);
}

void TestTable::deleteRow()
{
    Table t(Small);
    setRow(t, 1, {"Y", "k1", "N", "a"});
    setRow(t, 2, {"N", "k2", "Y", "b"});
    Delete_Row(t, 1);
    QCOMPARE(rowOf(t, 1), QStringList({"N", "k2", "Y", "b"}));
    QCOMPARE(rowOf(t, 2), QStringList({"Y", "", "", ""})); // row 3 as reset moved up
    QCOMPARE(rowOf(t, 4), Empty);
}

void TestTable::deleteLastRowClearsIt()
{
    Table t = filled();
    Delete_Row(t, 4);
    QCOMPARE(rowOf(t, 3), QStringList({"Y", "k3", "N", "a"}));
    QCOMPARE(rowOf(t, 4), Empty);
}

void TestTable::copyRow()
{
    Table t = filled();
    QStringList clipboard = {"old"};
    // Copy_Row replaces what the clipboard held instead of appending to it.
    Copy_Row(t, 3, clipboard);
    QCOMPARE(clipboard, QStringList({"Y", "k3", "N", "a"}));
}

void TestTable::pasteWithoutCopyReports348()
{
    Table t(Small);
    QCOMPARE(pasteRowError(t, false, {"Y", "k", "N", "a"}), Msg::NothingCopied);
    QCOMPARE(pasteRowError(t, true, {}), Msg::NothingCopied);
}

void TestTable::pasteOfOtherWidthReports347()
{
    Table t(Small);
    QCOMPARE(pasteRowError(t, true, {"Y", "k", "N"}), Msg::CopiedNotWholeRows);
    QCOMPARE(pasteRowError(t, true, {"Y", "k", "N", "a", "Y"}), Msg::CopiedNotWholeRows);
    // Eight cells are exactly two rows, so the paste is accepted with 0; a count that is not a
    // multiple of the column count is refused.
    QCOMPARE(pasteRowError(t, true, {"Y", "k", "N", "a", "Y", "k2", "N", "b"}), 0);
}

void TestTable::pasteIntoEmptyRowAsksNothing()
{
    Table t = filled();
    QStringList clipboard;
    Copy_Row(t, 1, clipboard);
    QCOMPARE(clipboard, QStringList({"Y", "k1", "N", "a"}));
    // After this, rows 3 and 4 hold no data while row 2 keeps k2, so a two-row paste at row 3 asks
    // nothing and one at row 2 does.
    t.resetRows(3);
    QVERIFY(!pasteOverwrites(t, 3, 2));
    QVERIFY(pasteOverwrites(t, 2, 2));
    // Rows past the end are never overwritten.
    QVERIFY(!pasteOverwrites(t, 4, 5));
}

void TestTable::pasteIntoRowWithOnlyCheckBoxes()
{
    Table t(Small);
    setRow(t, 2, {"N", " \t", "Y", ""});
    // Check boxes never count as data, and neither does a key made only of spaces and tabs.
    QVERIFY(!pasteOverwrites(t, 2, 1));
}

void TestTable::pasteIntoUsedRowAsks346_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("overwrites");
    QTest::newRow("used key") << 2 << true;
    // Row 3 has no key, but its drop-down holds "a", which is enough to count as used.
    QTest::newRow("only a drop-down") << 3 << true;
    QTest::newRow("blank") << 4 << false;
}

void TestTable::pasteIntoUsedRowAsks346()
{
    QFETCH(int, row);
    QFETCH(bool, overwrites);
    Table t(Small);
    setRow(t, 2, {"N", "k2", "N", ""});
    setRow(t, 3, {"N", "", "N", "a"});
    QCOMPARE(pasteOverwrites(t, row, 1), overwrites);
}

void TestTable::setCellFromUtf8_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("after");
    QTest::newRow("shorter ascii") << "1.1.200" << QByteArray("7") << "7";
    QTest::newRow("longer ascii") << "7" << QByteArray("15.15.255") << "15.15.255";
    QTest::newRow("non-ascii") << "abc" << QByteArray("K\xc3\xbc" "che") << QString::fromUtf8("K\xc3\xbc" "che");
    QTest::newRow("ascii after non-ascii") << QString::fromUtf8("\xc3\xbc") << QByteArray("u") << "u";
    QTest::newRow("empty") << "abc" << QByteArray() << "";
    QTest::newRow("check box") << "abc" << QByteArray("Y") << "Y";
}

void TestTable::setCellFromUtf8()
{
    QFETCH(QString, before);
    QFETCH(QByteArray, utf8);
    QFETCH(QString, after);
    Table t(Small);
    t.setCell(2, 4, before);
    t.setCell(2, 4, t.cell(2, 4) + QString()); // a buffer of the cell's own
    // setCellUtf8 takes a NUL-terminated UTF-8 string; in the "empty" row the null QByteArray
    // still gives an empty string from constData.
    t.setCellUtf8(2, 4, utf8.constData());
    QCOMPARE(t.cell(2, 4), after);
}

void TestTable::setCellFromUtf8LeavesCopiesAlone()
{
    Table t = filled();
    QStringList clipboard;
    Copy_Row(t, 1, clipboard);
    t.setCellUtf8(1, 2, "x");
    QCOMPARE(t.cell(1, 2), QString("x"));
    QCOMPARE(clipboard, QStringList({"Y", "k1", "N", "a"}));
}

void TestTable::rowsBelowEnd_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("below");
    const QStringList used = {"Y", "k", "N", "a"};
    const QStringList reset = {"Y", "", "", ""};
    const QStringList checksOnly = {"N", "", "Y", ""};
    const QStringList valueOnly = {"Y", "", "", "b"};
    const QStringList blankKey = {"Y", " \t ", "", ""};
    // endRow is the first row whose key is blank, or 5 (one past the last row) when all four have
    // one; in "inserted row", row 2 is Empty, so the end is 2 and the used rows 3 and 4 give 2
    // below.
    QTest::newRow("all reset") << QList<QStringList>{reset, reset, reset, reset} << 1 << 0;
    QTest::newRow("all used") << QList<QStringList>{used, used, used, used} << 5 << 0;
    QTest::newRow("inserted row") << QList<QStringList>{used, Empty, used, used} << 2 << 2;
    // A key of spaces and tabs counts as blank and ends the table; the reset row 4 is not data,
    // which leaves 1 below.
    QTest::newRow("blank key ends") << QList<QStringList>{used, blankKey, used, reset} << 2 << 1;
    QTest::newRow("check boxes are no data") << QList<QStringList>{used, reset, checksOnly, reset} << 2 << 0;
    // Row 1 has no key, so the table ends there; row 2 and the drop-down value "b" in row 3 both
    // count, giving 2.
    QTest::newRow("a value without key is data") << QList<QStringList>{reset, used, valueOnly, reset} << 1 << 2;
}

void TestTable::rowsBelowEnd()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, lastRow);
    QFETCH(int, below);
    Table t(Small);
    for (int row = 1; row <= rows.size(); ++row)
        setRow(t, row, rows[row - 1]);
    // endRow and rowsBelowEndWithData must agree on where the table ends.
    QCOMPARE(endRow(t), lastRow);
    const TableEnd end = rowsBelowEndWithData(t);
    QCOMPARE(end.endRow, lastRow);
    QCOMPARE(end.rowsWithDataBelow, below);
}

QTEST_GUILESS_MAIN(TestTable)
#include "TestTable.moc"
