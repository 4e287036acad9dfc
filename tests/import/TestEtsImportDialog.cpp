/*
 * Drives EtsImportDialog without user input, checking its address table, counts label, group tree
 * and Import button. Each test builds the dialog from a MessageTable, the XML export, a KNX table,
 * a used-memory vector and a source address. It then finds widgets by object name and changes them
 * as a user would, and the label and preview cells must follow each change at once.
 * QAbstractItemModelTester watches the preview model while the first test runs.
 */
#include "import/EtsImportDialog.h"
#include "import/EtsPreviewModel.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"
#include "GuiHelpers.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

namespace {

EtsExport xmlExport(const MessageTable &messages)
{
    // Reads the file afresh on each call; it yields five addresses and one skipped line, 12.
    return readEtsExportFile(QStringLiteral(TEST_DATA_DIR "/ets/namespace-bom.xml"), messages);
}

template <typename T> T *child(QWidget &parent, const char *name)
{
    return Gui::child<T>(&parent, QLatin1String(name));
}

// Reads the DisplayRole text, the role data() uses when none is given.
QString cellText(QAbstractItemModel *model, int row, int column)
{
    return model->index(row, column).data().toString();
}

} // namespace

class TestEtsImportDialog : public QObject
{
    Q_OBJECT
private slots:
    void showsEveryAddressWithItsRow();
    void groupTreeChoosesAddresses();
    void choicesPlanAgain();
    void tooManyRowsDisableImport();
};

void TestEtsImportDialog::showsEveryAddressWithItsRow()
{
    const MessageTable messages;
    Table knx(Knx::Layout);
    // Row 1 already holds 1/1/1, so the first export address updates that row instead of adding
    // one.
    knx.setCell(1, Knx::Source_Address, "1.1.1");
    knx.setCell(1, Knx::Destination_Address, "1/1/1"); // re-imported: updated in place
    knx.setCell(1, Knx::Mnemonic, "old");
    // The used-memory vector is all false, so no byte counts as taken before positions are chosen.
    EtsImportDialog dialog(messages, xmlExport(messages), knx, std::vector<bool>(1439, false), "1.1.9");
    // Any consistency fault in the preview model from here on fails the test through QtTest.
    QAbstractItemModelTester tester(dialog.preview(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModel *lines = child<QTableView>(dialog, "EtsAddresses")->model();
    QCOMPARE(lines->rowCount(), 5);
    QCOMPARE(child<QLabel>(dialog, "EtsCounts")->text(), "4 new rows, 1 updated, 3 warnings");
    QCOMPARE(cellText(lines, 0, EtsPreviewModel::Row), "1 updated");
    QCOMPARE(cellText(lines, 1, EtsPreviewModel::Row), "2 new");
    // Only the sized new rows get positions: 1/1/2 takes byte 0 and 4660 follows at byte 1.
    QCOMPARE(cellText(lines, 1, EtsPreviewModel::Position), "0");
    QCOMPARE(cellText(lines, 4, EtsPreviewModel::Position), "1");
    QCOMPARE(cellText(lines, 2, EtsPreviewModel::Warnings),
             "line 7: datapoint type \"DPST-28-1\" has no known size: Length and Position are left empty");
    QCOMPARE(child<QPlainTextEdit>(dialog, "EtsReadWarnings")->toPlainText(),
             "line 12: \"32/0/0\" is not a group address; the line is skipped");

    // The filter matches the name Libre regardless of case, and it narrows the same model the test
    // holds.
    child<QLineEdit>(dialog, "EtsFilter")->setText("libre");
    QCOMPARE(lines->rowCount(), 1);
    QCOMPARE(cellText(lines, 0, EtsPreviewModel::Address), "4660");
}

void TestEtsImportDialog::groupTreeChoosesAddresses()
{
    const MessageTable messages;
    const Table knx(Knx::Layout);
    EtsImportDialog dialog(messages, xmlExport(messages), knx, std::vector<bool>(1439, false), "1.1.9");
    auto *groups = qobject_cast<QStandardItemModel *>(child<QTreeView>(dialog, "EtsGroups")->model());
    QStandardItem *top = groups->item(0);
    // The first tree level is the first group name and its child is the next one.
    QCOMPARE(top->text(), "\u00c9clairage");
    QStandardItem *salon = top->child(0);
    QCOMPARE(salon->text(), "Salon");

    // Unchecking Salon removes its four addresses and leaves only the free 4660, and the parent
    // follows to Unchecked. The one warning left is the read warning.
    salon->setCheckState(Qt::Unchecked);
    QCOMPARE(top->checkState(), Qt::Unchecked);
    QCOMPARE(child<QLabel>(dialog, "EtsCounts")->text(), "1 new row, 0 updated, 1 warning");
    QCOMPARE(dialog.plan().rows.size(), size_t(1));

    // One address back: its groups are partly chosen.
    EtsPreviewModel *preview = dialog.preview();
    // Checking one address from the table side goes back up the tree. Salon and its parent become
    // partly checked, and only that address shows a planned row.
    QVERIFY(preview->setData(preview->index(1, EtsPreviewModel::Address), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(salon->checkState(), Qt::PartiallyChecked);
    QCOMPARE(top->checkState(), Qt::PartiallyChecked);
    QCOMPARE(preview->index(1, EtsPreviewModel::Row).data().toString(), "1 new");
    QCOMPARE(preview->index(0, EtsPreviewModel::Row).data().toString(), "");
}

void TestEtsImportDialog::choicesPlanAgain()
{
    const MessageTable messages;
    const Table knx(Knx::Layout);
    EtsImportDialog dialog(messages, xmlExport(messages), knx, std::vector<bool>(1439, false), "1.1.9");
    // Index 1 of EtsApci yields Read and index 1 of EtsPositions leaves Position empty. Group
    // names prefix the Mnemonic, joined by " - ".
    child<QComboBox>(dialog, "EtsApci")->setCurrentIndex(1);
    child<QComboBox>(dialog, "EtsPositions")->setCurrentIndex(1);
    child<QCheckBox>(dialog, "EtsGroupNames")->setChecked(true);
    // Applies the plan to a copy to see the cells the import would write.
    Table planned = knx;
    applyCellChanges(planned, dialog.plan().changes);
    QCOMPARE(planned.cell(1, Knx::APCI), "Read");
    // The source address is the dialog's last constructor argument.
    QCOMPARE(planned.cell(1, Knx::Source_Address), "1.1.9");
    QCOMPARE(planned.cell(1, Knx::Position), "");
    QCOMPARE(planned.cell(1, Knx::Mnemonic), "\u00c9clairage - Salon - Plafonnier");
    QCOMPARE(dialog.preview()->index(0, EtsPreviewModel::Name).data().toString(), "\u00c9clairage - Salon - Plafonnier");

    child<QPushButton>(dialog, "EtsImport")->click();
#include <QPlainTextEdit>
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestEtsImportDialog::tooManyRowsDisableImport()
{
    const MessageTable messages;
    Table knx(Knx::Layout);
    // 1022 used rows leave room for 2, as the label states. Destinations 10001 to 11022 match no
    // export value, so all five addresses need new rows.
    for (int row = 1; row <= 1022; ++row) {
        knx.setCell(row, Knx::Source_Address, "1.1.1");
        knx.setCell(row, Knx::Destination_Address, QString::number(10000 + row));
    }
    EtsImportDialog dialog(messages, xmlExport(messages), knx, std::vector<bool>(1439, false), "1.1.9");
    QVERIFY(!child<QPushButton>(dialog, "EtsImport")->isEnabled());
#include <QPlainTextEdit>
    QCOMPARE(child<QLabel>(dialog, "EtsCounts")->text(),
             "The KNX table has room for 2 new rows and the import needs 5: nothing is imported");
    auto *groups = qobject_cast<QStandardItemModel *>(child<QTreeView>(dialog, "EtsGroups")->model());
    // Unchecking the top group leaves one new row, which fits, so Import is enabled again.
    groups->item(0)->setCheckState(Qt::Unchecked);
    QVERIFY(child<QPushButton>(dialog, "EtsImport")->isEnabled());
#include <QPlainTextEdit>
    QCOMPARE(child<QLabel>(dialog, "EtsCounts")->text(), "1 new row, 0 updated, 1 warning");
}

QTEST_MAIN(TestEtsImportDialog)
#include "TestEtsImportDialog.moc"
