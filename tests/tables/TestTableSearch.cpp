/*
 * Tests searching and replacing inside a Table: which cells a scope covers, whether one cell
 * matches a query, finding the next or previous hit with wrap-around, counting and replacing every
 * hit, and reading a typed row number. searchCells turns a SearchScope into an ordered list of
 * cells, and findCell, countMatches and replaceAllChanges work over those cells, with cellMatches
 * and replacedText deciding each one. sample fills six rows so that one address occurs as a whole
 * cell, inside a longer note and as the prefix of a longer address. Replacing returns CellChange
 * records and works on a const table.
 */
#include "tables/TableSearch.h"
#include "tables/Table.h"

#include <QtTest>
#include <array>

namespace {

// A small table: Enable and Flag are check boxes, which are never searched.
const std::array<Column, 5> Columns = {{
    {"Enable", ColumnKind::CheckBox, "Y", {}},
    {"IP", ColumnKind::Text, nullptr, {}},
    {"Flag", ColumnKind::CheckBox, nullptr, {}},
    {"Type", ColumnKind::DropDown, nullptr, {QStringLiteral("Coil"), QStringLiteral("Holding")}},
    {"Note", ColumnKind::Text, nullptr, {}},
}};
// Six rows; the Col numbers below follow the column order above, counting from 1.
const TableLayout Small{Columns, 6, 2};

enum Col { Enable = 1, IP, Flag, Type, Note };

// Row by row: IP, Type, Note; Enable and Flag hold "Y".
Table sample()
{
    const char *const rows[6][3] = {
        {"10.0.0.5", "Coil", "pump"},
        {"10.0.0.6", "Holding", ""},
        {"", "", ""},
        {"10.0.0.5", "Holding", "Pump 10.0.0.5"},
        {"", "", "y"},
        {"10.0.0.50", "Coil", "spare"},
    };
    Table t(Small);
    for (int row = 1; row <= 6; ++row) {
        t.setCell(row, Enable, QStringLiteral("Y"));
        t.setCell(row, Flag, QStringLiteral("Y"));
        t.setCell(row, IP, QLatin1String(rows[row - 1][0]));
        t.setCell(row, Type, QLatin1String(rows[row - 1][1]));
        t.setCell(row, Note, QLatin1String(rows[row - 1][2]));
    }
    return t;
}

SearchQuery query(const char *text, bool wholeCell = false, Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    // The defaults give a case-insensitive search for the text anywhere inside a cell.
    return {QLatin1String(text), cs, wholeCell};
}

} // namespace

// QTest::addColumn and QFETCH need these types known to the meta-type system.
Q_DECLARE_METATYPE(CellRef)
Q_DECLARE_METATYPE(std::optional<CellRef>)
Q_DECLARE_METATYPE(SearchScope)
Q_DECLARE_METATYPE(SearchQuery)

class TestTableSearch : public QObject
{
    Q_OBJECT
private slots:
    void cellsOfAScope();
    void matchAndReplaceOneCell_data();
    void matchAndReplaceOneCell();
    void find_data();
    void find();
    void findsNothing();
    void replaceAll();
    void replaceAllWholeCellsOfASelection();
    void rowNumber_data();
    void rowNumber();
};

void TestTableSearch::cellsOfAScope()
{
    const Table t = sample();
    const std::vector<CellRef> all = searchCells(t, SearchScope::wholeTable());
    // There are three searchable columns per row, because check boxes are left out; the order is
    // row by row, then column by column.
    QCOMPARE(all.size(), size_t(6 * 3));
    QCOMPARE(all[0], (CellRef{1, IP}));
    QCOMPARE(all[1], (CellRef{1, Type}));
    QCOMPARE(all[2], (CellRef{1, Note}));
    QCOMPARE(all[3], (CellRef{2, IP}));

    const std::vector<CellRef> column = searchCells(t, SearchScope::oneColumn(Note));
    QCOMPARE(column.size(), size_t(6));
    QCOMPARE(column.back(), (CellRef{6, Note}));
    QVERIFY(searchCells(t, SearchScope::oneColumn(Flag)).empty());
    QVERIFY(searchCells(t, SearchScope::oneColumn(0)).empty());

    // A selection: sorted row by row, once each, check boxes and cells off the table dropped.
    const std::vector<CellRef> selected =
        searchCells(t, SearchScope::someCells({{4, Note}, {2, IP}, {4, Note}, {2, Flag}, {7, IP}, {0, IP}, {4, 6}}));
    // {7, IP} and {0, IP} lie outside the six rows and {4, 6} lies past the five columns, so only
    // two of the seven entries remain after the duplicate and the check box go.
    QCOMPARE(selected, (std::vector<CellRef>{{2, IP}, {4, Note}}));
}

void TestTableSearch::matchAndReplaceOneCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<SearchQuery>("query");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("replaced"); // by "X"
    QTest::newRow("part") << "10.0.0.5" << query("0.5") << true << "10.0.X";
    QTest::newRow("every occurrence") << "a-a-a" << query("a") << true << "X-X-X";
    QTest::newRow("any case") << "Pump pump" << query("PUMP") << true << "X X";
    // With Qt::CaseSensitive only the exact spelling is replaced, so "Pump" stays.
    QTest::newRow("same case only") << "Pump pump" << query("pump", false, Qt::CaseSensitive) << true << "Pump X";
    QTest::newRow("other case refused") << "Pump" << query("pump", false, Qt::CaseSensitive) << false << "Pump";
    // A whole-cell match ignores case too unless the query asks otherwise.
    QTest::newRow("whole cell") << "Coil" << query("coil", true) << true << "X";
    QTest::newRow("whole cell, only a part") << "10.0.0.50" << query("10.0.0.5", true) << false << "10.0.0.50";
    // An empty query matches nothing and leaves the text unchanged.
    QTest::newRow("empty query") << "anything" << query("") << false << "anything";
    QTest::newRow("empty cell") << "" << query("a") << false << "";
}

void TestTableSearch::matchAndReplaceOneCell()
{
    QFETCH(QString, cell);
    QFETCH(SearchQuery, query);
    QFETCH(bool, matches);
    QFETCH(QString, replaced);
    QCOMPARE(cellMatches(cell, query), matches);
    QCOMPARE(replacedText(cell, query, QStringLiteral("X")), replaced);
}

void TestTableSearch::find_data()
{
    QTest::addColumn<SearchQuery>("query");
    QTest::addColumn<SearchScope>("scope");
    QTest::addColumn<std::optional<CellRef>>("from");
    QTest::addColumn<bool>("next");
    QTest::addColumn<CellRef>("found");
    QTest::addColumn<bool>("wrapped");
    const auto all = SearchScope::wholeTable();
    const auto none = std::optional<CellRef>();
    const auto at = [](int row, int col) { return std::optional<CellRef>(CellRef{row, col}); };
    // "10.0.0.5" is in (1, IP), (4, IP), (4, Note) and (6, IP).
    QTest::newRow("from the start") << query("10.0.0.5") << all << none << true << CellRef{1, IP} << false;
    QTest::newRow("after a hit") << query("10.0.0.5") << all << at(1, IP) << true << CellRef{4, IP} << false;
    QTest::newRow("same row, next column") << query("10.0.0.5") << all << at(4, IP) << true << CellRef{4, Note} << false;
    // Going past the end starts again at the top, and wrapped reports that it did.
    QTest::newRow("wraps at the end") << query("10.0.0.5") << all << at(6, IP) << true << CellRef{1, IP} << true;
    QTest::newRow("previous") << query("10.0.0.5") << all << at(4, Note) << false << CellRef{4, IP} << false;
    QTest::newRow("previous from the end") << query("10.0.0.5") << all << none << false << CellRef{6, IP} << false;
    QTest::newRow("previous wraps") << query("10.0.0.5") << all << at(1, IP) << false << CellRef{6, IP} << true;
    // The starting cell need not match or even be searchable: the search goes on from its place in
    // row-major order, as the check-box start at (4, Flag) below also shows.
    QTest::newRow("from an empty cell") << query("10.0.0.5") << all << at(2, Note) << true << CellRef{4, IP} << false;
    QTest::newRow("from a check box") << query("pump") << all << at(4, Flag) << true << CellRef{4, Note} << false;
    // With a single hit, the search comes all the way round to the starting cell, which counts as
    // wrapped.
    QTest::newRow("only hit is where we are") << query("spare") << all << at(6, Note) << true << CellRef{6, Note} << true;
    // (4, Note) and (6, IP) only contain the address, so from (4, IP) the next whole-cell match is
    // back at (1, IP).
    QTest::newRow("whole cell skips longer texts")
        << query("10.0.0.5", true) << all << at(4, IP) << true << CellRef{1, IP} << true;
    QTest::newRow("one column") << query("10.0.0.5") << SearchScope::oneColumn(Note) << at(1, IP) << true
                                << CellRef{4, Note} << false;
    // The selection is searched in row order, not in the order given, so (6, IP) comes after (1,
    // IP).
    QTest::newRow("selection") << query("10.0.0.5") << SearchScope::someCells({{6, IP}, {1, IP}}) << at(1, IP)
                               << true << CellRef{6, IP} << false;
    // (5, Note) is not in the selection, yet its position still decides that (6, IP) is next.
    QTest::newRow("selection, from outside it")
        << query("10.0.0.5") << SearchScope::someCells({{6, IP}, {1, IP}}) << at(5, Note) << true << CellRef{6, IP}
        << false;
    // Check boxes hold "Y": a "y" is found only in the text cell.
    QTest::newRow("check boxes never match") << query("y", true) << all << none << true << CellRef{5, Note} << false;
}

void TestTableSearch::find()
{
    QFETCH(SearchQuery, query);
    QFETCH(SearchScope, scope);
    QFETCH(std::optional<CellRef>, from);
    QFETCH(bool, next);
    QFETCH(CellRef, found);
    QFETCH(bool, wrapped);
    const auto hit = findCell(sample(), query, scope, from, next ? SearchDirection::Next : SearchDirection::Previous);
    QVERIFY(hit);
    QCOMPARE(hit->cell, found);
    QCOMPARE(hit->wrapped, wrapped);
}

void TestTableSearch::findsNothing()
{
    const Table t = sample();
    QVERIFY(!findCell(t, query("absent"), SearchScope::wholeTable(), std::nullopt, SearchDirection::Next));
    // An empty query finds nothing even when a starting cell is given.
    QVERIFY(!findCell(t, query(""), SearchScope::wholeTable(), CellRef{1, IP}, SearchDirection::Previous));
    QVERIFY(!findCell(t, query("pump"), SearchScope::oneColumn(IP), std::nullopt, SearchDirection::Next));
    QVERIFY(!findCell(t, query("pump"), SearchScope::someCells({}), std::nullopt, SearchDirection::Next));
    QCOMPARE(countMatches(t, query("absent"), SearchScope::wholeTable()), 0);
}

void TestTableSearch::replaceAll()
{
    const Table t = sample();
    // One slave moves: its address changes in every cell, the longer 10.0.0.50 too.
    const SearchQuery q = query("10.0.0.5");
    // These are two whole addresses, one inside the note of row 4, and the prefix of 10.0.0.50.
    QCOMPARE(countMatches(t, q, SearchScope::wholeTable()), 4);
    const std::vector<CellChange> changes = replaceAllChanges(t, q, SearchScope::wholeTable(), QStringLiteral("10.0.1.9"));
    QCOMPARE(changes.size(), size_t(4));
    const QList<QStringList> expected = {
        {"1", "2", "10.0.1.9"}, {"4", "2", "10.0.1.9"}, {"4", "5", "Pump 10.0.1.9"}, {"6", "2", "10.0.1.90"}};
    for (size_t i = 0; i < changes.size(); ++i) {
        QCOMPARE((QStringList{QString::number(changes[i].row), QString::number(changes[i].column), changes[i].text}),
                 expected[qsizetype(i)]);
    }
    // Cells the replacement leaves as they are make no change.
    const std::vector<CellChange> recased =
        replaceAllChanges(t, query("pump"), SearchScope::wholeTable(), QStringLiteral("pump"));
    // The case-insensitive query also hits "pump" in row 1, but replacing it with "pump" leaves it
    // unchanged, so only row 4's "Pump" becomes a change.
    QCOMPARE(recased.size(), size_t(1));
    QCOMPARE(recased[0].text, QStringLiteral("pump 10.0.0.5"));
    QVERIFY(replaceAllChanges(t, query("absent"), SearchScope::wholeTable(), QStringLiteral("x")).empty());
}

void TestTableSearch::replaceAllWholeCellsOfASelection()
{
    const Table t = sample();
    const SearchScope rows1to4 = SearchScope::someCells({{1, Type}, {2, Type}, {3, Type}, {4, Type}});
    const std::vector<CellChange> changes =
        replaceAllChanges(t, query("holding", true), rows1to4, QStringLiteral("Coil"));
    QCOMPARE(changes.size(), size_t(2));
    QCOMPARE(changes[0].row, 2);
    QCOMPARE(changes[1].row, 4);
    QCOMPARE(changes[1].column, int(Type));
    QCOMPARE(changes[1].text, QStringLiteral("Coil"));
}

void TestTableSearch::rowNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("row"); // 0: refused
    QTest::newRow("first") << "1" << 1024 << 1;
    QTest::newRow("last") << "1024" << 1024 << 1024;
    QTest::newRow("blanks") << "  900 " << 1024 << 900;
    // Only 1 to rowCount is accepted once surrounding blanks are trimmed; zero, negatives,
    // trailing letters and empty text are refused.
    QTest::newRow("past the end") << "513" << 512 << 0;
    QTest::newRow("zero") << "0" << 512 << 0;
    QTest::newRow("negative") << "-3" << 512 << 0;
    QTest::newRow("not a number") << "9a" << 512 << 0;
    QTest::newRow("empty") << "" << 512 << 0;
}

void TestTableSearch::rowNumber()
{
    QFETCH(QString, text);
    QFETCH(int, rowCount);
    QFETCH(int, row);
    // A refused number comes back as std::nullopt, which the 0 in the data stands for.
    QCOMPARE(parseRowNumber(text, rowCount), row == 0 ? std::nullopt : std::optional<int>(row));
}

QTEST_GUILESS_MAIN(TestTableSearch)
#include "TestTableSearch.moc"
