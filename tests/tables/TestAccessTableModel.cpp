/*
 * Exercises AccessTableModel, the Qt item model that puts a core Table into a grid, with the KNX
 * layout as its subject. Model rows count from 0 and table rows from 1, so index(2, c) reads
 * table.cell(3, c). Column 0 is a number column, while columns 1 onward use the same index in the
 * model and in the table. Edits go through setData, setCells, insertEmptyRows, deleteRows and
 * pasteRows. Once setUndoStack is given, each of these is pushed as one undo step and sends one
 * dataChanged. Check-box columns store "Y" and "N" and report changes through checkBoxChanged.
 */
#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/AccessTableModel.h"
#include "tables/KnxAccessFile.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// Grid columns 0..18 of a KNX grid; two colours are enough to tell them apart.
std::array<GridColumn, 19> Columns()
{
    // Column 0 gets an invalid colour, yet numberColumnHeadersAndColours still expects a fixed
    // background there.
    std::array<GridColumn, 19> columns;
    columns.fill({Msg::KnxHeaderDestination, 60, QColor(0xE0FAFE)});
    columns[0] = {Msg::KnxHeaderNumber, 40, QColor()};
    return columns;
}

// Every cell of the table, row after row.
QStringList allCells(const Table &table)
{
    QStringList cells;
    // Table rows are 1-based, hence 1..rowCount inclusive.
    for (int row = 1; row <= table.rowCount(); ++row)
        for (const QString &cell : table.row(row))
            cells << cell;
    return cells;
}

// Rows 1..n hold "1.1.<row>" as source address and "m<row>" as mnemonic.
void fill(Table &table, int n)
{
    // For example, row 3 gets source address "1.1.3" and mnemonic "m3".
    for (int row = 1; row <= n; ++row) {
        table.setCell(row, Knx::Source_Address, QStringLiteral("1.1.%1").arg(row));
        table.setCell(row, Knx::Mnemonic, QStringLiteral("m%1").arg(row));
    }
}

using Operation = std::function<void(AccessTableModel &)>;

} // namespace

// Registers the std::function type so it can be a QTest data column.
Q_DECLARE_METATYPE(Operation)

class TestAccessTableModel : public QObject
{
    Q_OBJECT

private:
    // One MessageTable serves every test; once eachChangeIsOneUndoStep loads the default messages,
    // they stay loaded for the tests that run after it.
    MessageTable m_messages;
    std::array<GridColumn, 19> m_columns = Columns();

private slots:
    void passesTheModelTesterThroughEdits()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
        // The tester checks the model's invariants on every signal the model sends and fails the
        // test through QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QVERIFY(model.setData(model.index(0, Knx::Source_Address), QStringLiteral("1.1.1")));
        QVERIFY(model.setData(model.index(0, Knx::Extended), Qt::Checked, Qt::CheckStateRole));
        model.setItems(Knx::Position, {QStringLiteral("0"), QStringLiteral("1")});
        // A number of 0 shows an empty cell, so this blanks the whole number column (see
        // numberColumnHeadersAndColours).
        model.setRowNumbers(std::vector<int>(1024, 0));
        // Row arguments are 1-based table rows and may come in any order.
        model.insertEmptyRows({2, 7});
        model.deleteRows({1, 5, 1024});
        // Each pasted row holds 18 texts, one per table column; the grid has 19 because of the
        // number column. The paste starts at row 1023, near the end, and the call returns 1.
        QCOMPARE(model.pasteRows(1023, {QStringList(18, "a"), QStringList(18, "b"), QStringList(18, "c")}), 1);
        const std::vector<CellChange> changes = {{3, Knx::APCI, "Read"}, {900, Knx::Extended, "Y"}};
        model.setCells(changes, QStringLiteral("two cells"));
        QUndoStack undo;
        // The stack is attached only now, so just the insert below becomes an undo step; undo and
        // redo then run under the tester.
        model.setUndoStack(&undo);
        model.insertEmptyRows({1});
        undo.undo();
        undo.redo();
        // A write straight to the table bypasses the model, so rowsChanged must tell the model
        // which rows to refresh before it shows the new text.
        table.setCell(5, Knx::Mnemonic, QStringLiteral("behind the model"));
        model.rowsChanged(5, 1024);
        model.headersChanged();
        // Model row 4 is table row 5, the row written directly.
        QCOMPARE(model.index(4, Knx::Mnemonic).data().toString(), QStringLiteral("behind the model"));
    }

    void checkBoxesStoreYAndN()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
        // Arguments are the table row and column: model row 2 is reported as row 3.
        QSignalSpy changed(&model, &AccessTableModel::checkBoxChanged);
        const QModelIndex extended = model.index(2, Knx::Extended);

        QCOMPARE(extended.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked); // empty cell
        QVERIFY(model.setData(extended, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(table.cell(3, Knx::Extended), QStringLiteral("Y"));
        QVERIFY(model.setData(extended, Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(table.cell(3, Knx::Extended), QStringLiteral("N"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.first(), QVariantList({3, int(Knx::Extended)}));

        // A check-box cell takes no text, and a text written behind the model
        // other than "Y" shows unchecked.
        QVERIFY(!model.setData(extended, QStringLiteral("Y")));
        // Only an exact "Y" reads as checked, so a lower-case "y" written directly shows
        // unchecked.
        table.setCell(3, Knx::Extended, QStringLiteral("y"));
        QCOMPARE(extended.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        QCOMPARE(extended.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(extended.data(Qt::DisplayRole), QVariant());
        // The refused setData and the direct table write sent no check-box signal, so the count
        // stays at 2.
        QCOMPARE(changed.size(), 2);
    }

    // Each row gives an operation, the 1-based first table row that dataChanged must report, the
    // source addresses of rows 1..6 afterwards and the undo text. Before the operation rows 1..4
    // hold "1.1.1".."1.1.4".
    void eachChangeIsOneUndoStep_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("after"); // source addresses of rows 1..6 after the change
        QTest::addColumn<QString>("text");
        QTest::newRow("typed cell") << Operation([](AccessTableModel &m) {
            m.setData(m.index(1, Knx::Source_Address), QStringLiteral("9.9.9"));
        }) << 2 << QStringList({"1.1.1", "9.9.9", "1.1.3", "1.1.4", "", ""}) << "Edit Cell";
        // Inserting {4, 2} leaves blank rows at 2 and 4 of the result, so the input order does not
        // matter; the first changed row is 2.
        QTest::newRow("insert rows 2 and 4") << Operation([](AccessTableModel &m) { m.insertEmptyRows({4, 2}); })
                                             << 2 << QStringList({"1.1.1", "", "1.1.2", "1.1.3", "", "1.1.4"})
                                             << "Insert Row";
        // Rows 1 and 3 go and the rest move up, leaving "1.1.2" and "1.1.4"; the first changed row
        // is 1.
        QTest::newRow("delete rows 1 and 3") << Operation([](AccessTableModel &m) { m.deleteRows({3, 1}); }) << 1
                                             << QStringList({"1.1.2", "1.1.4", "", "", "", ""}) << "Delete Row";
        // rowCells returns the texts of table columns 1 onward from index 0, hence Source_Address
        // - 1; rows 4 and 5 get a copy of row 2 and an edited copy of row 1.
        QTest::newRow("paste two rows") << Operation([](AccessTableModel &m) {
            QStringList row = m.rowCells(1);
            row[Knx::Source_Address - 1] = QStringLiteral("5.5.5");
            m.pasteRows(4, {m.rowCells(2), row});
        }) << 4 << QStringList({"1.1.1", "1.1.2", "1.1.3", "1.1.2", "5.5.5", ""}) << "Paste Row";
        // Row 6 is set twice and the later value "6.6.7" wins; the smallest row touched, 1, is the
        // one dataChanged reports.
        QTest::newRow("bulk") << Operation([](AccessTableModel &m) {
            const std::vector<CellChange> changes = {{6, Knx::Source_Address, "6.6.6"},
                                                     {1, Knx::Source_Address, "0.0.1"},
                                                     {6, Knx::Source_Address, "6.6.7"}};
            m.setCells(changes, QStringLiteral("Replace"));
        }) << 1 << QStringList({"0.0.1", "1.1.2", "1.1.3", "1.1.4", "", "6.6.7"}) << "Replace";
    }

    void eachChangeIsOneUndoStep()
    {
        QFETCH(Operation, operation);
        QFETCH(int, row);
        QFETCH(QStringList, after);
        QFETCH(QString, text);
        // The default messages are loaded before the model is built, ahead of the undo texts
        // checked below.
        m_messages.Load_Default_Messages();
        Table table(Knx::Layout);
        fill(table, 4);
        AccessTableModel model(table, m_messages, m_columns);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QUndoStack undo;
        model.setUndoStack(&undo);
        // The spy starts after setup, so it counts only the operation and the undo and redo steps.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QStringList before = allCells(table);

        operation(model);
        // However many cells or rows the operation touches, it must be a single undo command.
        QCOMPARE(undo.count(), 1);
        QCOMPARE(undo.undoText(), text);
        QStringList sources;
        for (int r = 1; r <= 6; ++r)
            sources << table.cell(r, Knx::Source_Address);
        QCOMPARE(sources, after);
        QCOMPARE(changed.size(), 1);
        // dataChanged carries model indices, which are 0-based.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), row - 1);
        const QStringList done = allCells(table);

        undo.undo();
        QCOMPARE(allCells(table), before);
        undo.redo();
        QCOMPARE(allCells(table), done);
        undo.undo();
        QCOMPARE(allCells(table), before);
        // Operation, undo, redo and undo each sent exactly one dataChanged.
        QCOMPARE(changed.size(), 4);
    }

    // A fresh table already has Enable "Y" and empty mnemonic and APCI cells, so each change below
    // rewrites a cell to the value it already has.
    void changesThatChangeNothingAreNoStep()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
        QUndoStack undo;
        model.setUndoStack(&undo);
        QVERIFY(model.setData(model.index(0, Knx::Enable), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(0, Knx::Mnemonic), QString()));
        const std::vector<CellChange> same = {{7, Knx::Enable, "Y"}, {8, Knx::APCI, ""}};
        model.setCells(same, QStringLiteral("nothing"));
        // setData still returns true for such writes, but nothing is pushed.
        QCOMPARE(undo.count(), 0);
    }

    void checkBoxSignalsFollowCellStepsOnly()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
        QUndoStack undo;
        model.setUndoStack(&undo);
        QSignalSpy checks(&model, &AccessTableModel::checkBoxChanged);
        // Unchecking model row 2 sends one signal, and undoing it sends a second for the same
        // cell, table row 3.
        QVERIFY(model.setData(model.index(2, Knx::Enable), Qt::Unchecked, Qt::CheckStateRole));
        undo.undo();
        QCOMPARE(checks.size(), 2);
        QCOMPARE(checks.last(), QVariantList({3, int(Knx::Enable)}));
        // Inserting a row moves Enable cells, as a row operation: no signal.
        model.insertEmptyRows({1});
        // The count is 1, not 2, because pushing onto the stack drops the undone check-box step.
        QCOMPARE(undo.count(), 1);
        QCOMPARE(checks.size(), 2);
        // A bulk change tells each check-box column once, with its first row.
        const std::vector<CellChange> changes = {{9, Knx::Enable, "N"}, {4, Knx::Enable, "N"}, {5, Knx::On_Change, "Y"}};
        model.setCells(changes, QStringLiteral("bulk"));
        // Enable rows 9 and 4 give one signal with the first row, 4; On_Change row 5 gives one
        // more.
        QCOMPARE(checks.size(), 4);
        QCOMPARE(checks.at(2), QVariantList({4, int(Knx::Enable)}));
        QCOMPARE(checks.at(3), QVariantList({5, int(Knx::On_Change)}));
    }

    void flagsByColumnKind()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
        // The number column is read-only, and setData on it is refused.
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("7")));
        QVERIFY(model.flags(model.index(0, Knx::Enable)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(model.flags(model.index(0, Knx::Enable)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, Knx::Position)) & Qt::ItemIsEditable);
        QVERIFY(model.flags(model.index(0, Knx::Mnemonic)) & Qt::ItemIsEditable);
    }

    void numberColumnHeadersAndColours()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
        // Without row numbers, the number column shows the row index plus 1, so the last model row
        // 1023 shows "1024".
        QCOMPARE(model.index(1023, 0).data().toString(), QStringLiteral("1024"));
        std::vector<int> numbers(1024, 0);
        numbers[1] = 1;
        model.setRowNumbers(numbers);
        // A number of 0 shows no text at all, not "0".
        QCOMPARE(model.index(0, 0).data(), QVariant());
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("1"));

        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dest/Group"));
        QCOMPARE(model.index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0xE0FAFE));
        // Column 3 takes its colour from m_columns, while the number column has a colour of its
        // own.
        QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(248, 247, 237));
    }

    void dropDownColumnsShareOneItemList()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
        QCOMPARE(model.items(Knx::Priority)->stringList(), QStringList({"System", "Urgent", "Normal", "Low"}));
        QCOMPARE(model.items(Knx::Source_Address), nullptr);
        QStringListModel *positions = model.items(Knx::Position);
        model.setItems(Knx::Position, {QStringLiteral("0")});
        // setItems refills the same QStringListModel instead of replacing it, so anything holding
        // the pointer sees the new list.
        QCOMPARE(model.items(Knx::Position), positions);
        QCOMPARE(positions->rowCount(), 1);
    }
};

QTEST_MAIN(TestAccessTableModel)
#include "TestAccessTableModel.moc"
