/*
 * GUI tests for the Modbus TCP Master Set Access dialog. The dialog shows two grids on two tab
 * pages, Modbus Read and Modbus Write, loaded from the two sections of one file and saved back
 * into it. As in the KNX tests, init builds a fresh Application, prompter and dialog, with the
 * file kept in a temporary folder. The tests cover where keyboard focus goes, that copy, paste and
 * delete stay on their own page, that OK validates both tables, and that one undo stack serves
 * both pages.
 */
#include "FakePrompter.h"

#include "shell/Application.h"
#include "shell/Msg.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/ModbusAccessFile.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "GuiHelpers.h"
#include "TestFiles.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// A valid read request; n makes its cells distinct.
QString readRow(int n, const QString &port = QStringLiteral("502"))
{
    // %1 takes n in the last part of the IP address, in Address, Position and Mnemonic; %2 takes
    // the port. For example, readRow(2, "65536") gives a row whose port is out of range.
    return QStringLiteral(R"(<row Enable="Y" IP_Address="127.0.0.%1" Port="%2" Slave_ID="1" Type="Holding Register" )"
                          R"(Address="%1" NPoint="1" PollTime="100" MaxError="0" Position="%1" Bit="" Swap="N" )"
                          R"(Mnemonic="read %1"/>)")
        .arg(n)
        .arg(port);
}

// A valid write request.
QString writeRow(int n)
{
    // Write rows use 127.0.1.n, so they never match a read row, and they carry the write-only
    // attributes UseFC1516, OnChange and OnCMD.
    return QStringLiteral(R"(<row Enable="Y" IP_Address="127.0.1.%1" Port="502" Slave_ID="2" Type="Coil Status" )"
                          R"(Address="%1" NPoint="1" UseFC1516="N" PollTime="0" OnChange="N" OnCMD="N" MaxError="0" )"
                          R"(Position="%1" Bit="0" Swap="N" Mnemonic="write %1"/>)")
        .arg(n);
}

QByteArray modbusFile(const QStringList &read, const QStringList &write)
{
    // Read rows go in Modbus_Read and write rows in Modbus_Write, inside one root element.
    return ("<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>" + read.join(QString()) + "</Modbus_Read><Modbus_Write>"
            + write.join(QString()) + "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>")
        .toUtf8();
}

} // namespace

class TestUModbus_TCP_Master_Set_Access : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Application m_app;
    FakePrompter m_prompter;
    std::unique_ptr<TFModbus_TCP_Master_Set_Access> m_dialog;

    QString path() const { return m_app.State.File_ModbusTCPM_Access; }
    AccessGrid *grid(const char *name) const { return m_dialog->findChild<AccessGrid *>(QLatin1String(name)); }
    AccessGrid *readGrid() const { return grid("ACG_Modbus_Read"); }
    AccessGrid *writeGrid() const { return grid("ACG_Modbus_Write"); }
    QTabWidget *pages() const { return m_dialog->findChild<QTabWidget *>(QStringLiteral("PageControl1")); }
    QWidget *page(const char *name) const { return m_dialog->findChild<QWidget *>(QLatin1String(name)); }
    // The helpers take the grid explicitly, because each test works on two grids.
    static QString cell(AccessGrid *grid, int row, int col) { return Gui::cell(grid, row, col); }
    void click(const char *button) { Gui::click(m_dialog.get(), QLatin1String(button)); }
    void Show_Page(const char *name) { pages()->setCurrentWidget(page(name)); }
    static void goTo(AccessGrid *grid, int row, int col) { Gui::goTo(grid, row, col); }

    void openWith(const QStringList &read, const QStringList &write)
    {
        writeFile(path(), modbusFile(read, write));
        open();
    }
    void open()
    {
        // FormShow runs before show, so each showing reloads the file before the window is
        // exposed.
        m_dialog->FormShow();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_app = Application();
        m_app.State.File_ModbusTCPM_Access = m_dir.filePath(QStringLiteral("ModbusTCPM_SetAccess.xml"));
        QFile::remove(path());
        m_prompter = FakePrompter();
        m_dialog = std::make_unique<TFModbus_TCP_Master_Set_Access>(m_app, m_prompter);
    }

    void cleanup() { m_dialog.reset(); }

    void typingGoesIntoTheReadGrid()
    {
        open();
        // Waits for activation, because focus is only given when the window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        QCOMPARE(QApplication::focusWidget(), readGrid());
        // Keys as the keyboard sends them: an arrow, a whole address, Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // QByteArrayView yields one char per key, so each character is sent as its own key click.
        for (const char key : QByteArrayView("127.0.0.1"))
            QTest::keyClick(QApplication::focusWidget(), key);
        // Tab commits the typed address and keeps the read page in front.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(pages()->currentWidget(), page("TS_Modbus_Read"));
        QCOMPARE(cell(readGrid(), 1, Modbus::Read::IP_Address), QStringLiteral("127.0.0.1"));

        // A click on the other page's tab takes the keyboard into that page's grid.
        QTabBar *tabs = pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(QApplication::focusWidget(), writeGrid());

        // The next showing starts on the read grid again: it is the widget the window
        // gives the keyboard to when it is activated.
        m_dialog->hide();
        open();
        QCOMPARE(m_dialog->focusWidget(), readGrid());
    }

    // A missing file gives 512 rows in each grid, 14 columns for read and 17 for write, with
    // Enable checked and column 2 empty. Each grid has its own Position list, from "0" to "1438".
    void firstShowingOfANewConfiguration()
    {
        open();
        QCOMPARE(pages()->currentWidget(), page("TS_Modbus_Read"));
        const struct { AccessGrid *grid; int columns; int position; } grids[] = {
            {readGrid(), 14, Modbus::Read::Position},
            {writeGrid(), 17, Modbus::Write::Position},
        };
        for (const auto &g : grids) {
            QCOMPARE(g.grid->model()->rowCount(), 512);
            QCOMPARE(g.grid->model()->columnCount(), g.columns);
            for (int row = 1; row <= 512; ++row) {
                QCOMPARE(cell(g.grid, row, 0), QString::number(row));
                QCOMPARE(g.grid->model()->index(row - 1, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                         Qt::Checked);
                QCOMPARE(cell(g.grid, row, 2), QString());
            }
            const QStringList positions = g.grid->accessModel()->items(g.position)->stringList();
            QCOMPARE(positions.size(), 1439);
            QCOMPARE(positions.first(), QStringLiteral("0"));
            QCOMPARE(positions.last(), QStringLiteral("1438"));
        }
        QCOMPARE(readGrid()->accessModel()->items(Modbus::Read::Type)->stringList(),
                 QStringList({"Coil Status", "Input Status", "Holding Register", "Input Register"}));
        QCOMPARE(m_prompter.errors, QStringList());
    }

    void captionsAndHeaders()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Set Modbus TCP Master Access"));
        // The classic width and at least the classic height.
        QCOMPARE(m_dialog->width(), 1100);
        QVERIFY(m_dialog->height() >= 337);
        QCOMPARE(pages()->tabText(0), QStringLiteral("Modbus Read"));
        QCOMPARE(pages()->tabText(1), QStringLiteral("Modbus Write"));
        QCOMPARE(writeGrid()->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Use FC 15/16"));
        // Column 13 of the read grid is expected at 285 pixels wide.
        QCOMPARE(readGrid()->columnWidth(13), 285);

        // Copy Row and Paste Row keep their captions in every language.
        m_app.Messages[Msg::ModbusOk] = QStringLiteral("Bestätigen");
        m_app.Messages[Msg::KnxCopyRow] = QStringLiteral("Zeile kopieren");
        m_app.Messages[Msg::KnxPasteRow] = QStringLiteral("Zeile einfügen");
        m_dialog->Set_Lang();
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_OK"))->text(), QStringLiteral("Bestätigen"));
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_CopyRow"))->text(), QStringLiteral("Copy Row"));
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_PasteRow"))->text(), QStringLiteral("Paste Row"));
    }

    void okWithAReadErrorWhileTheWritePageIsInFront()
    {
        // Port 65536 is one past the 0 to 65535 range named in the message.
        openWith({readRow(1), readRow(2, QStringLiteral("65536"))}, {writeRow(1)});
        const QByteArray before = readFile(path());
        Show_Page("TS_Modbus_Write");
        // OK validates the read table while the write page is in front. It reports the row and the
        // table, does not switch pages and does not write the file.
        click("Btn_OK");
        QCOMPARE(m_prompter.errors,
                 QStringList(QStringLiteral("Error row 2!! [Modbus Read] Port must be between 0 and 65535")));
        QCOMPARE(pages()->currentWidget(), page("TS_Modbus_Write"));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(readFile(path()), before);
    }

    void copyOnOnePageCannotBePastedOnTheOther()
    {
        openWith({readRow(1)}, {writeRow(1)});
        // The copied row belongs to the page it was copied on, so pasting it on the write page is
        // an error and writes nothing.
        goTo(readGrid(), 1, 2);
        click("Btn_CopyRow");
        Show_Page("TS_Modbus_Write");
        goTo(writeGrid(), 3, 2);
        click("Btn_PasteRow");
        QCOMPARE(m_prompter.errors, QStringList(QStringLiteral("Error!!! Copy a valid row before Paste it")));
        QCOMPARE(cell(writeGrid(), 3, 2), QString());

        Show_Page("TS_Modbus_Read");
        goTo(readGrid(), 3, 2);
        // On its own page the copy pastes into empty row 3 with no new error.
        click("Btn_PasteRow");
        QCOMPARE(m_prompter.errors.size(), 1);
        QCOMPARE(cell(readGrid(), 3, 2), QStringLiteral("127.0.0.1"));
        QCOMPARE(cell(readGrid(), 3, Modbus::Read::Mnemonic), QStringLiteral("read 1"));

        // A copy on the write page clears the read page's flag.
        Show_Page("TS_Modbus_Write");
        goTo(writeGrid(), 1, 2);
        click("Btn_CopyRow");
        Show_Page("TS_Modbus_Read");
        goTo(readGrid(), 4, 2);
        click("Btn_PasteRow");
        QCOMPARE(m_prompter.errors.size(), 2);
        QCOMPARE(cell(readGrid(), 4, 2), QString());
        Show_Page("TS_Modbus_Write");
        goTo(writeGrid(), 1, 2);
        m_prompter.answers.enqueue(true);
        click("Btn_PasteRow");
        // Pasting on the write page over its used row 1 asks before overwriting.
        QCOMPARE(m_prompter.questions,
                 QStringList(QStringLiteral("Row Already used. Do you want to overwrite the values?")));
    }

    void deleteOnTheWritePageNamesItsRowAndDeletesThere()
    {
        openWith({readRow(1), readRow(2), readRow(3)}, {writeRow(1), writeRow(2), writeRow(3)});
        // The read grid's current row is 3, but Delete uses the write grid's current row 2,
        // because the write page is in front.
        goTo(readGrid(), 3, 2);
        Show_Page("TS_Modbus_Write");
        goTo(writeGrid(), 2, 4);
        m_prompter.answers.enqueue(false);
        click("Btn_DelRow");
        QCOMPARE(m_prompter.questions, QStringList(QStringLiteral("Are you sure to delete the Row number 2")));
        QCOMPARE(cell(writeGrid(), 2, 2), QStringLiteral("127.0.1.2"));

        m_prompter.answers.enqueue(true);
        click("Btn_DelRow");
        QCOMPARE(cell(writeGrid(), 2, 2), QStringLiteral("127.0.1.3"));
        QCOMPARE(cell(writeGrid(), 3, 2), QString());
        // Deleting on the write page leaves the read grid's rows where they were.
        QCOMPARE(cell(readGrid(), 2, 2), QStringLiteral("127.0.0.2"));
        QCOMPARE(cell(readGrid(), 3, 2), QStringLiteral("127.0.0.3"));
    }

    void insertRowThenOkAsksForTheTableConcerned()
    {
        openWith({readRow(1), readRow(2)}, {writeRow(1), writeRow(2)});
        const QByteArray before = readFile(path());
        Show_Page("TS_Modbus_Write");
        goTo(writeGrid(), 1, 2);
        click("Btn_InsRow");
        QCOMPARE(cell(writeGrid(), 1, 2), QString());
        QCOMPARE(cell(writeGrid(), 1, 0), QStringLiteral("1"));
        QCOMPARE(cell(writeGrid(), 3, 2), QStringLiteral("127.0.1.2"));

        m_prompter.answers.enqueue(false);
        click("Btn_OK");
        // The question starts with the name of the table whose blank row ends it, here the write
        // table with 2 rows below it.
        QCOMPARE(m_prompter.questions,
                 QStringList(QStringLiteral("[Modbus Write] Row 1 has no address and ends the table: 2 rows below "
                                            "row 1 will be removed. Do you want to save anyway?")));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(readFile(path()), before);

        m_prompter.answers.enqueue(true);
        click("Btn_OK");
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
        Load_Modbus_Access(read, write, path());
        // After Yes the read table is saved whole, while write rows 1 and 2 are empty, so the rows
        // below the blank row were dropped.
        QCOMPARE(read.cell(2, Modbus::Read::IP_Address), QStringLiteral("127.0.0.2"));
        QCOMPARE(write.cell(1, Modbus::Write::IP_Address), QString());
        QCOMPARE(write.cell(2, Modbus::Write::IP_Address), QString());
    }

    void insertAtTheLastRowClearsIt()
    {
        QStringList read;
        for (int n = 1; n <= 512; ++n)
            read << readRow(n % 250 + 1);
        openWith(read, {});
        goTo(readGrid(), 512, 2);
        click("Btn_InsRow");
        // Inserting at the last row has no row to push down, so row 512 is cleared and row 511 is
        // left unchanged.
        QCOMPARE(cell(readGrid(), 512, 2), QString());
        QCOMPARE(cell(readGrid(), 511, 2), QStringLiteral("127.0.0.12"));
    }

    void reopeningShowsTheReadPageAndTheFile()
    {
        openWith({readRow(1)}, {writeRow(1)});
        Show_Page("TS_Modbus_Write");
        writeGrid()->model()->setData(writeGrid()->model()->index(0, Modbus::Write::Mnemonic), QStringLiteral("edited"));
        click("Btn_Cancel");
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        // Reopening after Cancel puts the read page in front and reloads the write grid's edited
        // cell from the file.
        open();
        QCOMPARE(pages()->currentWidget(), page("TS_Modbus_Read"));
        QCOMPARE(cell(writeGrid(), 1, Modbus::Write::Mnemonic), QStringLiteral("write 1"));
    }

    void loadErrorIsShownAndTheDialogOpensWithTheRowsRead()
    {
        QString broken = readRow(1);
        // Removing Port from the only read row makes the load report one error.
        broken.remove(QStringLiteral("Port=\"502\" "));
        openWith({broken}, {writeRow(1)});
        QCOMPARE(m_prompter.errors.size(), 1);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(cell(readGrid(), 1, 2), QStringLiteral("127.0.0.1"));
        // Row 1 keeps its IP address but shows no Slave_ID, and the write grid stays empty
        // although the file has a write row.
        QCOMPARE(cell(readGrid(), 1, Modbus::Read::Slave_ID), QString());
        QCOMPARE(cell(writeGrid(), 1, 2), QString());
    }

    void failedSaveIsShownAndTheDialogStaysOpen()
    {
        openWith({readRow(1)}, {writeRow(1)});
        // The path is moved into a folder that does not exist after the file was opened, so only
        // the save fails.
        m_app.State.File_ModbusTCPM_Access = m_dir.filePath(QStringLiteral("missing-folder/ModbusTCPM_SetAccess.xml"));
        click("Btn_OK");
        QCOMPARE(m_prompter.errors.size(), 1);
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_dialog->result() != int(QDialog::Accepted));
    }

    void clickInTheNumberColumnSelectsTheRowOfThatGrid()
    {
        open();
        Show_Page("TS_Modbus_Write");
        const QPoint centre = writeGrid()->visualRect(writeGrid()->model()->index(2, 0)).center();
        // A click in the write grid's number column selects that row there alone; each grid keeps
        // its own selection.
        QTest::mouseClick(writeGrid()->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(writeGrid()->selectionModel()->isRowSelected(2, {}));
        QVERIFY(!readGrid()->selectionModel()->isRowSelected(2, {}));
    }

    void pageApiAndOneUndoStackForBothPages()
    {
        openWith({}, {});
        using Tab = TFModbus_TCP_Master_Set_Access::Page;
        QCOMPARE(m_dialog->currentPage(), Tab::Read);
        // Without a page, applyCellChanges edits the current page, which is Read after opening.
        // With Tab::Write it edits the write table, and each call adds one step to the shared
        // stack.
        m_dialog->applyCellChanges({{1, Modbus::Read::Mnemonic, "read one"}}, QStringLiteral("first"));
        m_dialog->applyCellChanges(Tab::Write, {{400, Modbus::Write::Mnemonic, "write 400"}},
                                   QStringLiteral("second"));
        QCOMPARE(m_dialog->table(Tab::Read).cell(1, Modbus::Read::Mnemonic), QStringLiteral("read one"));
        QCOMPARE(m_dialog->table(Tab::Write).cell(400, Modbus::Write::Mnemonic), QStringLiteral("write 400"));
        QCOMPARE(m_dialog->undoStack()->count(), 2);

        // selectCell with a page brings that page's tab to the front, then sets and scrolls to the
        // 1-based cell: row 400 is model index 399.
        m_dialog->selectCell(Tab::Write, 400, Modbus::Write::Position);
        QCOMPARE(m_dialog->currentPage(), Tab::Write);
        QCOMPARE(pages()->currentWidget(), page("TS_Modbus_Write"));
        QCOMPARE(writeGrid()->currentIndex(), writeGrid()->model()->index(399, Modbus::Write::Position));
        QVERIFY(writeGrid()->viewport()->rect().contains(
            writeGrid()->visualRect(writeGrid()->model()->index(399, Modbus::Write::Position)).center()));

        // Two undos take both tables back to the file, so Cancel closes without asking.
        m_dialog->undoStack()->undo();
        m_dialog->undoStack()->undo();
        QCOMPARE(cell(readGrid(), 1, Modbus::Read::Mnemonic), QString());
        QCOMPARE(cell(writeGrid(), 400, Modbus::Write::Mnemonic), QString());
        // Back where the file left it: Cancel asks nothing.
        click("Btn_Cancel");
        QCOMPARE(m_prompter.questions, QStringList());
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(m_dialog->buttonBar());
    }
};

QTEST_MAIN(TestUModbus_TCP_Master_Set_Access)
#include "TestUModbus_TCP_Master_Set_Access.moc"
