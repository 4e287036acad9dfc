#include "shell/MessageTable.h"
#include "tables/AccessTableModel.h"
#include "tables/KnxAccessFile.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Grid columns 0..18 of a KNX grid; two colours are enough to tell them apart.
std::array<GridColumn, 19> Columns()
{
    std::array<GridColumn, 19> columns;
    columns.fill({193, 60, QColor(0xE0FAFE)});
    columns[0] = {191, 40, QColor()};
    return columns;
}

} // namespace

class TestAccessTableModel : public QObject
{
    Q_OBJECT

private:
    MessageTable m_messages;
    std::array<GridColumn, 19> m_columns = Columns();

private slots:
    void passesTheModelTesterThroughEdits()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QVERIFY(model.setData(model.index(0, Knx::Source_Address), QStringLiteral("1.1.1")));
        QVERIFY(model.setData(model.index(0, Knx::Extended), Qt::Checked, Qt::CheckStateRole));
        model.setItems(Knx::Position, {QStringLiteral("0"), QStringLiteral("1")});
        model.setRowNumbers(std::vector<int>(1024, 0));
        table.setCell(5, Knx::Mnemonic, QStringLiteral("behind the model"));
        model.rowsChanged(5, 1024);
        model.headersChanged();
        QCOMPARE(model.index(4, Knx::Mnemonic).data().toString(), QStringLiteral("behind the model"));
    }

    void checkBoxesStoreYAndN()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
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
        table.setCell(3, Knx::Extended, QStringLiteral("y"));
        QCOMPARE(extended.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        QCOMPARE(extended.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(extended.data(Qt::DisplayRole), QVariant());
        QCOMPARE(changed.size(), 2);
    }

    void flagsByColumnKind()
    {
        Table table(Knx::Layout);
        AccessTableModel model(table, m_messages, m_columns);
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
        QCOMPARE(model.index(1023, 0).data().toString(), QStringLiteral("1024"));
        std::vector<int> numbers(1024, 0);
        numbers[1] = 1;
        model.setRowNumbers(numbers);
        QCOMPARE(model.index(0, 0).data(), QVariant());
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("1"));

        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dest/Group"));
        QCOMPARE(model.index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0xE0FAFE));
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
        QCOMPARE(model.items(Knx::Position), positions);
        QCOMPARE(positions->rowCount(), 1);
    }
};

QTEST_MAIN(TestAccessTableModel)
#include "TestAccessTableModel.moc"
