/*
 * Checks that addImportTools gives the KNX dialog the CSV and ETS tools and the Modbus dialog only
 * the CSV tools, and that imports become cell changes applied through the dialog. init runs before
 * each test slot. It gives the slot a fresh temporary directory and Application whose access-file
 * paths point inside that directory. FakePrompter records the questions and errors shown and hands
 * out queued answers.
 */
#include "FakePrompter.h"
#include "TestFiles.h"
#include "import/ImportActions.h"
#include "import/ImportTools.h"
#include "shell/Application.h"
#include "tables/ButtonBar.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

QStringList toolTexts(ButtonBar *bar)
{
    QStringList texts;
    // Collects the texts of the actions in the button bar's tool-button menu.
    for (QAction *a : bar->toolButton()->menu()->actions())
        texts << a->text();
    return texts;
}

} // namespace

class TestImportTools : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // emplace destroys the previous temporary directory, which QTemporaryDir removes by
        // default, before the next test.
        dir.emplace();
        app = Application();
        app.State.Active_Conf_Dir = dir->path();
        app.State.File_KNX_Access = dir->filePath("KNX_SetAccess.xml");
        app.State.File_ModbusTCPM_Access = dir->filePath("ModbusTCPM_SetAccess.xml");
        app.State.File_ParGen = dir->filePath("ParGen.xml");
    }
    void knxToolsImportAsOneUndoableStep();
    void modbusToolsWorkOnThePageInFront();

private:
    std::optional<QTemporaryDir> dir;
    Application app;
};

void TestImportTools::knxToolsImportAsOneUndoableStep()
{
    FakePrompter prompter;
    TFKNXAccess dialog(app, prompter);
    addImportTools(dialog, app, prompter);
    for (const char *tool : {"Export CSV...", "Import CSV...", "Import ETS..."})
        QVERIFY(toolTexts(dialog.buttonBar()).contains(tool));
    dialog.FormShow();

    // A semicolon CSV with one row whose Mnemonic holds UTF-8 bytes, read back below as a single
    // accented character.
    writeFile(dir->filePath("k.csv"), "Source_Address;Destination_Address;APCI;Priority;Extended;ReTest;On_Change;"
                                      "Poll_Time;Position;Bit_Mode;Length;Mnemonic\r\n"
                                      "1.1.1;1/1/1;Write;Low;N;N;Y;;0;No;2;Pompe \xC3\xA0 chaleur\r\n");
    auto changes = importCsvFile(dir->filePath("k.csv"), app, prompter, dialog.table());
    QVERIFY(changes);
    // The prompter records the replace-or-append question; either way the row lands in row 1 of
    // the empty table.
    QCOMPARE(prompter.questions, QStringList{"Replace the rows of the table with the rows of the file? "
                                             "No adds them after the last row in use."});
    dialog.applyCellChanges(*std::move(changes), "Import CSV...");
    QCOMPARE(dialog.table().cell(1, Knx::Mnemonic), "Pompe \u00e0 chaleur");

    // A missing file yields no changes and an error through the prompter, not an exception.
    changes = importEtsFile(QStringLiteral(TEST_DATA_DIR "/ets/does-not-exist.csv"), &dialog, app, prompter,
                            dialog.table());
    QVERIFY(!changes);
    QVERIFY(prompter.errors.last().startsWith("Cannot read "));

    // One undo reverts the whole CSV import, and the access file was never written.
    dialog.undoStack()->undo();
    QCOMPARE(dialog.table().cell(1, Knx::Source_Address), "");
    QVERIFY(!QFile::exists(app.State.File_KNX_Access)); // nothing written before OK
}

void TestImportTools::modbusToolsWorkOnThePageInFront()
{
    FakePrompter prompter;
    // false answers the replace question with No, so the rows are appended.
    prompter.answers.enqueue(false); // append
    TFModbus_TCP_Master_Set_Access dialog(app, prompter);
    addImportTools(dialog, app, prompter);
    for (const char *tool : {"Export CSV...", "Import CSV..."})
        QVERIFY(toolTexts(dialog.buttonBar()).contains(tool));
    QVERIFY(!toolTexts(dialog.buttonBar()).contains("Import ETS..."));
    dialog.FormShow();
    // Tab 1 is the Write page, and the import reaches only that page's table.
    dialog.findChild<QTabWidget *>()->setCurrentIndex(1);
    using Page = TFModbus_TCP_Master_Set_Access::Page;
    QCOMPARE(dialog.currentPage(), Page::Write);

    writeFile(dir->filePath("w.csv"), "IP_Address,Port,Slave_ID,Type,Address,NPoint,PollTime,OnChange,MaxError,"
                                      "Position,Bit,Mnemonic\n10.0.0.5,502,3,Coil Status,1,1,0,Y,3,7,0,Klappe\n");
    auto changes = importCsvFile(dir->filePath("w.csv"), app, prompter, dialog.table(dialog.currentPage()));
    QVERIFY(changes);
    dialog.applyCellChanges(dialog.currentPage(), *std::move(changes), "Import CSV...");
    QCOMPARE(dialog.table(Page::Write).cell(1, Modbus::Write::Mnemonic), "Klappe");
    QCOMPARE(dialog.table(Page::Read).cell(1, Modbus::Read::IP_Address), "");
}

QTEST_MAIN(TestImportTools)
#include "TestImportTools.moc"
