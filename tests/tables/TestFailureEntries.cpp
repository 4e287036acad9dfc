/*
 * Checks failureEntries, which turns the row failures found by knxFailures or modbusFailures into
 * lines for the error panel. It takes three callbacks: one picks the table index of a failure, one
 * names a column, and an optional one gives the number the grid shows for a row. When that last
 * callback is given, each text names the row by its index and by that number; without it, the row
 * is named once. The column name and the message then follow. The tests check which row, column
 * and table each entry points to, and their order.
 */
#include "tables/FailureEntries.h"

#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QtTest>

// The lines of the error panel, made from the checks `check --all` runs.
class TestFailureEntries : public QObject
{
    Q_OBJECT
private slots:
    // Loaded once for the whole class, before any test builds an entry text.
    void initTestCase() { m_messages.Load_Default_Messages(); }
    void knxRowsThreeAndNineHundred();
    void modbusEntriesNameTheirTable();

private:
    MessageTable m_messages;
};

namespace {

// Rows 1..count valid and enabled; row 2 disabled, so from row 3 on the grid's
// number column (which counts enabled rows) shows one less than the row index.
void fillKnx(Table &t, int count)
{
    for (int n = 1; n <= count; ++n) {
        // For n = 900: source "1.3.132", group "1/3/132", position 900, so every row is valid
        // until a test breaks it.
        const QString sub = QStringLiteral("%1.%2").arg(n / 256).arg(n % 256);
        const QStringList cells = {n == 2 ? "N" : "Y", "1." + sub, "1/" + QString(sub).replace(u'.', u'/'), "Write",
                                   "Low", "None", "", "", "", "N", "", "N", "", QString::number(n % 1400), "No", "1",
                                   "0", "object"};
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(n, col, cells[col - 1]);
    }
}

int shownKnxNumber(const Table &t, int row)
{
    // Counts the enabled rows from 1 through row: row 3 gives 2, since row 2 is disabled, and row
    // 900 gives 899.
    int shown = 0;
    for (int r = 1; r <= row; ++r)
        shown += t.cell(r, Knx::Enable) == QLatin1String("Y") ? 1 : 0;
    return shown;
}

QString attributeName(const Table &t, int column)
{
    // The layout's attribute name serves as the column name in the text, for example "Length".
    return QLatin1String(t.column(column).attribute);
}

} // namespace

void TestFailureEntries::knxRowsThreeAndNineHundred()
{
    Table t(Knx::Layout);
    fillKnx(t, 1000);
    t.setCell(3, Knx::Length, QString());
    t.setCell(900, Knx::Position, QStringLiteral("-1"));
    // A third failure in row 900 comes out before Position in the entries, as the order checks
    // below show.
    t.setCell(900, Knx::Source_Address, QStringLiteral("99.1.1"));
    // The KNX check has one table, so every failure maps to table 0.
    const QList<FailureEntry> entries = failureEntries(
        knxFailures(t, FailuresWanted::All), [](const RowFailure &) { return 0; },
        [&](int, int col) { return attributeName(t, col); }, [&](int, int row) { return shownKnxNumber(t, row); },
        m_messages);
    QCOMPARE(entries.size(), 3);
    QCOMPARE((QList<int>{entries[0].row, entries[1].row, entries[2].row}), (QList<int>{3, 900, 900}));
    QCOMPARE((QList<int>{entries[0].column, entries[1].column, entries[2].column}),
             (QList<int>{Knx::Length, Knx::Source_Address, Knx::Position}));
    QCOMPARE(entries[0].table, 0);
    QCOMPARE(entries[0].text,
             QStringLiteral("Row 3 (number 2 in the grid), Length: !! [KNX in Write] Length must be between 1 and 14"));
    QCOMPARE(entries[2].text, QStringLiteral("Row 900 (number 899 in the grid), Position: !! [KNX in Write] Position "
                                             "must be between 0 and 1438"));

    // Where the number column shows the row index, the row is named once.
    const QList<FailureEntry> plain = failureEntries(
        knxFailures(t, FailuresWanted::All), [](const RowFailure &) { return 0; },
        [&](int, int col) { return attributeName(t, col); }, {}, m_messages);
    QCOMPARE(plain[0].text, QStringLiteral("Row 3, Length: !! [KNX in Write] Length must be between 1 and 14"));
}

void TestFailureEntries::modbusEntriesNameTheirTable()
{
    Table read(Modbus::ReadLayout);
    Table write(Modbus::WriteLayout);
    const auto fill = [](Table &t, int row, const QStringList &cells) {
        for (int col = 1; col <= cells.size(); ++col)
            t.setCell(row, col, cells[col - 1]);
    };
    // Port 70000 is above 65535, so the read row fails on Port.
    fill(read, 1, {"Y", "127.0.0.1", "70000", "1", "Holding Register", "0", "1", "100", "0", "0", "", "N", "m"});
    fill(write, 1, {"Y", "127.0.0.1", "502", "1", "Holding Register", "0", "1", "N", "100", "N", "N", "0", "0", "",
                    "N", "m"});
    // Slave ID "0" fails write row 2.
    fill(write, 2, {"Y", "127.0.0.1", "502", "0", "Holding Register", "0", "1", "N", "100", "N", "N", "0", "0", "",
                    "N", "m"});
    const QList<RowFailure> failures = modbusFailures(read, write, FailuresWanted::All);
    // Write failures map to table 1 and read failures to table 0, and the column name is looked up
    // in the matching layout.
    const QList<FailureEntry> entries = failureEntries(
        failures, [](const RowFailure &f) { return Modbus::isWriteFailure(f) ? 1 : 0; },
        [&](int table, int col) { return attributeName(table == 0 ? read : write, col); }, {}, m_messages);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].table, 0);
    QCOMPARE(entries[0].row, 1);
    QCOMPARE(entries[0].column, int(Modbus::Read::Port));
    QCOMPARE(entries[0].text, QStringLiteral("Row 1, Port: !! [Modbus Read] Port must be between 0 and 65535"));
    QCOMPARE(entries[1].table, 1);
    QCOMPARE(entries[1].row, 2);
    QCOMPARE(entries[1].column, int(Modbus::Write::Slave_ID));
}

QTEST_GUILESS_MAIN(TestFailureEntries)
#include "TestFailureEntries.moc"
