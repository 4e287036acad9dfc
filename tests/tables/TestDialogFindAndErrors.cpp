/*
 * Drives the KNX and Modbus TCP master access dialogs with keys and clicks, as a user would. Test
 * data is written to XML files in a temporary directory, and FormShow loads them from there.
 * FakePrompter records the message boxes instead of showing them. Pressing OK validates the
 * tables: the first failure is reported and its cell gets the keyboard, and the ErrorPanel lists
 * every failure. Clicking a panel line brings back that cell, and on the Modbus dialog its page
 * too. Edits, including Replace All from the find bar, go through the dialog's undo stack, and the
 * panel follows undo and redo.
 */
#include "FakePrompter.h"

#include "shell/Application.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/ErrorPanel.h"
#include "tables/FindBar.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "GuiHelpers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// Rows 1..count of a KNX table, valid; row 2 disabled, so from row 3 on the
// number column (which counts enabled rows) shows one less than the row index.
void fillKnx(Table &t, int count)
{
    // For n = 900: sub is "3.132", the source "1.3.132", the group "1/3/132" and the position 900
    // % 1400 = 900, so every row differs and stays valid.
    for (int n = 1; n <= count; ++n) {
        const QString sub = QStringLiteral("%1.%2").arg(n / 256).arg(n % 256);
        const QStringList cells = {n == 2 ? "N" : "Y", "1." + sub, "1/" + QString(sub).replace(u'.', u'/'), "Write",
                                   "Low", "None", "", "", "", "N", "", "N", "", QString::number(n % 1400), "No", "1",
                                   "0", "object"};
        // The cell list must be as long as the layout's column count, since it is indexed by
        // column - 1.
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(n, col, cells[col - 1]);
    }
}

void fillModbus(Table &t, int row, bool write, const QString &slaveId)
{
    const QStringList cells = write ? QStringList{"Y", "127.0.1.1", "502", slaveId, "Holding Register", "0", "1",
                                                  "N", "100", "N", "N", "0", QString::number(row), "", "N", "w"}
                                    : QStringList{"Y", "127.0.0.1", "502", slaveId, "Holding Register", "0", "1",
                                                  "100", "0", QString::number(2 * row), "", "N", "r"};
    for (int col = 1; col <= t.columnCount(); ++col)
        t.setCell(row, col, cells[col - 1]);
}

CellRef currentOf(const AccessGrid *grid)
{
    // Converts the 0-based model row back to the 1-based table row; the column index is the same
    // in both.
    return {grid->currentIndex().row() + 1, grid->currentIndex().column()};
}

bool inView(const AccessGrid *grid)
{
    // True when the middle of the current cell lies inside the viewport, meaning the grid has
    // scrolled to it.
    return grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()).center());
}

void clickEntry(ErrorPanel *panel, int i)
{
    auto *list = Gui::child<QListWidget>(panel, QStringLiteral("errorList"));
    Gui::clickIndex(list, list->model()->index(i, 0));
}

} // namespace

// Both table dialogs with their find bar and error panel, as the user drives them.
class TestDialogFindAndErrors : public QObject
{
    Q_OBJECT

private:
    // Plain members that persist across test functions, so init reassigns the application and
    // prompter to fresh values.
    QTemporaryDir m_dir;
    Application m_app;
    FakePrompter m_prompter;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_app = Application();
        // The data files sit in the temporary directory; each test writes its own before the
        // dialog loads them.
        m_app.State.File_KNX_Access = m_dir.filePath(QStringLiteral("KNX_SetAccess.xml"));
        m_app.State.File_ModbusTCPM_Access = m_dir.filePath(QStringLiteral("ModbusTCPM_SetAccess.xml"));
        m_prompter = FakePrompter();
    }

    void knxErrorsInRowsThreeAndNineHundred()
    {
        Table t(Knx::Layout);
        fillKnx(t, 1000);
        t.setCell(3, Knx::Length, QString());
        t.setCell(900, Knx::Position, QStringLiteral("-1"));
        Save_KNX_Access(t, m_app.State.File_KNX_Access);
        TFKNXAccess dialog(m_app, m_prompter);
        // The panel stays hidden after loading; it only appears through validation.
        dialog.FormShow();
        dialog.resize(1300, 600);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ErrorPanel *panel = dialog.errorPanel();
        QVERIFY(!panel->isVisible());

        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("Btn_OK"));
        ok->setFocus();
        // Space on the focused OK button presses it, as the keyboard would.
        QTest::keyClick(ok, Qt::Key_Space);
        // The save stops at the first failure, as the box says, and its cell is selected
        // with the keyboard on it: what the user types next is the correction.
        QCOMPARE(m_prompter.errors,
                 QStringList{QStringLiteral("Error row 3!! [KNX in Write] Length must be between 1 and 14")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(currentOf(dialog.grid()), (CellRef{3, Knx::Length}));
        QCOMPARE(QApplication::focusWidget(), dialog.grid());
        // Typing straight into the focused grid starts an edit on the selected cell, and Tab
        // commits it.
        QTest::keyClick(QApplication::focusWidget(), '2');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog.grid()->accessModel()->table().cell(3, Knx::Length), QStringLiteral("2"));
        // The undo puts the empty Length back, so both failures stand again.
        dialog.undoStack()->undo();
        // The panel lists both, by row index and by the number the grid shows.
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->entries().size(), 2);
        QCOMPARE(panel->entries()[0].text,
                 QStringLiteral("Row 3 (number 2 in the grid), Length: !! [KNX in Write] Length must be between 1 and 14"));
        QCOMPARE(panel->entries()[1].text, QStringLiteral("Row 900 (number 899 in the grid), Position: !! [KNX in Write] "
                                                          "Position must be between 0 and 1438"));
        clickEntry(panel, 1);
        QCOMPARE(currentOf(dialog.grid()), (CellRef{900, Knx::Position}));
        QCOMPARE(QApplication::focusWidget(), dialog.grid());
        QVERIFY(inView(dialog.grid()));
        QCOMPARE(dialog.grid()->selectionModel()->selectedIndexes().size(), 1);

        // Mending the rows empties the panel as it goes; valid, it hides.
        dialog.applyCellChanges({{900, Knx::Position, QStringLiteral("900")}}, QStringLiteral("mend"));
        // The panel refreshes after the change rather than within the call, hence the polling
        // compare.
        QTRY_COMPARE(panel->entries().size(), 1);
        dialog.applyCellChanges({{3, Knx::Length, QStringLiteral("1")}}, QStringLiteral("mend"));
        QTRY_VERIFY(!panel->isVisible());
        // Undone, the failure is back at the next OK; redone, the panel goes again.
        dialog.undoStack()->undo();
        dialog.findChild<QPushButton *>(QStringLiteral("Btn_OK"))->click();
        QCOMPARE(m_prompter.errors.size(), 2);
        QCOMPARE(panel->entries().size(), 1);
        QCOMPARE(panel->entries()[0].row, 3);
        dialog.undoStack()->redo();
        QTRY_VERIFY(!panel->isVisible());
        dialog.findChild<QPushButton *>(QStringLiteral("Btn_OK"))->click();
        // With both rows valid, OK now accepts the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // The next showing starts without it.
        dialog.FormShow();
        QVERIFY(!panel->isVisible());
    }

    void modbusEntryBringsItsPage()
    {
        Table read(Modbus::ReadLayout);
        Table write(Modbus::WriteLayout);
        fillModbus(read, 1, false, QStringLiteral("1"));
        for (int row = 1; row <= 3; ++row)
            fillModbus(write, row, true, row == 3 ? QStringLiteral("0") : QStringLiteral("1"));
        Save_Modbus_Access(read, write, m_app.State.File_ModbusTCPM_Access);
        TFModbus_TCP_Master_Set_Access dialog(m_app, m_prompter);
        dialog.FormShow();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        dialog.findChild<QPushButton *>(QStringLiteral("Btn_OK"))->click();
        QCOMPARE(m_prompter.errors.size(), 1);
        // The failure selects its cell on the write grid but leaves the read page in front.
        QCOMPARE(dialog.currentPage(), TFModbus_TCP_Master_Set_Access::Page::Read);
        QCOMPARE(currentOf(dialog.grid(TFModbus_TCP_Master_Set_Access::Page::Write)),
                 (CellRef{3, Modbus::Write::Slave_ID}));
        ErrorPanel *panel = dialog.errorPanel();
        QCOMPARE(panel->entries().size(), 1);
        QVERIFY(panel->entries()[0].text.startsWith(QStringLiteral("Row 3, ")));
        // The current cell is cleared first, so the checks below prove that the click restores it.
        dialog.grid(TFModbus_TCP_Master_Set_Access::Page::Write)->setCurrentIndex({});
        clickEntry(panel, 0);
        QCOMPARE(dialog.currentPage(), TFModbus_TCP_Master_Set_Access::Page::Write);
        // Focus moves with the page change, so it is polled.
        QTRY_COMPARE(QApplication::focusWidget(), dialog.grid(TFModbus_TCP_Master_Set_Access::Page::Write));
        QCOMPARE(currentOf(dialog.grid(TFModbus_TCP_Master_Set_Access::Page::Write)),
                 (CellRef{3, Modbus::Write::Slave_ID}));
    }

    void replaceAllIsOneStepOfTheDialog()
    {
        Table read(Modbus::ReadLayout);
        Table write(Modbus::WriteLayout);
        for (int row = 1; row <= 300; ++row)
            fillModbus(write, row, true, QStringLiteral("1"));
        fillModbus(read, 1, false, QStringLiteral("1"));
        Save_Modbus_Access(read, write, m_app.State.File_ModbusTCPM_Access);
        TFModbus_TCP_Master_Set_Access dialog(m_app, m_prompter);
        dialog.FormShow();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Tab index 1 is the write page.
        auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        pages->setCurrentIndex(1);
        AccessGrid *writeGrid = dialog.grid(TFModbus_TCP_Master_Set_Access::Page::Write);
        writeGrid->setFocus();

        // One slave moves: its address changes in every row of the page in front.
        QTest::keyClick(writeGrid, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(dialog.findBar()->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("127.0.1.1"));
        dialog.findBar()->findChild<QLineEdit *>(QStringLiteral("replaceText"))->setText(QStringLiteral("127.0.2.9"));
        dialog.findBar()->findChild<QPushButton *>(QStringLiteral("replaceAll"))->click();
        const Table &changed = dialog.table(TFModbus_TCP_Master_Set_Access::Page::Write);
        QCOMPARE(changed.cell(1, Modbus::Write::IP_Address), QStringLiteral("127.0.2.9"));
        QCOMPARE(changed.cell(300, Modbus::Write::IP_Address), QStringLiteral("127.0.2.9"));
        // Replace All only searches the page in front, so the read page keeps 127.0.0.1.
        QCOMPARE(dialog.table(TFModbus_TCP_Master_Set_Access::Page::Read).cell(1, Modbus::Read::IP_Address),
                 QStringLiteral("127.0.0.1"));
        // All 300 replacements form a single undo step.
        QCOMPARE(dialog.undoStack()->count(), 1);
        QCOMPARE(dialog.undoStack()->undoText(), QStringLiteral("Replace All"));
        dialog.undoStack()->undo();
        QCOMPARE(changed.cell(300, Modbus::Write::IP_Address), QStringLiteral("127.0.1.1"));

        // Go to a row of the write page by its index, and Escape leaves the dialog open.
        QTest::keyClick(writeGrid, Qt::Key_G, Qt::ControlModifier);
        // Only 300 rows are filled, yet row 512 can be reached because the go-to searches by row
        // index over the whole grid.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("512"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(currentOf(writeGrid).row, 512);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.findBar()->isVisible());
        QVERIFY(dialog.isVisible());
        // Escape closes only the find bar, without asking a question or closing the dialog.
        QVERIFY(m_prompter.questions.isEmpty());
    }
};

QTEST_MAIN(TestDialogFindAndErrors)
#include "TestDialogFindAndErrors.moc"
