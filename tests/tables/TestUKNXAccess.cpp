/*
 * GUI tests for the KNX Set Access dialog, run against a shown window. Each test writes a
 * KNX_SetAccess.xml into a temporary folder, shows the dialog, and acts on its grid with mouse,
 * keys and buttons. It then checks the grid model, the saved file, and the questions and errors
 * that FakePrompter recorded. init builds a fresh Application, prompter and dialog before every
 * test, and cleanup destroys the dialog. The helpers take 1-based grid rows, as Table::cell does,
 * while model indexes are 0-based.
 */
#include "FakePrompter.h"

#include "shell/Application.h"
#include "shell/Msg.h"
#include "ui/Look.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/ButtonBar.h"
#include "tables/KnxAccessFile.h"
#include "tables/UKNXAccess.h"
#include "shell/MessagesGrid.h"
#include "GuiHelpers.h"
#include "TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// One valid row of KNX_SetAccess.xml; n makes its cells distinct.
QString knxRow(int n, const QString &enable = QStringLiteral("Y"))
{
    // %1 takes n in both addresses, Position and Mnemonic, and %2 takes the Enable flag. For
    // example, n=3 gives Source_Address "1.1.3", Destination_Address "1/1/3", Position "3" and
    // Mnemonic "object 3". Other tests edit Length or remove Position in this text to make a row
    // invalid.
    return QStringLiteral(R"(<row Enable="%2" Source_Address="1.1.%1" Destination_Address="1/1/%1" APCI="Write" )"
                          R"(Priority="Low" Format="None" MultiplicationFactor="" Extended="" ReTest="" )"
                          R"(On_Command="N" On_Change="" On_Timer="N" Poll_Time="" Position="%1" Bit_Mode="No" )"
                          R"(Length="1" TimeOut="0" Mnemonic="object %1"/>)")
        .arg(n)
        .arg(enable);
}

QByteArray knxFile(const QStringList &rows)
{
    // The rows go inside KNX_in_Write, the section shown by the grid named ACG_KNX_in_Write;
    // KNX_in_Read stays empty.
    return ("<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>" + rows.join(QString()) + "</KNX_in_Write></BACnet_to_KNX>")
        .toUtf8();
}

QStringList validRows(int count)
{
    QStringList rows;
    // Counting from 1 makes grid row n hold "1.1.n" and "object n", which the assertions below
    // rely on.
    for (int n = 1; n <= count; ++n)
        rows << knxRow(n);
    return rows;
}

} // namespace

class TestUKNXAccess : public QObject
{
    Q_OBJECT

private:
    // The folder lasts for the whole run; init deletes the file inside it, so a test that writes
    // none starts from a missing file.
    QTemporaryDir m_dir;
    Application m_app;
    // Records every question and error the dialog raises; values queued with answers.enqueue are
    // used, in order, as the answers to the questions.
    FakePrompter m_prompter;
    // Held by unique_ptr so that init can build a new dialog for each test and cleanup can destroy
    // it before the next one.
    std::unique_ptr<TFKNXAccess> m_dialog;

    QString path() const { return m_app.State.File_KNX_Access; }
    // The grid is looked up by object name, so every test depends on that name.
    AccessGrid *grid() const { return m_dialog->findChild<AccessGrid *>(QStringLiteral("ACG_KNX_in_Write")); }
    AccessTableModel *model() const { return grid()->accessModel(); }
    QString cell(int row, int col) const { return Gui::cell(grid(), row, col); }
    Qt::CheckState check(int row, int col) const
    {
        // Takes a 1-based row like cell and subtracts one to get the model index; the result is
        // the check state, not the cell text.
        return model()->index(row - 1, col).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }
    void click(const char *button) { Gui::click(m_dialog.get(), QLatin1String(button)); }
    void goTo(int row, int col) { Gui::goTo(grid(), row, col); }
    QPoint centre(int row, int col) const { return Gui::centre(grid(), row, col); }

    // The file must be written before open, because open calls FormShow, which the tests show
    // reading the file at each showing.
    void openWith(const QStringList &rows)
    {
        writeFile(path(), knxFile(rows));
        open();
    }
    void open()
    {
        // FormShow runs before show. Waiting for exposure gives the grid real geometry, so that
        // column widths, visual rects and mouse clicks are meaningful.
        m_dialog->FormShow();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

private slots:
    // The program's font: the column widths were chosen for it.
    void initTestCase() { Look::install(*qApp); }

    void init()
    {
        QVERIFY(m_dir.isValid());
        // Assigning fresh objects drops whatever the previous test left in them; the file path is
        // set before the dialog is built from m_app.
        m_app = Application();
        m_app.State.File_KNX_Access = m_dir.filePath(QStringLiteral("KNX_SetAccess.xml"));
        // With no file, a test that only calls open sees a new configuration.
        QFile::remove(path());
        m_prompter = FakePrompter();
        m_dialog = std::make_unique<TFKNXAccess>(m_app, m_prompter);
    }

    void cleanup() { m_dialog.reset(); }

    // A missing file gives 1024 rows of 19 columns. Column 0 counts from 1 to 1024, Enable is
    // checked, every other check-box column is unchecked and every text column is empty.
    void firstShowingOfANewConfiguration()
    {
        open();
        QCOMPARE(model()->rowCount(), 1024);
        QCOMPARE(model()->columnCount(), 19);
        for (int row = 1; row <= 1024; ++row) {
            QCOMPARE(cell(row, 0), QString::number(row));
            QCOMPARE(check(row, Knx::Enable), Qt::Checked);
            // model()->kind decides, column by column, whether to compare the check state or the
            // displayed text.
            for (int col = Knx::Source_Address; col <= Knx::Mnemonic; ++col) {
                if (model()->kind(col) == ColumnKind::CheckBox)
                    QCOMPARE(check(row, col), Qt::Unchecked);
                else
                    QCOMPARE(cell(row, col), QString());
            }
        }
        const QStringListModel *positions = model()->items(Knx::Position);
        // The shared Position list runs from "0" to "1438", which gives 1439 entries.
        QCOMPARE(positions->rowCount(), 1439);
        QCOMPARE(positions->stringList().first(), QStringLiteral("0"));
        QCOMPARE(positions->stringList().last(), QStringLiteral("1438"));
        QCOMPARE(model()->items(Knx::Bit_Mode)->stringList(),
                 QStringList({"No", "0", "1", "2", "3", "4", "5", "6", "7"}));
        // A missing file is not reported as an error.
        QCOMPARE(m_prompter.errors, QStringList());
        // Every column shows at its width.
        QCOMPARE(grid()->horizontalScrollBar()->maximum(), 0);
    }

    void captionsAndHeaders()
    {
        // These checks run before open, so the captions, headers and widths are already set when
        // the dialog is built.
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("KNX Set Access"));
        QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("L_SW_Desc"))->text(), QStringLiteral("KNX Set Access"));
        QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("L_SW_Code"))->text(), QStringLiteral("TGS520"));
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_PasteRow"))->text(), QStringLiteral("Paste Row"));
        QCOMPARE(model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N"));
        QCOMPARE(model()->headerData(Knx::MultiplicationFactor, Qt::Horizontal).toString(), QStringLiteral("Mul. Factor"));
        QCOMPARE(grid()->columnWidth(Knx::Format), 110);
        // At least the classic height (TestGridKeys checks the rows in view).
        QVERIFY(m_dialog->height() >= 337);
        QVERIFY(m_dialog->width() >= 1205);

        // Each grid column takes the width declared for it in the model's column list.
        for (int col = 0; col < 19; ++col)
            QCOMPARE(grid()->columnWidth(col), model()->columns()[size_t(col)].width);

        // A longer translation widens its column, and the dialog keeps every column in view.
        const QString longHeader = QStringLiteral("Modalità bit dell'oggetto");
        // Set_Lang reads m_app.Messages again, so changing a message and calling Set_Lang
        // retranslates the header and the button.
        m_app.Messages[Msg::KnxHeaderBitMode] = longHeader;
        m_app.Messages[Msg::KnxPasteRow] = QStringLiteral("Zeile einfügen");
        m_dialog->Set_Lang();
        QCOMPARE(model()->headerData(Knx::Bit_Mode, Qt::Horizontal).toString(), longHeader);
        QVERIFY(grid()->columnWidth(Knx::Bit_Mode) > grid()->horizontalHeader()->fontMetrics().horizontalAdvance(longHeader));
        // Widening Bit_Mode leaves the other columns alone; Length keeps its 55.
        QCOMPARE(grid()->columnWidth(Knx::Length), 55);
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_PasteRow"))->text(),
                 QStringLiteral("Zeile einfügen"));
        open();
        QCOMPARE(grid()->horizontalScrollBar()->maximum(), 0);
    }

    // The number column counts only enabled rows. Disabling row 2 blanks its number and shifts
    // every number below it down by one, so row 3 shows "2" and row 1024 shows "1023".
    void uncheckingEnableRenumbers()
    {
        openWith(validRows(5));
        QCOMPARE(cell(4, 0), QStringLiteral("4"));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, centre(2, Knx::Enable));
        // The table stores check boxes as "Y"/"N" text, which is the form compared here and saved
        // to the file.
        QCOMPARE(model()->table().cell(2, Knx::Enable), QStringLiteral("N"));
        QCOMPARE(cell(1, 0), QStringLiteral("1"));
        QCOMPARE(cell(2, 0), QString());
        QCOMPARE(cell(3, 0), QStringLiteral("2"));
        QCOMPARE(cell(1024, 0), QStringLiteral("1023"));

        // Another check-box column leaves the numbers alone.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, centre(3, Knx::Extended));
        QCOMPARE(model()->table().cell(3, Knx::Extended), QStringLiteral("Y"));
        QCOMPARE(cell(3, 0), QStringLiteral("2"));

        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, centre(2, Knx::Enable));
        QCOMPARE(cell(2, 0), QStringLiteral("2"));
        QCOMPARE(cell(3, 0), QStringLiteral("3"));
    }

    // Space toggles the check box in the current cell just as a click does, and renumbers the rows
    // below.
    void keyboardTogglesAndEnterNeverPressesOk()
    {
        openWith(validRows(3));
        grid()->setFocus();
        goTo(2, Knx::Enable);
        QTest::keyClick(grid(), Qt::Key_Space);
        QCOMPARE(model()->table().cell(2, Knx::Enable), QStringLiteral("N"));
        QCOMPARE(cell(3, 0), QStringLiteral("2"));

        // The file bytes taken before Return are compared afterwards, to show that Return neither
        // accepted the dialog nor saved.
        const QByteArray before = readFile(path());
        QTest::keyClick(grid(), Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(readFile(path()), before);
    }

    // Inserting at current row 2 adds a blank row with Enable unchecked and pushes the file rows
    // down. The number column keeps "2" and "3" for the new rows, unlike unchecking Enable with a
    // click.
    void insertRowThenOkAsksBeforeDroppingRowsBelow()
    {
        openWith(validRows(3));
        const QByteArray before = readFile(path());
        goTo(2, Knx::Source_Address);
        click("Btn_InsRow");
        QCOMPARE(cell(2, Knx::Source_Address), QString());
        QCOMPARE(check(2, Knx::Enable), Qt::Unchecked);
        QCOMPARE(cell(3, Knx::Source_Address), QStringLiteral("1.1.2"));
        QCOMPARE(cell(4, Knx::Source_Address), QStringLiteral("1.1.3"));
        QCOMPARE(cell(2, 0), QStringLiteral("2")); // not renumbered
        QCOMPARE(cell(3, 0), QStringLiteral("3"));

        // The blank row 2 ends the table, so rows 3 and 4 below it are counted in the question as
        // "2 rows". Answering No leaves the dialog open and the file as it was.
        m_prompter.answers.enqueue(false);
        click("Btn_OK");
        QCOMPARE(m_prompter.questions,
                 QStringList(QStringLiteral("Row 2 has no address and ends the table: 2 rows below row 2 will be "
                                            "removed. Do you want to save anyway?")));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(readFile(path()), before);

        // Answering Yes saves and accepts. Reading the file back shows row 1 kept and rows 2 and 3
        // empty, so the rows after the blank row were dropped.
        m_prompter.answers.enqueue(true);
        click("Btn_OK");
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(!m_dialog->isVisible());
        // The saved file is read back through Load_KNX_Access with the same layout the dialog
        // uses.
        Table saved(Knx::Layout);
        Load_KNX_Access(saved, path());
        QCOMPARE(saved.cell(1, Knx::Source_Address), QStringLiteral("1.1.1"));
        QCOMPARE(saved.cell(2, Knx::Source_Address), QString());
        QCOMPARE(saved.cell(3, Knx::Source_Address), QString());
        QCOMPARE(m_prompter.errors, QStringList());
    }

    void okWithoutRowsBelowSavesWithoutAQuestion()
    {
        openWith(validRows(2));
        // Model row 1 is grid row 2; with no blank row ahead of any filled row, OK saves without
        // asking.
        model()->setData(model()->index(1, Knx::Mnemonic), QStringLiteral("renamed"));
        click("Btn_OK");
        QCOMPARE(m_prompter.questions, QStringList());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        Table saved(Knx::Layout);
        Load_KNX_Access(saved, path());
        QCOMPARE(saved.cell(2, Knx::Mnemonic), QStringLiteral("renamed"));
    }

    void okWithAnInvalidRowShowsTheMessageAndStays()
    {
        QStringList rows = validRows(2);
        // Length 20 on the second row is outside the 1 to 14 range named in the expected message.
        rows[1].replace(QStringLiteral("Length=\"1\""), QStringLiteral("Length=\"20\""));
        openWith(rows);
        const QByteArray before = readFile(path());
        click("Btn_OK");
        // The error names the 1-based row and the table. The dialog stays open and the file is not
        // rewritten.
        QCOMPARE(m_prompter.errors,
                 QStringList(QStringLiteral("Error row 2!! [KNX in Write] Length must be between 1 and 14")));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(readFile(path()), before);
    }

    void deleteRowAsksWithTheCurrentRow()
    {
        openWith(validRows(4));
        goTo(3, Knx::APCI);
        m_prompter.answers.enqueue(false);
        click("Btn_DelRow");
        // The question names the current row. No leaves the rows; Yes removes row 3, moves row 4
        // up and leaves row 4 empty.
        QCOMPARE(m_prompter.questions, QStringList(QStringLiteral("Are you sure to delete the Row number 3")));
        QCOMPARE(cell(3, Knx::Source_Address), QStringLiteral("1.1.3"));

        m_prompter.answers.enqueue(true);
        click("Btn_DelRow");
        QCOMPARE(cell(3, Knx::Source_Address), QStringLiteral("1.1.4"));
        QCOMPARE(cell(4, Knx::Source_Address), QString());
    }

    void copyAndPaste()
    {
        openWith(validRows(2));
        goTo(5, Knx::Source_Address);
        click("Btn_PasteRow");
        // Pasting before any copy is an error and writes nothing into the target row.
        QCOMPARE(m_prompter.errors, QStringList(QStringLiteral("Error!!! Copy a valid row before Paste it")));
        QCOMPARE(cell(5, Knx::Source_Address), QString());

        goTo(1, Knx::Source_Address);
        click("Btn_CopyRow");
        goTo(5, Knx::Mnemonic);
        click("Btn_PasteRow");
        // Pasting into an empty row asks nothing.
        QCOMPARE(m_prompter.questions, QStringList());
        // Columns 1 to 18 are every column except the number column, so the whole row was copied.
        for (int col = 1; col <= 18; ++col)
            QCOMPARE(model()->table().cell(5, col), model()->table().cell(1, col));
        QCOMPARE(cell(5, Knx::Mnemonic), QStringLiteral("object 1"));

        m_prompter.answers.enqueue(false);
        goTo(2, Knx::Source_Address);
        click("Btn_PasteRow");
        // Pasting over a row that is in use asks first, and No keeps the row's values.
        QCOMPARE(m_prompter.questions,
                 QStringList(QStringLiteral("Row Already used. Do you want to overwrite the values?")));
        QCOMPARE(cell(2, Knx::Source_Address), QStringLiteral("1.1.2"));

        // A new showing forgets the copy; the clipboard holds no rows now.
        m_dialog->FormShow();
        QApplication::clipboard()->setText(QStringLiteral("a text, no rows"));
        goTo(6, Knx::Source_Address);
        click("Btn_PasteRow");
        QCOMPARE(m_prompter.errors.size(), 2);
        QCOMPARE(cell(6, Knx::Source_Address), QString());
    }

    void cancelAfterEditsAndReopeningShowsTheFile()
    {
        openWith(validRows(2));
        const QByteArray before = readFile(path());
        model()->setData(model()->index(0, Knx::Source_Address), QStringLiteral("2.2.2"));
        goTo(1, Knx::Source_Address);
        click("Btn_InsRow");
        // Something changed: Cancel asks first, and Yes closes without saving.
        click("Btn_Cancel");
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QVERIFY(!m_dialog->isVisible());
        // Cancel asks the single ExitWithoutSaving question and closes with Rejected, and the file
        // keeps its bytes.
        QCOMPARE(m_prompter.questions, QStringList(m_app.Messages[Msg::ExitWithoutSaving]));
        QCOMPARE(readFile(path()), before);

        open();
        // Reopening reloads the file and discards both the edit and the inserted row. The current
        // cell goes back to model index (0, 1), the first data column of row 1.
        QCOMPARE(cell(1, Knx::Source_Address), QStringLiteral("1.1.1"));
        QCOMPARE(cell(2, Knx::Source_Address), QStringLiteral("1.1.2"));
        QCOMPARE(grid()->currentIndex(), model()->index(0, 1));
    }

    void loadErrorIsShownAndTheDialogOpensWithTheRowsRead()
    {
        QStringList rows = validRows(3);
        // Removing Position from the third row makes the load fail with one error, but the dialog
        // still opens.
        rows[2].remove(QStringLiteral("Position=\"3\" "));
        openWith(rows);
        QCOMPARE(m_prompter.errors.size(), 1);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(cell(2, Knx::Source_Address), QStringLiteral("1.1.2"));
        // Row 3 keeps its Source_Address and number, but shows no Bit_Mode although the file text
        // gave "No".
        QCOMPARE(cell(3, Knx::Poll_Time), QString());
        QCOMPARE(cell(3, Knx::Source_Address), QStringLiteral("1.1.3"));
        QCOMPARE(cell(3, Knx::Bit_Mode), QString());
        QCOMPARE(cell(3, 0), QStringLiteral("3"));
    }

    void failedSaveIsShownAndTheDialogStaysOpen()
    {
        openWith(validRows(1));
        // The path is moved into a folder that does not exist after the file was opened, so only
        // the save fails.
        m_app.State.File_KNX_Access = m_dir.filePath(QStringLiteral("missing-folder/KNX_SetAccess.xml"));
        click("Btn_OK");
        QCOMPARE(m_prompter.errors.size(), 1);
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_dialog->result() != int(QDialog::Accepted));
    }

    void clickInTheNumberColumnSelectsTheRow()
    {
        open();
        // A click in the number column selects the whole row: 19 indexes, one for each column.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, centre(4, 0));
        QVERIFY(grid()->selectionModel()->isRowSelected(3, {}));
        QCOMPARE(grid()->selectionModel()->selectedIndexes().size(), 19);
    }

    void positionEditorUsesTheSharedList()
    {
        openWith(validRows(1));
        // Counts widgets before the editor opens, so that the popup can be shown to create far
        // fewer than one widget per list entry.
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        const QModelIndex index = model()->index(0, Knx::Position);
        grid()->setCurrentIndex(index);
        grid()->edit(index);
        auto *combo = grid()->viewport()->findChild<QComboBox *>();
        QVERIFY(combo);
        // The editor uses the model's own Position list instead of a copy, and starts on the
        // cell's value.
        QCOMPARE(combo->model(), model()->items(Knx::Position));
        QCOMPARE(combo->currentText(), QStringLiteral("1"));
        combo->showPopup();
        QVERIFY(QApplication::allWidgets().size() - widgetsBefore < 30);
        combo->hidePopup();

        // Index 1200 holds "1200" because the list starts at "0". Activation commits the value and
        // closes the editor, and the shared list still has 1439 entries.
        combo->setCurrentIndex(1200);
        emit combo->activated(1200);
        QCOMPARE(cell(1, Knx::Position), QStringLiteral("1200"));
        QTRY_VERIFY(!grid()->viewport()->findChild<QComboBox *>());
        QCOMPARE(model()->items(Knx::Position)->rowCount(), 1439);
    }

    void apciTakesFreeText()
    {
        openWith(validRows(1));
        const QModelIndex index = model()->index(0, Knx::APCI);
        grid()->setCurrentIndex(index);
        grid()->edit(index);
        auto *combo = grid()->viewport()->findChild<QComboBox *>();
        // The APCI editor is editable, so text that is not in its list can be typed.
        QVERIFY(combo && combo->isEditable());
        QCOMPARE(combo->currentText(), QStringLiteral("Write"));
        combo->setEditText(QStringLiteral("500"));
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_COMPARE(cell(1, Knx::APCI), QStringLiteral("500"));
        // Committing "500" writes it to the cell but does not add it to the list, which stays
        // "Read", "Write".
        QCOMPARE(model()->items(Knx::APCI)->stringList(), QStringList({"Read", "Write"}));
    }

    void buttonBarKeepsItsButtonsAndTakesTools()
    {
        open();
        const int width = m_dialog->width();
        // The fixed left edges of the six buttons. Each button is expected at y 6 and 110 by 28
        // pixels.
        const int lefts[] = {16, 134, 252, 370, 490, 606};
        const char *const names[] = {"Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"};
        auto *tools = m_dialog->findChild<QToolButton *>(QStringLiteral("Btn_Tools"));
        // The Tools button stays hidden while no tool has been added.
        QVERIFY(tools && !tools->isVisible());

        QAction *first = m_dialog->buttonBar()->addTool(Msg::Copy);
        QAction *second = m_dialog->buttonBar()->addTool(Msg::Paste);
        m_dialog->Set_Lang();
        // QTRY waits because the button becomes visible only after events are processed.
        QTRY_VERIFY(tools->isVisible());
        for (int i = 0; i < 6; ++i) {
            const auto *button = m_dialog->findChild<QPushButton *>(QLatin1String(names[i]));
            QCOMPARE(button->geometry(), QRect(lefts[i], 6, 110, 28));
        }
        // The Tools button sits to the right of Paste Row, which ends at 606 + 110, so adding
        // tools moves no button. The dialog width stays the same, and the menu lists the actions
        // in the order they were added.
        QVERIFY(tools->geometry().left() >= 606 + 110);
        QCOMPARE(tools->text(), QStringLiteral("Tools"));
        QCOMPARE(first->text(), QStringLiteral("Copy"));
        QCOMPARE(tools->menu()->actions(), QList<QAction *>({first, second}));
        QCOMPARE(m_dialog->width(), width);

        // Set_Lang also retranslates the tool actions and the Tools caption from m_app.Messages.
        m_app.Messages[Msg::Copy] = QStringLiteral("Copia");
        m_app.Messages[Msg::GridTools] = QStringLiteral("Strumenti");
        m_dialog->Set_Lang();
        QCOMPARE(first->text(), QStringLiteral("Copia"));
        QCOMPARE(tools->text(), QStringLiteral("Strumenti"));
    }

    void bulkChangeIsOneUndoStepAndSelectCellScrolls()
    {
        openWith(validRows(3));
        std::vector<CellChange> changes;
        for (int row = 1; row <= 900; ++row)
            changes.push_back({row, Knx::Mnemonic, QStringLiteral("bulk %1").arg(row)});
        // 900 changes from a single applyCellChanges call make one undo step, named by the text
        // passed in. Undoing it restores every cell, including the file's "object 2".
        m_dialog->applyCellChanges(changes, QStringLiteral("Replace All"));
        QCOMPARE(m_dialog->table().cell(900, Knx::Mnemonic), QStringLiteral("bulk 900"));
        QCOMPARE(m_dialog->undoStack()->count(), 1);
        QCOMPARE(m_dialog->undoStack()->undoText(), QStringLiteral("Replace All"));
        m_dialog->undoStack()->undo();
        QCOMPARE(cell(900, Knx::Mnemonic), QString());
        QCOMPARE(cell(2, Knx::Mnemonic), QStringLiteral("object 2"));

        // selectCell takes a 1-based row: 900 becomes model index 899, selected alone and scrolled
        // into the viewport.
        m_dialog->selectCell(900, Knx::Position);
        QCOMPARE(grid()->currentIndex(), model()->index(899, Knx::Position));
        QCOMPARE(grid()->selectionModel()->selectedIndexes(), QModelIndexList({model()->index(899, Knx::Position)}));
        QVERIFY(grid()->viewport()->rect().contains(centre(900, Knx::Position)));

        // A new showing starts with no steps.
        m_dialog->FormShow();
        QCOMPARE(m_dialog->undoStack()->count(), 0);
    }

    void escapeAsksOnlyWhenSomethingChanged()
    {
        openWith(validRows(2));
        // With nothing changed, Escape closes without a question.
        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_prompter.questions, QStringList());

        open();
        model()->setData(model()->index(0, Knx::Mnemonic), QStringLiteral("edited"));
        // After an edit Escape asks; No keeps the dialog open and the edit in place.
        m_prompter.answers.enqueue(false);
        QTest::keyClick(grid(), Qt::Key_Escape);
        QCOMPARE(m_prompter.questions, QStringList(m_app.Messages[Msg::ExitWithoutSaving]));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(cell(1, Knx::Mnemonic), QStringLiteral("edited"));

        // Undone back to the file: nothing to lose, no question.
        m_dialog->undoStack()->undo();
        m_dialog->close();
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_prompter.questions.size(), 1);
    }

    void rowButtonsActOnTheSelectedRows()
    {
        openWith(validRows(6));
        // Selects the Mnemonic cell of each given 1-based row. The row buttons act on the rows
        // that own the selected cells.
        const auto select = [&](std::initializer_list<int> rows) {
            grid()->clearSelection();
            for (int row : rows)
                grid()->selectionModel()->select(model()->index(row - 1, Knx::Mnemonic), QItemSelectionModel::Select);
        };
        const auto mnemonics = [&](int count) {
            QStringList texts;
            for (int row = 1; row <= count; ++row)
                texts << cell(row, Knx::Mnemonic);
            return texts;
        };

        // Deleting rows 2, 4 and 5 asks one question with the count, then closes the gaps: objects
        // 1, 3 and 6 remain, followed by an empty row.
        select({2, 4, 5});
        m_prompter.answers.enqueue(true);
        click("Btn_DelRow");
        QCOMPARE(m_prompter.questions, QStringList(QStringLiteral("Are you sure to delete the 3 selected rows?")));
        QCOMPARE(mnemonics(4), QStringList({"object 1", "object 3", "object 6", ""}));

        // Insert puts a blank row above each selected row and asks nothing. Rows 1 and 2 hold
        // objects 1 and 3, so the result reads blank, object 1, blank, object 3, object 6.
        select({1, 2});
        click("Btn_InsRow");
        QCOMPARE(mnemonics(6), QStringList({"", "object 1", "", "object 3", "object 6", ""}));
        QCOMPARE(m_prompter.questions.size(), 1);

        // The copied rows hold objects 1 and 3 and are pasted into consecutive rows from the
        // current row 7, into rows 7 and 8.
        select({2, 4});
        click("Btn_CopyRow");
        goTo(7, Knx::Mnemonic);
        click("Btn_PasteRow");
        QCOMPARE(cell(7, Knx::Mnemonic), QStringLiteral("object 1"));
        QCOMPARE(cell(8, Knx::Mnemonic), QStringLiteral("object 3"));
        QCOMPARE(m_prompter.questions.size(), 1);

        // Three steps, undone back to the file.
        QCOMPARE(m_dialog->undoStack()->count(), 3);
        while (m_dialog->undoStack()->canUndo())
            m_dialog->undoStack()->undo();
        QCOMPARE(mnemonics(7), QStringList({"object 1", "object 2", "object 3", "object 4", "object 5", "object 6", ""}));
    }

    void currentCellIsDrawnOnTheFocusColour()
    {
        openWith(validRows(2));
        goTo(2, Knx::Mnemonic);
        const QImage image = grid()->viewport()->grab().toImage();
        // Samples each cell 3 pixels in from its top-right corner, inside the cell's background.
        const auto pixel = [&](int row, int col) {
            const QRect r = grid()->visualRect(model()->index(row - 1, col));
            return QColor(image.pixel(r.right() - 3, r.top() + 3));
        };
        // The expected colours for the current cell, a plain text cell and an Enable cell.
        QCOMPARE(pixel(2, Knx::Mnemonic), QColor(0xB6CAEA));
        QCOMPARE(pixel(1, Knx::Source_Address), QColor(0xE0FAFE));
        QCOMPARE(pixel(1, Knx::Enable), QColor(0xFFD8B0));
    }
};

QTEST_MAIN(TestUKNXAccess)
#include "TestUKNXAccess.moc"
