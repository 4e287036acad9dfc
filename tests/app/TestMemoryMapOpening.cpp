#include "app/MemoryMapOpening.h"

#include "FakePrompter.h"
#include "app/CreateDialogs.h"
#include "memory/MemoryFixtures.h"
#include "memory/MemoryMapWindow.h"
#include "platform/Echo.h"
#include "shell/Application.h"
#include "store/ConfFolders.h"
#include "tables/AccessGrid.h"
#include "tables/ButtonBar.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "GuiHelpers.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace Memory;

namespace {

// Clicks the item of the tree: the group's index, then the children's.
void clickFinding(MemoryMapWindow *map, int group, std::initializer_list<int> path)
{
    auto *tree = Gui::child<QTreeWidget>(map, QStringLiteral("TV_Findings"));
    QTreeWidgetItem *item = tree->topLevelItem(group);
    for (int index : path) {
        item->setExpanded(true);
        item = item->child(index);
    }
    Gui::clickIndex(tree, tree->indexFromItem(item));
}

// The update dialog is never opened here.
class NoEcho : public EchoClient
{
public:
    int echo(const QString &, int, int) override { return 0; }
};

QAction *tool(ButtonBar *bar, const QString &text)
{
    for (QAction *a : bar->findChildren<QAction *>()) {
        if (a->text() == text)
            return a;
    }
    qFatal("no tool %s", qPrintable(text));
}

} // namespace

// Saved files: the clean configuration plus a KNX object fed by nothing (KNX row 3)
// and a read request nobody uses (read row 2).
class TestMemoryMapOpening : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        m_app.emplace();
        m_app->Messages.Load_Default_Messages();
        m_app->State.Active_Conf_Dir = m_dir->path();
        Set_Files(m_app->State);
        const MemoryTables t(cleanKnx() + QList{knxRow("100", "No", "1")},
                             cleanReads() + QList{readRow("127.0.0.3", "Input Register", "0", "1", "300")},
                             cleanWrites());
        Save_KNX_Access(t.knx, m_app->State.File_KNX_Access);
        Save_Modbus_Access(t.read, t.write, m_app->State.File_ModbusTCPM_Access);
        m_prompter = FakePrompter();
        m_parent.emplace();
        m_dialogs.emplace(&*m_parent, *m_app, m_prompter, m_echo, nullptr, nullptr);
    }
    void cleanup()
    {
        m_dialogs.reset();
        m_parent.reset();
    }

    // From the main window: a clicked finding opens its row's dialog at that row,
    // and the map shows what the dialog saved.
    void fromTheFilesARowOpensItsDialog()
    {
        int selectedRow = 0;
        int selectedColumn = 0;
        QString openedDialog;
        int warningsAfter = -1;
        QTimer::singleShot(0, this, [&] {
            auto *map = qobject_cast<MemoryMapWindow *>(QApplication::activeModalWidget());
            QVERIFY(map);
            QTimer::singleShot(0, this, [&] {
                auto *knx = qobject_cast<TFKNXAccess *>(QApplication::activeModalWidget());
                QVERIFY(knx);
                openedDialog = QStringLiteral("TFKNXAccess");
                // The row is selected once the dialog has loaded its file.
                QVERIFY(QTest::qWaitFor([&] { return knx->grid()->currentRow() != 1; }, 500));
                const QModelIndex current = knx->grid()->currentIndex();
                selectedRow = knx->grid()->currentRow();
                selectedColumn = current.column();
                // Feed the object and save: the warning goes.
                knx->applyCellChanges({{3, Knx::Position, QStringLiteral("0")}, {3, Knx::Length, QStringLiteral("4")}},
                                      QStringLiteral("move"));
                QTest::mouseClick(knx->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
            });
            clickFinding(map, 0, {0}); // Warning: KNX object that no Modbus request touches: KNX row 3
            warningsAfter = map->analysis().count(Severity::Warning);
            map->reject();
        });
        showFileMemoryMap(*m_app, m_prompter, *m_dialogs, nullptr);
        QCOMPARE(openedDialog, QStringLiteral("TFKNXAccess"));
        QCOMPARE(selectedRow, 3);
        QCOMPARE(selectedColumn, int(Knx::Position));
        QVERIFY2(m_prompter.errors.isEmpty(), qPrintable(m_prompter.errors.join('\n')));
        QCOMPARE(warningsAfter, 0);
    }

    // From a dialog: the grid as it is, unsaved, and a click selects the row in it.
    void fromTheModbusDialogARowIsSelected()
    {
        TFModbus_TCP_Master_Set_Access *modbus = m_dialogs->modbusTcpMasterSetAccess();
        int selectedRow = 0;
        QList<int> notesSeen;
        QTimer::singleShot(0, this, [&] {
            tool(modbus->buttonBar(), QStringLiteral("Memory Map"))->trigger();
            auto *map = modbus->findChild<MemoryMapWindow *>();
            QVERIFY(map && map->isVisible());
            notesSeen << map->analysis().count(Severity::Note);
            // An unsaved edit of the grid: the unused read now overlaps read row 1.
            modbus->applyCellChanges(TFModbus_TCP_Master_Set_Access::Page::Read,
                                     {{2, Modbus::Read::Position, QStringLiteral("1")}}, QStringLiteral("move"));
            QCOMPARE(map->analysis().count(Severity::Error), 1);
            clickFinding(map, 0, {0, 1}); // Error: two reads overlap: its second row, read row 2
            selectedRow = modbus->grid(TFModbus_TCP_Master_Set_Access::Page::Read)->currentRow();
            m_prompter.answers.enqueue(true); // leave without saving
            modbus->reject();
            QVERIFY(!map->isVisible());
        });
        modbus->exec();
        QCOMPARE(notesSeen, QList{1});
        QCOMPARE(selectedRow, 2);
        QCOMPARE(modbus->currentPage(), TFModbus_TCP_Master_Set_Access::Page::Read);
    }

private:
    std::optional<QTemporaryDir> m_dir;
    std::optional<Application> m_app;
    FakePrompter m_prompter;
    NoEcho m_echo;
    std::optional<QWidget> m_parent; // of the dialogs
    std::optional<DialogSet> m_dialogs;
};

QTEST_MAIN(TestMemoryMapOpening)
#include "TestMemoryMapOpening.moc"
