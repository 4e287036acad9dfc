/*
 * Drives the KNX access dialog TFKNXAccess by keys and mouse. An Application's KNX access file
 * points into a temporary directory holding two written rows, and a FakePrompter records errors
 * and questions instead of showing them. Helpers turn the table's 1-based rows into model indexes,
 * find the drop-down editor under the viewport and send keys to whichever widget has focus. So
 * each test follows a user's keystrokes through grid and editor. Checks read back the dialog's
 * table cells, the prompter's lists and the dialog's undo stack. init builds new application
 * state, prompter and dialog for every test, and cleanup destroys the dialog.
 */
#include "FakePrompter.h"
#include "TestFiles.h"

#include "shell/Application.h"
#include "shell/MessagesGrid.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/KnxAccessFile.h"
#include "tables/UKNXAccess.h"
#include "ui/Look.h"
#include "GuiHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// Two KNX rows, as the grid edits them.
const QByteArray TwoRows =
    R"(<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>)"
    R"(<row Enable="Y" Source_Address="1.1.1" Destination_Address="1/1/1" APCI="Write" Priority="Low" )"
    R"(Format="None" MultiplicationFactor="" Extended="" ReTest="" On_Command="N" On_Change="" On_Timer="N" )"
    R"(Poll_Time="" Position="1" Bit_Mode="No" Length="1" TimeOut="0" Mnemonic="object 1"/>)"
    R"(<row Enable="Y" Source_Address="1.1.2" Destination_Address="1/1/2" APCI="Write" Priority="Low" )"
    R"(Format="None" MultiplicationFactor="" Extended="" ReTest="" On_Command="N" On_Change="" On_Timer="N" )"
    R"(Poll_Time="" Position="2" Bit_Mode="No" Length="1" TimeOut="0" Mnemonic="object 2"/>)"
    R"(</KNX_in_Write></BACnet_to_KNX>)";

} // namespace

// The keys of a table grid as an integrator types them, in the KNX dialog.
class TestGridKeys : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole run; each init writes the same file again, so changes saved by a
    // previous test do not carry over.
    QTemporaryDir m_dir;
    Application m_app;
    FakePrompter m_prompter;
    std::unique_ptr<TFKNXAccess> m_dialog;

    AccessGrid *Grid() const { return m_dialog->grid(); }
    AccessTableModel *Model() const { return Grid()->accessModel(); }
    QString Cell(int row, int col) const { return m_dialog->table().cell(row, col); }
    // Pixel centre of a cell in viewport coordinates, where mouse clicks are sent.
    QPoint Centre(int row, int col) const { return Gui::centre(Grid(), row, col); }
    // The open editor of a drop-down cell, found anywhere under the viewport; nullptr when no
    // combo box is open.
    QComboBox *Combo() const { return Grid()->viewport()->findChild<QComboBox *>(); }
    QWidget *Editor() const { return Grid()->indexWidget(Grid()->currentIndex()); }
    // Each key to the widget that has the focus, as the keyboard sends it.
    static void Type(const QString &keys) { Gui::typeKeys(keys); }
    // Sent to the focus widget, so while an editor is open, Return or Tab reach the editor and end
    // the edit.
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Rows are 1-based: goTo(5, Knx::Position) makes model row 4 current.
    void goTo(int row, int col)
    {
        Grid()->setFocus();
        // An explicit clear: after a key click with Ctrl the view would toggle instead.
        Grid()->selectionModel()->setCurrentIndex(Model()->index(row - 1, col), QItemSelectionModel::ClearAndSelect);
    }

private slots:
    // Installed once for the whole run, before any dialog is built.
    void initTestCase() { Look::install(*qApp); }

    void init()
    {
        QVERIFY(m_dir.isValid());
        // A fresh Application resets State and Messages that an earlier test may have changed.
        m_app = Application();
        m_app.State.File_KNX_Access = m_dir.filePath(QStringLiteral("KNX_SetAccess.xml"));
        writeFile(m_app.State.File_KNX_Access, TwoRows);
        m_prompter = FakePrompter();
        m_dialog = std::make_unique<TFKNXAccess>(m_app, m_prompter);
        m_dialog->FormShow();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    void cleanup() { m_dialog.reset(); }

    // Rows 5 and 7 lie past the two written rows and start empty. Typing on a selected cell starts
    // an edit that replaces its content. Drop-down columns store the item's own spelling, and APCI
    // also keeps free text such as "5000".
    void typingBuildsTheWholeText_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty position") << 5 << int(Knx::Position) << "120" << "120";
        QTest::newRow("filled position") << 1 << int(Knx::Position) << "1438" << "1438";
        QTest::newRow("bit mode") << 1 << int(Knx::Bit_Mode) << "7" << "7";
        QTest::newRow("priority, any case") << 1 << int(Knx::Priority) << "urgent" << "Urgent";
        QTest::newRow("format with a blank") << 5 << int(Knx::Format) << "swap all" << "Swap All";
        QTest::newRow("over a filled APCI") << 1 << int(Knx::APCI) << "5000" << "5000";
        QTest::newRow("APCI item") << 1 << int(Knx::APCI) << "read" << "Read";
        QTest::newRow("over a filled text") << 1 << int(Knx::Source_Address) << "2.2.2" << "2.2.2";
        QTest::newRow("empty text") << 7 << int(Knx::Mnemonic) << "pump 7" << "pump 7";
    }

    void typingBuildsTheWholeText()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        goTo(row, column);
        // Every key goes through the focus widget, so the first key must open the editor and the
        // rest must reach it.
        Type(keys);
        Press(Qt::Key_Return);
        // Enter ends the edit as the next event: the cell then holds the whole text.
        QTRY_COMPARE(Cell(row, column), stored);
        QCOMPARE(m_prompter.errors, QStringList());
        // Enter moved down, and the step can be undone.
        QCOMPARE(Grid()->currentIndex(), Model()->index(row, column));
        QCOMPARE(m_dialog->undoStack()->count(), 1);
    }

    // Both texts pass the keyboard but name no item: 2000 is out of Position's range, and "yes" is
    // not a Bit_Mode item.
    void aTextThatIsNoItemIsRefusedVisibly_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        QTest::newRow("position out of range") << int(Knx::Position) << "2000" << "1";
        QTest::newRow("bit mode word") << int(Knx::Bit_Mode) << "yes" << "No";
    }

    void aTextThatIsNoItemIsRefusedVisibly()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        goTo(1, column);
        Type(keys);
        Press(Qt::Key_Tab);
        // Tab ends the edit; the refusal shows the typed text in a NotAnItem message, and the cell
        // keeps the file's value with no undo step.
        QTRY_COMPARE(m_prompter.errors, QStringList(m_app.Messages[Msg::NotAnItem].arg(keys)));
        QCOMPARE(Cell(1, column), kept);
        QCOMPARE(m_dialog->undoStack()->count(), 0);
        // Tab moved right.
        QCOMPARE(Grid()->currentIndex(), Model()->index(0, column + 1));
    }

    void everyKeyLandsAfterASecondClick()
    {
        // The first click makes the cell current. The second comes a double-click interval plus 50
        // ms later, so Qt sees two single clicks and not a double click.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Centre(1, Knx::Source_Address));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Centre(1, Knx::Source_Address),
                          QApplication::doubleClickInterval() + 50);
        Type(QStringLiteral("5.5.5"));
        // Give a delayed editor of the second click its time to appear.
        QTest::qWait(2 * QApplication::doubleClickInterval());
        Press(Qt::Key_Return);
        QTRY_COMPARE(Cell(1, Knx::Source_Address), QStringLiteral("5.5.5"));
    }

    void f2EditsInPlace()
    {
        goTo(1, Knx::Mnemonic);
        // F2 opens the editor on the existing text with the cursor at its end, so typing appends:
        // "object 1" becomes "object 11".
        QTest::keyClick(Grid(), Qt::Key_F2);
        Type(QStringLiteral("1"));
        Press(Qt::Key_Return);
        QTRY_COMPARE(Cell(1, Knx::Mnemonic), QStringLiteral("object 11"));

        goTo(2, Knx::APCI);
        QTest::keyClick(Grid(), Qt::Key_F2);
        Type(QStringLiteral("X"));
        Press(Qt::Key_Return);
        // APCI's editor takes free text, so the appended "X" is kept.
        QTRY_COMPARE(Cell(2, Knx::APCI), QStringLiteral("WriteX"));
    }

    void escapeLeavesTheCellThenClosesWithoutAQuestion()
    {
        goTo(1, Knx::Mnemonic);
        Type(QStringLiteral("typed"));
        // The first Escape cancels the edit only, so the file's text stays and the dialog stays
        // open.
        Press(Qt::Key_Escape);
        QCOMPARE(Cell(1, Knx::Mnemonic), QStringLiteral("object 1"));
        QVERIFY(m_dialog->isVisible());
        // With no editor open, Escape closes the dialog; an empty questions list shows that
        // closing asked nothing.
        QTest::keyClick(Grid(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_prompter.questions, QStringList());
    }

    void positionPopupScrollsAndTypingChooses()
    {
        goTo(1, Knx::Position);
        QTest::keyClick(Grid(), Qt::Key_F2);
        QComboBox *combo = Combo();
        QVERIFY(combo);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        const int rowHeight = list->sizeHintForRow(0);
        // The popup is at most 20 rows tall, and a scroll bar reaches the other positions.
        QVERIFY2(list->height() <= 20 * rowHeight, qPrintable(QString::number(list->height())));
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        combo->hidePopup();
        combo->clearEditText();
        // The combo's line edit takes typed text, so a value can be chosen without scrolling the
        // list.
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("1200"));
        QCOMPARE(combo->currentText(), QStringLiteral("1200"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(Cell(1, Knx::Position), QStringLiteral("1200"));
    }

    void opensTallForTwentyRowsAndKeepsItsSize()
    {
        // Whole rows that fit in the viewport on first opening; 19 or more passes.
        const int rows = Grid()->viewport()->height() / Grid()->rowHeight(0);
        QVERIFY2(rows >= 19, qPrintable(QString::number(rows)));
        // A size chosen by the user must survive hiding, FormShow, Set_Lang and showing again.
        m_dialog->resize(1300, 700);
        m_dialog->hide();
        m_dialog->FormShow();
        m_dialog->Set_Lang();
        m_dialog->show();
        QCOMPARE(m_dialog->size(), QSize(1300, 700));
    }

    void copyAndPasteAsSpreadsheetsDo()
    {
        goTo(1, Knx::Enable);
        Grid()->selectionModel()->select(QItemSelection(Model()->index(0, Knx::Enable), Model()->index(1, Knx::Destination_Address)),
                                         QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
        // Two rows times three columns, Enable to Destination Address, joined by tabs; every row
        // ends with LF.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Y\t1.1.1\t1/1/1\nY\t1.1.2\t1/1/2\n"));

        // Calc's text with CRLF, a quoted cell and a check box as "no": from the current cell right and down.
        QApplication::clipboard()->setText(QStringLiteral("no\t2.2.2\t\"2/2/2\"\r\nyes\t2.2.3\t2/2/3\r\n"));
        goTo(5, Knx::Enable);
        QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
        // "no" becomes "N" in the check-box column, quotes around "2/2/2" are dropped, and the
        // second text row lands in table row 6.
        QCOMPARE(Cell(5, Knx::Enable), QStringLiteral("N"));
        QCOMPARE(Cell(5, Knx::Destination_Address), QStringLiteral("2/2/2"));
        QCOMPARE(Cell(6, Knx::Source_Address), QStringLiteral("2.2.3"));
        // The whole paste is one undo step.
        QCOMPARE(m_dialog->undoStack()->count(), 1);
        QCOMPARE(m_prompter.errors, QStringList());

        // Past the last row and column: counted; a text a drop-down refuses: counted.
        QApplication::clipboard()->setText(QStringLiteral("m1\tx\nm2\ty\n"));
        // Mnemonic is the last grid column and 1024 the last row: only "m1" fits, while "x", "m2"
        // and "y" are clipped.
        goTo(1024, Knx::Mnemonic);
        QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cell(1024, Knx::Mnemonic), QStringLiteral("m1"));
        QApplication::clipboard()->setText(QStringLiteral("low\tnone\tbad\n"));
        goTo(3, Knx::Priority);
        QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cell(3, Knx::Priority), QStringLiteral("Low"));
        QCOMPARE(Cell(3, Knx::Format), QStringLiteral("None"));
        // MultiplicationFactor takes any text, so "bad" is stored.
        QCOMPARE(Cell(3, Knx::MultiplicationFactor), QStringLiteral("bad"));
        // The single error comes from the paste at row 1024 (3 clipped cells); this second paste
        // reported nothing.
        QCOMPARE(m_prompter.errors, QStringList(m_app.Messages[Msg::PasteClipped].arg(3)));

        QApplication::clipboard()->setText(QStringLiteral("Fast\n"));
        goTo(1, Knx::Priority);
        QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
        // "Fast" is not a Priority item, so the cell keeps "Low" and the refused cell is counted
        // in the message.
        QCOMPARE(Cell(1, Knx::Priority), QStringLiteral("Low"));
        QCOMPARE(m_prompter.errors.last(), QStringLiteral("1 cell was not pasted: the column does not take its text."));
    }

    void oneValueFillsTheSelectionAndKeysUndoIt()
    {
        const QStringList before = {Cell(1, Knx::Mnemonic), Cell(2, Knx::Mnemonic), Cell(3, Knx::Mnemonic)};
        QApplication::clipboard()->setText(QStringLiteral("same\n"));
        goTo(1, Knx::Mnemonic);
        Grid()->selectionModel()->select(QItemSelection(Model()->index(0, Knx::Mnemonic), Model()->index(2, Knx::Mnemonic)),
                                         QItemSelectionModel::ClearAndSelect);
        // One clipboard value fills every selected cell, here rows 1..3.
        QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QStringList({Cell(1, Knx::Mnemonic), Cell(2, Knx::Mnemonic), Cell(3, Knx::Mnemonic)}),
                 QStringList({"same", "same", "same"}));
        // Delete clears the whole selection as one more step, so the stack holds two.
        QTest::keyClick(Grid(), Qt::Key_Delete);
        QCOMPARE(Cell(2, Knx::Mnemonic), QString());
        QCOMPARE(m_dialog->undoStack()->count(), 2);

        // Undo first restores the paste, then the texts before it.
        QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(2, Knx::Mnemonic), QStringLiteral("same"));
        QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QStringList({Cell(1, Knx::Mnemonic), Cell(2, Knx::Mnemonic), Cell(3, Knx::Mnemonic)}), before);
        QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Cell(3, Knx::Mnemonic), QStringLiteral("same"));
        // Ctrl+Shift+Z redoes like Ctrl+Y: after the paste was redone, the clear is redone and row
        // 3 is empty again.
        QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Cell(3, Knx::Mnemonic), QString());

        // The context menu names the steps.
        const QList<QAction *> menu = Grid()->actions();
        // The visible undo action is named after the step it undoes.
        QVERIFY(std::ranges::any_of(menu, [](QAction *a) { return a->isVisible() && a->text() == "Undo Clear"; }));
        QVERIFY(std::ranges::any_of(menu, [](QAction *a) { return a->text() == "Fill Down"; }));
    }

    void fillDownContinuesTheSeries()
    {
        goTo(1, Knx::Position);
        // Rows 1..6 are selected, and rows 1 and 2 hold "1" and "2" from the file, so Fill Down
        // continues 3, 4, 5, 6.
        Grid()->selectionModel()->select(QItemSelection(Model()->index(0, Knx::Position), Model()->index(5, Knx::Position)),
                                         QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Cell(6, Knx::Position), QStringLiteral("6"));
        QCOMPARE(m_dialog->undoStack()->undoText(), QStringLiteral("Fill Down"));
    }

    void copyRowGoesToTheClipboardAndPasteRowTakesIt()
    {
        goTo(2, Knx::Mnemonic);
        m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_CopyRow"))->click();
        // The copied row starts at Enable, not at the row number, and its cells are joined by
        // tabs.
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Y\t1.1.2\t1/1/2\tWrite\t")));
        // A new showing keeps the clipboard: Paste Row takes the row from it.
        m_dialog->FormShow();
        goTo(9, Knx::Mnemonic);
        m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_PasteRow"))->click();
        // Paste Row writes the whole row into row 9, so its Mnemonic is row 2's.
        QCOMPARE(Cell(9, Knx::Mnemonic), QStringLiteral("object 2"));
        QCOMPARE(m_prompter.errors, QStringList());
    }
};

QTEST_MAIN(TestGridKeys)
#include "TestGridKeys.moc"
