#include "FakePrompter.h"

#include "shell/Application.h"
#include "ui/Look.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/ButtonBar.h"
#include "tables/KnxAccessFile.h"
#include "tables/UKNXAccess.h"
#include "shell/MessagesGrid.h"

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
    return QStringLiteral(R"(<row Enable="%2" Source_Address="1.1.%1" Destination_Address="1/1/%1" APCI="Write" )"
                          R"(Priority="Low" Format="None" MultiplicationFactor="" Extended="" ReTest="" )"
                          R"(On_Command="N" On_Change="" On_Timer="N" Poll_Time="" Position="%1" Bit_Mode="No" )"
                          R"(Length="1" TimeOut="0" Mnemonic="object %1"/>)")
        .arg(n)
        .arg(enable);
}

QByteArray knxFile(const QStringList &rows)
{
    return ("<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>" + rows.join(QString()) + "</KNX_in_Write></BACnet_to_KNX>")
        .toUtf8();
}

QStringList validRows(int count)
{
    QStringList rows;
    for (int n = 1; n <= count; ++n)
        rows << knxRow(n);
    return rows;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestUKNXAccess : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Application m_app;
    FakePrompter m_prompter;
    std::unique_ptr<TFKNXAccess> m_dialog;

    QString Path() const { return m_app.State.File_KNX_Access; }
    AccessGrid *Grid() const { return m_dialog->findChild<AccessGrid *>(QStringLiteral("ACG_KNX_in_Write")); }
    AccessTableModel *Model() const { return Grid()->Model(); }
    QString Cell(int row, int col) const { return Model()->index(row - 1, col).data().toString(); }
    Qt::CheckState Check(int row, int col) const
    {
        return Model()->index(row - 1, col).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }
    void Click(const char *button) { m_dialog->findChild<QPushButton *>(QLatin1String(button))->click(); }
    void goTo(int row, int col) { Grid()->setCurrentIndex(Model()->index(row - 1, col)); }
    QPoint Centre(int row, int col) const { return Grid()->visualRect(Model()->index(row - 1, col)).center(); }

    void openWith(const QStringList &rows)
    {
        writeFile(Path(), knxFile(rows));
        Open();
    }
    void Open()
    {
        m_dialog->FormShow();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

private slots:
    // The program's font: the column widths were chosen for it.
    void initTestCase() { Look::Install(*qApp); }

    void init()
    {
        QVERIFY(m_dir.isValid());
        m_app = Application();
        m_app.State.File_KNX_Access = m_dir.filePath(QStringLiteral("KNX_SetAccess.xml"));
        QFile::remove(Path());
        m_prompter = FakePrompter();
        m_dialog = std::make_unique<TFKNXAccess>(m_app, m_prompter);
    }

    void cleanup() { m_dialog.reset(); }

    void firstShowingOfANewConfiguration()
    {
        Open();
        QCOMPARE(Model()->rowCount(), 1024);
        QCOMPARE(Model()->columnCount(), 19);
        for (int row = 1; row <= 1024; ++row) {
            QCOMPARE(Cell(row, 0), QString::number(row));
            QCOMPARE(Check(row, Knx::Enable), Qt::Checked);
            for (int col = Knx::Source_Address; col <= Knx::Mnemonic; ++col) {
                if (Model()->Kind(col) == ColumnKind::CheckBox)
                    QCOMPARE(Check(row, col), Qt::Unchecked);
                else
                    QCOMPARE(Cell(row, col), QString());
            }
        }
        const QStringListModel *positions = Model()->Items(Knx::Position);
        QCOMPARE(positions->rowCount(), 1439);
        QCOMPARE(positions->stringList().first(), QStringLiteral("0"));
        QCOMPARE(positions->stringList().last(), QStringLiteral("1438"));
        QCOMPARE(Model()->Items(Knx::Bit_Mode)->stringList(),
                 QStringList({"No", "0", "1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(m_prompter.errors, QStringList());
        // Every column shows at its width.
        QCOMPARE(Grid()->horizontalScrollBar()->maximum(), 0);
    }

    void captionsAndHeaders()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("KNX Set Access"));
        QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("L_SW_Desc"))->text(), QStringLiteral("KNX Set Access"));
        QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("L_SW_Code"))->text(), QStringLiteral("TGS520"));
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_PasteRow"))->text(), QStringLiteral("Paste Row"));
        QCOMPARE(Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N"));
        QCOMPARE(Model()->headerData(Knx::MultiplicationFactor, Qt::Horizontal).toString(), QStringLiteral("Mul. Factor"));
        QCOMPARE(Grid()->columnWidth(Knx::Format), 110);
        // At least the classic height (TestGridKeys checks the rows in view).
        QVERIFY(m_dialog->height() >= 337);
        QVERIFY(m_dialog->width() >= 1205);

        for (int col = 0; col < 19; ++col)
            QCOMPARE(Grid()->columnWidth(col), Model()->Columns()[size_t(col)].Width);

        // A longer translation widens its column, and the dialog keeps every column in view.
        const QString longHeader = QStringLiteral("Modalità bit dell'oggetto");
        m_app.Messages[204] = longHeader;
        m_app.Messages[878] = QStringLiteral("Zeile einfügen");
        m_dialog->Set_Lang();
        QCOMPARE(Model()->headerData(Knx::Bit_Mode, Qt::Horizontal).toString(), longHeader);
        QVERIFY(Grid()->columnWidth(Knx::Bit_Mode) > Grid()->horizontalHeader()->fontMetrics().horizontalAdvance(longHeader));
        QCOMPARE(Grid()->columnWidth(Knx::Length), 55);
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_PasteRow"))->text(),
                 QStringLiteral("Zeile einfügen"));
        Open();
        QCOMPARE(Grid()->horizontalScrollBar()->maximum(), 0);
    }

    void uncheckingEnableRenumbers()
    {
        openWith(validRows(5));
        QCOMPARE(Cell(4, 0), QStringLiteral("4"));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Centre(2, Knx::Enable));
        QCOMPARE(Model()->table().cell(2, Knx::Enable), QStringLiteral("N"));
        QCOMPARE(Cell(1, 0), QStringLiteral("1"));
        QCOMPARE(Cell(2, 0), QString());
        QCOMPARE(Cell(3, 0), QStringLiteral("2"));
        QCOMPARE(Cell(1024, 0), QStringLiteral("1023"));

        // Another check-box column leaves the numbers alone.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Centre(3, Knx::Extended));
        QCOMPARE(Model()->table().cell(3, Knx::Extended), QStringLiteral("Y"));
        QCOMPARE(Cell(3, 0), QStringLiteral("2"));

        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Centre(2, Knx::Enable));
        QCOMPARE(Cell(2, 0), QStringLiteral("2"));
        QCOMPARE(Cell(3, 0), QStringLiteral("3"));
    }

    void keyboardTogglesAndEnterNeverPressesOk()
    {
        openWith(validRows(3));
        Grid()->setFocus();
        goTo(2, Knx::Enable);
        QTest::keyClick(Grid(), Qt::Key_Space);
        QCOMPARE(Model()->table().cell(2, Knx::Enable), QStringLiteral("N"));
        QCOMPARE(Cell(3, 0), QStringLiteral("2"));

        const QByteArray before = readFile(Path());
        QTest::keyClick(Grid(), Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(readFile(Path()), before);
    }

    void insertRowThenOkAsksBeforeDroppingRowsBelow()
    {
        openWith(validRows(3));
        const QByteArray before = readFile(Path());
        goTo(2, Knx::Source_Address);
        Click("Btn_InsRow");
        QCOMPARE(Cell(2, Knx::Source_Address), QString());
        QCOMPARE(Check(2, Knx::Enable), Qt::Unchecked);
        QCOMPARE(Cell(3, Knx::Source_Address), QStringLiteral("1.1.2"));
        QCOMPARE(Cell(4, Knx::Source_Address), QStringLiteral("1.1.3"));
        QCOMPARE(Cell(2, 0), QStringLiteral("2")); // not renumbered
        QCOMPARE(Cell(3, 0), QStringLiteral("3"));

        m_prompter.answers.enqueue(false);
        Click("Btn_OK");
        QCOMPARE(m_prompter.questions,
                 QStringList(QStringLiteral("Row 2 has no address and ends the table: 2 rows below row 2 will be "
                                            "removed. Do you want to save anyway?")));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(readFile(Path()), before);

        m_prompter.answers.enqueue(true);
        Click("Btn_OK");
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(!m_dialog->isVisible());
        Table saved(Knx::Layout);
        Load_KNX_Access(saved, Path());
        QCOMPARE(saved.cell(1, Knx::Source_Address), QStringLiteral("1.1.1"));
        QCOMPARE(saved.cell(2, Knx::Source_Address), QString());
        QCOMPARE(saved.cell(3, Knx::Source_Address), QString());
        QCOMPARE(m_prompter.errors, QStringList());
    }

    void okWithoutRowsBelowSavesWithoutAQuestion()
    {
        openWith(validRows(2));
        Model()->setData(Model()->index(1, Knx::Mnemonic), QStringLiteral("renamed"));
        Click("Btn_OK");
        QCOMPARE(m_prompter.questions, QStringList());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        Table saved(Knx::Layout);
        Load_KNX_Access(saved, Path());
        QCOMPARE(saved.cell(2, Knx::Mnemonic), QStringLiteral("renamed"));
    }

    void okWithAnInvalidRowShowsTheMessageAndStays()
    {
        QStringList rows = validRows(2);
        rows[1].replace(QStringLiteral("Length=\"1\""), QStringLiteral("Length=\"20\""));
        openWith(rows);
        const QByteArray before = readFile(Path());
        Click("Btn_OK");
        QCOMPARE(m_prompter.errors,
                 QStringList(QStringLiteral("Error row 2!! [KNX in Write] Length must be between 1 and 14")));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(readFile(Path()), before);
    }

    void deleteRowAsksWithTheCurrentRow()
    {
        openWith(validRows(4));
        goTo(3, Knx::APCI);
        m_prompter.answers.enqueue(false);
        Click("Btn_DelRow");
        QCOMPARE(m_prompter.questions, QStringList(QStringLiteral("Are you sure to delete the Row number 3")));
        QCOMPARE(Cell(3, Knx::Source_Address), QStringLiteral("1.1.3"));

        m_prompter.answers.enqueue(true);
        Click("Btn_DelRow");
        QCOMPARE(Cell(3, Knx::Source_Address), QStringLiteral("1.1.4"));
        QCOMPARE(Cell(4, Knx::Source_Address), QString());
    }

    void copyAndPaste()
    {
        openWith(validRows(2));
        goTo(5, Knx::Source_Address);
        Click("Btn_PasteRow");
        QCOMPARE(m_prompter.errors, QStringList(QStringLiteral("Error!!! Copy a valid row before Paste it")));
        QCOMPARE(Cell(5, Knx::Source_Address), QString());

        goTo(1, Knx::Source_Address);
        Click("Btn_CopyRow");
        goTo(5, Knx::Mnemonic);
        Click("Btn_PasteRow");
        QCOMPARE(m_prompter.questions, QStringList());
        for (int col = 1; col <= 18; ++col)
            QCOMPARE(Model()->table().cell(5, col), Model()->table().cell(1, col));
        QCOMPARE(Cell(5, Knx::Mnemonic), QStringLiteral("object 1"));

        m_prompter.answers.enqueue(false);
        goTo(2, Knx::Source_Address);
        Click("Btn_PasteRow");
        QCOMPARE(m_prompter.questions,
                 QStringList(QStringLiteral("Row Already used. Do you want to overwrite the values?")));
        QCOMPARE(Cell(2, Knx::Source_Address), QStringLiteral("1.1.2"));

        // A new showing forgets the copy; the clipboard holds no rows now.
        m_dialog->FormShow();
        QApplication::clipboard()->setText(QStringLiteral("a text, no rows"));
        goTo(6, Knx::Source_Address);
        Click("Btn_PasteRow");
        QCOMPARE(m_prompter.errors.size(), 2);
        QCOMPARE(Cell(6, Knx::Source_Address), QString());
    }

    void cancelAfterEditsAndReopeningShowsTheFile()
    {
        openWith(validRows(2));
        const QByteArray before = readFile(Path());
        Model()->setData(Model()->index(0, Knx::Source_Address), QStringLiteral("2.2.2"));
        goTo(1, Knx::Source_Address);
        Click("Btn_InsRow");
        // Something changed: Cancel asks first, and Yes closes without saving.
        Click("Btn_Cancel");
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_prompter.questions, QStringList(m_app.Messages[167]));
        QCOMPARE(readFile(Path()), before);

        Open();
        QCOMPARE(Cell(1, Knx::Source_Address), QStringLiteral("1.1.1"));
        QCOMPARE(Cell(2, Knx::Source_Address), QStringLiteral("1.1.2"));
        QCOMPARE(Grid()->currentIndex(), Model()->index(0, 1));
    }

    void loadErrorIsShownAndTheDialogOpensWithTheRowsRead()
    {
        QStringList rows = validRows(3);
        rows[2].remove(QStringLiteral("Position=\"3\" "));
        openWith(rows);
        QCOMPARE(m_prompter.errors.size(), 1);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(Cell(2, Knx::Source_Address), QStringLiteral("1.1.2"));
        QCOMPARE(Cell(3, Knx::Poll_Time), QString());
        QCOMPARE(Cell(3, Knx::Source_Address), QStringLiteral("1.1.3"));
        QCOMPARE(Cell(3, Knx::Bit_Mode), QString());
        QCOMPARE(Cell(3, 0), QStringLiteral("3"));
    }

    void failedSaveIsShownAndTheDialogStaysOpen()
    {
        openWith(validRows(1));
        m_app.State.File_KNX_Access = m_dir.filePath(QStringLiteral("missing-folder/KNX_SetAccess.xml"));
        Click("Btn_OK");
        QCOMPARE(m_prompter.errors.size(), 1);
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_dialog->result() != int(QDialog::Accepted));
    }

    void clickInTheNumberColumnSelectsTheRow()
    {
        Open();
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Centre(4, 0));
        QVERIFY(Grid()->selectionModel()->isRowSelected(3, {}));
        QCOMPARE(Grid()->selectionModel()->selectedIndexes().size(), 19);
    }

    void positionEditorUsesTheSharedList()
    {
        openWith(validRows(1));
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        const QModelIndex index = Model()->index(0, Knx::Position);
        Grid()->setCurrentIndex(index);
        Grid()->edit(index);
        auto *combo = Grid()->viewport()->findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->model(), Model()->Items(Knx::Position));
        QCOMPARE(combo->currentText(), QStringLiteral("1"));
        combo->showPopup();
        QVERIFY(QApplication::allWidgets().size() - widgetsBefore < 30);
        combo->hidePopup();

        combo->setCurrentIndex(1200);
        emit combo->activated(1200);
        QCOMPARE(Cell(1, Knx::Position), QStringLiteral("1200"));
        QTRY_VERIFY(!Grid()->viewport()->findChild<QComboBox *>());
        QCOMPARE(Model()->Items(Knx::Position)->rowCount(), 1439);
    }

    void apciTakesFreeText()
    {
        openWith(validRows(1));
        const QModelIndex index = Model()->index(0, Knx::APCI);
        Grid()->setCurrentIndex(index);
        Grid()->edit(index);
        auto *combo = Grid()->viewport()->findChild<QComboBox *>();
        QVERIFY(combo && combo->isEditable());
        QCOMPARE(combo->currentText(), QStringLiteral("Write"));
        combo->setEditText(QStringLiteral("500"));
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_COMPARE(Cell(1, Knx::APCI), QStringLiteral("500"));
        QCOMPARE(Model()->Items(Knx::APCI)->stringList(), QStringList({"Read", "Write"}));
    }

    void buttonBarKeepsItsButtonsAndTakesTools()
    {
        Open();
        const int width = m_dialog->width();
        const int lefts[] = {16, 134, 252, 370, 490, 606};
        const char *const names[] = {"Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"};
        auto *tools = m_dialog->findChild<QToolButton *>(QStringLiteral("Btn_Tools"));
        QVERIFY(tools && !tools->isVisible());

        QAction *first = m_dialog->buttonBar()->addTool(Msg::Copy);
        QAction *second = m_dialog->buttonBar()->addTool(Msg::Paste);
        m_dialog->Set_Lang();
        QTRY_VERIFY(tools->isVisible());
        for (int i = 0; i < 6; ++i) {
            const auto *button = m_dialog->findChild<QPushButton *>(QLatin1String(names[i]));
            QCOMPARE(button->geometry(), QRect(lefts[i], 6, 110, 28));
        }
        QVERIFY(tools->geometry().left() >= 606 + 110);
        QCOMPARE(tools->text(), QStringLiteral("Tools"));
        QCOMPARE(first->text(), QStringLiteral("Copy"));
        QCOMPARE(tools->menu()->actions(), QList<QAction *>({first, second}));
        QCOMPARE(m_dialog->width(), width);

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
        m_dialog->applyCellChanges(changes, QStringLiteral("Replace All"));
        QCOMPARE(m_dialog->table().cell(900, Knx::Mnemonic), QStringLiteral("bulk 900"));
        QCOMPARE(m_dialog->undoStack()->count(), 1);
        QCOMPARE(m_dialog->undoStack()->undoText(), QStringLiteral("Replace All"));
        m_dialog->undoStack()->undo();
        QCOMPARE(Cell(900, Knx::Mnemonic), QString());
        QCOMPARE(Cell(2, Knx::Mnemonic), QStringLiteral("object 2"));

        m_dialog->selectCell(900, Knx::Position);
        QCOMPARE(Grid()->currentIndex(), Model()->index(899, Knx::Position));
        QCOMPARE(Grid()->selectionModel()->selectedIndexes(), QModelIndexList({Model()->index(899, Knx::Position)}));
        QVERIFY(Grid()->viewport()->rect().contains(Centre(900, Knx::Position)));

        // A new showing starts with no steps.
        m_dialog->FormShow();
        QCOMPARE(m_dialog->undoStack()->count(), 0);
    }

    void escapeAsksOnlyWhenSomethingChanged()
    {
        openWith(validRows(2));
        QTest::keyClick(Grid(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_prompter.questions, QStringList());

        Open();
        Model()->setData(Model()->index(0, Knx::Mnemonic), QStringLiteral("edited"));
        m_prompter.answers.enqueue(false);
        QTest::keyClick(Grid(), Qt::Key_Escape);
        QCOMPARE(m_prompter.questions, QStringList(m_app.Messages[167]));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(Cell(1, Knx::Mnemonic), QStringLiteral("edited"));

        // Undone back to the file: nothing to lose, no question.
        m_dialog->undoStack()->undo();
        m_dialog->close();
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_prompter.questions.size(), 1);
    }

    void rowButtonsActOnTheSelectedRows()
    {
        openWith(validRows(6));
        const auto select = [&](std::initializer_list<int> rows) {
            Grid()->clearSelection();
            for (int row : rows)
                Grid()->selectionModel()->select(Model()->index(row - 1, Knx::Mnemonic), QItemSelectionModel::Select);
        };
        const auto mnemonics = [&](int count) {
            QStringList texts;
            for (int row = 1; row <= count; ++row)
                texts << Cell(row, Knx::Mnemonic);
            return texts;
        };

        select({2, 4, 5});
        m_prompter.answers.enqueue(true);
        Click("Btn_DelRow");
        QCOMPARE(m_prompter.questions, QStringList(QStringLiteral("Are you sure to delete the 3 selected rows?")));
        QCOMPARE(mnemonics(4), QStringList({"object 1", "object 3", "object 6", ""}));

        select({1, 2});
        Click("Btn_InsRow");
        QCOMPARE(mnemonics(6), QStringList({"", "object 1", "", "object 3", "object 6", ""}));
        QCOMPARE(m_prompter.questions.size(), 1);

        select({2, 4});
        Click("Btn_CopyRow");
        goTo(7, Knx::Mnemonic);
        Click("Btn_PasteRow");
        QCOMPARE(Cell(7, Knx::Mnemonic), QStringLiteral("object 1"));
        QCOMPARE(Cell(8, Knx::Mnemonic), QStringLiteral("object 3"));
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
        const QImage image = Grid()->viewport()->grab().toImage();
        const auto pixel = [&](int row, int col) {
            const QRect r = Grid()->visualRect(Model()->index(row - 1, col));
            return QColor(image.pixel(r.right() - 3, r.top() + 3));
        };
        QCOMPARE(pixel(2, Knx::Mnemonic), QColor(0xB6CAEA));
        QCOMPARE(pixel(1, Knx::Source_Address), QColor(0xE0FAFE));
        QCOMPARE(pixel(1, Knx::Enable), QColor(0xFFD8B0));
    }
};

QTEST_MAIN(TestUKNXAccess)
#include "TestUKNXAccess.moc"
