/*
 * Builds and runs the Modbus TCP master access dialog. It holds two tables, read and write, each
 * shown through an AccessTableModel in an AccessGrid on its own tab page, with a find bar, an
 * error panel and a button panel around them. The constructor wires the buttons, the find bar and
 * the error panel to whichever page is in front; FormCreate sizes the dialog and Set_Lang fills in
 * its texts. Each exec() runs FormShow first, which reloads both tables from the configuration
 * file and resets the copy flags, row actions, find bar and error list. OK checks both tables,
 * stops at the first failure and otherwise saves both into one file; the row buttons hand the grid
 * in front to GridActions.
 */
#include "tables/UModbus_TCP_Master_Set_Access.h"

#include "shell/Msg.h"
#include "shell/Application.h"
#include "ui/Look.h"
#include "platform/Guard.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/ButtonBar.h"
#include "tables/GridActions.h"
#include "tables/ErrorPanel.h"
#include "tables/FindBar.h"
#include "tables/ModbusAccessFile.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Column backgrounds by kind of field: address, timing, memory placement and swap. Both column
// tables share them, so the same kind of field looks alike on both pages.
const QColor addressColour(0xE0FAFE);
const QColor timingColour(0xA8FFA8);
const QColor memoryColour(0xFCD6F4);
const QColor swapColour(0xFFFFA8);

// Grid columns 0..13 of the read grid: header message, width, background.
const std::array<GridColumn, 14> ReadColumns = {{
    {Msg::ReadHeaderNumber, 40, {}},
    {Msg::ReadHeaderEnable, 50, QColor(0xFFD8B0)},
    {Msg::ReadHeaderSlaveIp, 101, addressColour},
    {Msg::ReadHeaderPort, 45, addressColour},
    {Msg::ReadHeaderSlaveId, 55, addressColour},
    {Msg::ReadHeaderType, 100, addressColour},
    {Msg::ReadHeaderAddress, 55, addressColour},
    {Msg::ReadHeaderNPoint, 45, addressColour},
    {Msg::ReadHeaderPollTime, 60, timingColour},
    {Msg::ReadHeaderMaxError, 64, timingColour},
    {Msg::ReadHeaderPosition, 60, memoryColour},
    {Msg::ReadHeaderStartBit, 60, memoryColour},
    {Msg::ReadHeaderSwap, 40, swapColour},
    {Msg::ReadHeaderMnemonic, 285, Qt::white},
}};

// Grid columns 0..16 of the write grid.
const std::array<GridColumn, 17> WriteColumns = {{
    {Msg::WriteHeaderNumber, 40, {}},
    {Msg::WriteHeaderEnable, 50, QColor(0xFFD8B0)},
    {Msg::WriteHeaderSlaveIp, 101, addressColour},
    {Msg::WriteHeaderPort, 45, addressColour},
    {Msg::WriteHeaderSlaveId, 55, addressColour},
    {Msg::WriteHeaderType, 100, addressColour},
    {Msg::WriteHeaderAddress, 55, addressColour},
    {Msg::WriteHeaderNPoint, 45, addressColour},
    {Msg::WriteHeaderUseFc1516, 85, QColor(0xD5D5FF)},
    {Msg::WriteHeaderPollTime, 60, timingColour},
    {Msg::WriteHeaderOnChange, 66, timingColour},
    {Msg::WriteHeaderOnCmd, 56, timingColour},
    {Msg::WriteHeaderMaxError, 62, timingColour},
    {Msg::WriteHeaderPosition, 55, memoryColour},
    {Msg::WriteHeaderStartBit, 55, memoryColour},
    {Msg::WriteHeaderSwap, 40, swapColour},
    {Msg::WriteHeaderMnemonic, 90, Qt::white},
}};

constexpr int ClientWidth = 1100;
constexpr int ClientHeight = 337;
constexpr int RowsInView = 8; // at least, beside the find bar and the error panel

// Wraps the grid in a page with no margins, moving its parent from the tab widget to the page, and
// adds the page as a tab with an empty caption that Set_Lang names later. The returned page is
// what readActive and selectCell compare against.
QWidget *addPage(QTabWidget *pages, const QString &name, AccessGrid *grid)
{
    auto *page = new QWidget(pages);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    grid->setParent(page);
    layout->addWidget(grid);
    pages->addTab(page, QString());
    return page;
}

} // namespace

// m_read and m_write are built with their layouts before the body runs, so they already exist when
// the models below are handed them.
TFModbus_TCP_Master_Set_Access::TFModbus_TCP_Master_Set_Access(Application &app, Prompter &prompter,
                                                               QWidget *parent)
    : QDialog(parent), m_app(app), m_prompter(prompter), m_read(Modbus::ReadLayout), m_write(Modbus::WriteLayout)
{
    setObjectName(QStringLiteral("FModbus_TCP_Master_Set_Access"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_title = addTitlePanel(this, layout, app.State.SW_Code);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    m_readModel = new AccessTableModel(m_read, app.Messages, ReadColumns, this);
    m_writeModel = new AccessTableModel(m_write, app.Messages, WriteColumns, this);
    ACG_Modbus_Read = new AccessGrid(m_readModel, QStringLiteral("ACG_Modbus_Read"), PageControl1);
    ACG_Modbus_Write = new AccessGrid(m_writeModel, QStringLiteral("ACG_Modbus_Write"), PageControl1);
    TS_Modbus_Read = addPage(PageControl1, QStringLiteral("TS_Modbus_Read"), ACG_Modbus_Read);
    TS_Modbus_Write = addPage(PageControl1, QStringLiteral("TS_Modbus_Write"), ACG_Modbus_Write);
    m_findBar = new FindBar(app.Messages, this);
    // The find bar starts on the read grid, the page FormShow puts in front; the currentChanged
    // handler moves it from then on.
    m_findBar->setGrid(ACG_Modbus_Read);
    for (AccessGrid *grid : {ACG_Modbus_Read, ACG_Modbus_Write})
        keepRowsInView(grid, RowsInView);
    m_findBar->installShortcuts(this);
    layout->addWidget(m_findBar);
    layout->addWidget(PageControl1, 1);
    m_actions = new GridActions(app.Messages, prompter, this);
    m_errorPanel = new ErrorPanel(app.Messages, this);
    // Each time the panel asks, the check recomputes every failure of both tables. The first
    // lambda sends write failures to entry table 1 and all others to 0. The second names a column
    // by its model's current header, so entries use the language last set.
    m_errorPanel->setCheck([this] {
        // Entry table 1 is the write page; the number columns show the row index.
        return failureEntries(
            modbusFailures(m_read, m_write, FailuresWanted::All),
            [](const RowFailure &f) { return Modbus::isWriteFailure(f) ? 1 : 0; },
            [this](int table, int column) {
                return (table == 0 ? m_readModel : m_writeModel)->headerData(column, Qt::Horizontal).toString();
            },
            {}, m_app.Messages);
    });
    m_errorPanel->watch(m_readModel);
    m_errorPanel->watch(m_writeModel);
    layout->addWidget(m_errorPanel);

    m_buttons = addButtonPanel(this, layout, {16, 134, 252, 370, 488, 606});
    // Both grids share the same four row buttons; the handlers below choose the grid through
    // activeGrid.
    m_actions->attach(ACG_Modbus_Read,
                      {m_buttons.Btn_InsRow, m_buttons.Btn_DelRow, m_buttons.Btn_CopyRow, m_buttons.Btn_PasteRow});
    m_actions->attach(ACG_Modbus_Write,
                      {m_buttons.Btn_InsRow, m_buttons.Btn_DelRow, m_buttons.Btn_CopyRow, m_buttons.Btn_PasteRow});

    connectButton(m_buttons.Btn_OK, &TFModbus_TCP_Master_Set_Access::Btn_OKClick);
    // Cancel calls reject directly instead of going through connectButton, so the unsaved-changes
    // question runs outside the guard.
    connect(m_buttons.Btn_Cancel, &QPushButton::clicked, this, &TFModbus_TCP_Master_Set_Access::reject);
    connectButton(m_buttons.Btn_DelRow, &TFModbus_TCP_Master_Set_Access::Btn_DelRowClick);
    connectButton(m_buttons.Btn_InsRow, &TFModbus_TCP_Master_Set_Access::Btn_InsRowClick);
    connectButton(m_buttons.Btn_CopyRow, &TFModbus_TCP_Master_Set_Access::Btn_CopyRowClick);
    connectButton(m_buttons.Btn_PasteRow, &TFModbus_TCP_Master_Set_Access::Btn_PasteRowClick);
    // The find bar works on the page in front.
    // The keyboard follows the page: typing after a click on a tab goes into its grid.
    PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        m_findBar->setGrid(activeGrid());
        // Focus moves only while the dialog is visible, so a page switch made by FormShow before
        // showing leaves the focus alone.
        if (isVisible())
            activeGrid()->setFocus(Qt::TabFocusReason);
    });
    connect(m_findBar, &FindBar::cellRequested, this,
            [this](int row, int column) { selectCell(currentPage(), row, column); });
    connect(m_findBar, &FindBar::changesRequested, this,
            [this](const std::vector<CellChange> &changes, const QString &undoText) {
                applyCellChanges(currentPage(), changes, undoText);
            });
    connect(m_errorPanel, &ErrorPanel::cellRequested, this, [this](int table, int row, int column) {
        // Table 0 is the read page and any other index is the write page, which matches the
        // entry-table split in the check. The grid takes the focus so keys act on the selected
        // cell.
        const Page page = table == 0 ? Page::Read : Page::Write;
        selectCell(page, row, column);
        grid(page)->setFocus(Qt::OtherFocusReason);
    });

    FormCreate();
}

void TFModbus_TCP_Master_Set_Access::connectButton(QPushButton *button,
                                             void (TFModbus_TCP_Master_Set_Access::*handler)())
{
    // Every handler runs inside guarded with m_prompter, so a failure inside a click is shown
    // through the prompter, as FormShow's load error is.
    connect(button, &QPushButton::clicked, this, [this, handler] { guarded(m_prompter, [&] { (this->*handler)(); }); });
}

void TFModbus_TCP_Master_Set_Access::FormCreate()
{
    // Tall enough for about 20 rows under the page tabs; the size the user gives
    // it then stays for the program's life, since the dialog is created once.
    resize(ClientWidth, gridDialogHeight(this, ClientHeight, PageControl1->tabBar()->sizeHint().height() + 4));
    // Set_Lang runs after the resize because it can only widen the dialog to fit the columns.
    Set_Lang();
}

void TFModbus_TCP_Master_Set_Access::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    setWindowTitle(m[Msg::ModbusTitle]);
    m_title.L_SW_Desc->setText(m[Msg::ModbusDescription]);
    m_title.L_SW_Desc->adjustSize();
    m_buttons.Btn_OK->setText(m[Msg::ModbusOk]);
    m_buttons.Btn_Cancel->setText(m[Msg::ModbusCancel]);
    m_buttons.Btn_DelRow->setText(m[Msg::ModbusDeleteRow]);
    m_buttons.Btn_InsRow->setText(m[Msg::ModbusInsertRow]);
    // Copy Row and Paste Row read the same in every language.
    m_buttons.Btn_CopyRow->setText(QStringLiteral("Copy Row"));
    m_buttons.Btn_PasteRow->setText(QStringLiteral("Paste Row"));
    m_buttons.bar->setTexts(m);
    m_actions->setTexts();
    m_findBar->setLang();
    m_errorPanel->setLang();
    PageControl1->setTabText(PageControl1->indexOf(TS_Modbus_Read), m[Msg::ModbusReadTab]);
    PageControl1->setTabText(PageControl1->indexOf(TS_Modbus_Write), m[Msg::ModbusWriteTab]);
    // Headers are refreshed before fitColumns so the columns fit the new texts.
    m_readModel->headersChanged();
    m_writeModel->headersChanged();
    ACG_Modbus_Read->fitColumns();
    ACG_Modbus_Write->fitColumns();
    // Longer header texts can widen the columns: keep every column in view. The
    // layout knows what the page frame and margins around a grid take. It learns of
    // a grid's new minimum from posted events, too late for a dialog not showing:
    // the pages' frame is told at once.
    for (AccessGrid *grid : {ACG_Modbus_Read, ACG_Modbus_Write})
        grid->setMinimumWidth(grid->fullWidth());
    PageControl1->updateGeometry();
    // The grids' full widths serve as their minimum only long enough to read the width needed.
    // Resetting them to 0 afterwards means they do not stop the dialog from being made narrower
    // later.
    const int needed = minimumSizeHint().width();
    for (AccessGrid *grid : {ACG_Modbus_Read, ACG_Modbus_Write})
        grid->setMinimumWidth(0);
    // For example, a dialog 1100 wide whose headers need 1180 grows to 1180; if they need only
    // 1000, it stays at 1100.
    resize(std::max(width(), needed), height());
}

void TFModbus_TCP_Master_Set_Access::FormShow()
{
    // Every showing starts on the read page. If the write page was in front, currentChanged also
    // moves the find bar back to the read grid.
    PageControl1->setCurrentWidget(TS_Modbus_Read);
    // Both memory sizes are Modbus::MemoryBytes. The Position column choices are built from them
    // before the file is loaded.
    NByte_IN = Modbus::MemoryBytes;
    NByte_OUT = Modbus::MemoryBytes;
    m_readModel->setItems(Modbus::Read::Position, positionItems(NByte_IN));
    m_writeModel->setItems(Modbus::Write::Position, positionItems(NByte_OUT));
    // A load error is shown; the dialog still opens with the rows read so far.
    guarded(m_prompter, [&] { Load_Modbus_Access(m_read, m_write, m_app.State.File_ModbusTCPM_Access); });
    // The load writes into the tables directly, so afterwards the models are told that every row
    // from 1 to rowCount changed.
    m_readModel->rowsChanged(1, m_read.rowCount());
    m_writeModel->rowsChanged(1, m_write.rowCount());
    // Paste hands activeCopied to pasteRows, so clearing both flags means rows copied in an
    // earlier showing count as copied on neither page.
    Do_Copy_In_Read = false;
    Do_Copy_In_Write = false;
    m_actions->reset();
    m_findBar->hide();
    // The error list starts empty; only OK fills it again.
    m_errorPanel->setEntries({});
    ACG_Modbus_Read->goToStart();
    ACG_Modbus_Write->goToStart();
    ACG_Modbus_Read->setFocus();
}

TFModbus_TCP_Master_Set_Access::~TFModbus_TCP_Master_Set_Access()
{
    hide();
}

int TFModbus_TCP_Master_Set_Access::exec()
{
    // FormShow runs before every modal loop, so each showing reloads the file.
    FormShow();
    return QDialog::exec();
}

bool TFModbus_TCP_Master_Set_Access::readActive() const
{
    // Compares page widgets, not tab indexes, so the order of the tabs does not matter.
    return PageControl1->currentWidget() == TS_Modbus_Read;
}

void TFModbus_TCP_Master_Set_Access::reject()
{
    // With nothing changed the dialog closes without asking. When there are changes, a no answer
    // keeps the dialog open with its edits.
    if (m_actions->changed() && !m_prompter.ask(m_app.Messages[Msg::ExitWithoutSaving]))
        return;
    QDialog::reject();
}

QUndoStack *TFModbus_TCP_Master_Set_Access::undoStack() const
{
    return m_actions->undoStack();
}

void TFModbus_TCP_Master_Set_Access::applyCellChanges(std::vector<CellChange> changes, const QString &undoText)
{
    // The find bar calls the Page overload with the page that was in front when it asked.
    applyCellChanges(currentPage(), std::move(changes), undoText);
}

void TFModbus_TCP_Master_Set_Access::applyCellChanges(Page page, std::vector<CellChange> changes,
                                                      const QString &undoText)
{
    // The change goes through the grid's model rather than the table, so the grid and the error
    // panel watching that model both learn of it.
    grid(page)->accessModel()->setCells(changes, undoText);
}

void TFModbus_TCP_Master_Set_Access::selectCell(Page page, int row, int column)
{
    // The page comes to the front before the cell is selected, so the grid that scrolls is the one
    // shown.
    PageControl1->setCurrentWidget(page == Page::Read ? TS_Modbus_Read : TS_Modbus_Write);
    grid(page)->selectCell(row, column);
}

void TFModbus_TCP_Master_Set_Access::Btn_OKClick()
{
    // The save stops at the first failure, whose cell is selected in its grid; the
    // page in front stays (the panel's entry brings the other one); the panel lists all.
    m_errorPanel->check();
    const QList<RowFailure> first = modbusFailures(m_read, m_write, FailuresWanted::First);
    if (!first.isEmpty()) {
        // A write failure focuses the write grid: a failure in write row 4, for instance, focuses
        // that cell even while the read page is in front.
        grid(Modbus::isWriteFailure(first[0]) ? Page::Write : Page::Read)->focusCell(first[0].row, first[0].column);
        m_prompter.error(failureText(first[0], Msg::ModbusErrorRowPrefix, m_app.Messages));
        return;
    }
    // The question names the table by its page.
    const MessageTable &m = m_app.Messages;
    // The read table is asked about first. Refusing it stops the save before the write table is
    // asked, and refusing either one writes nothing.
    if (!confirmRowsBelowEnd(m_read, m, m_prompter, m[Msg::ModbusReadTab])
        || !confirmRowsBelowEnd(m_write, m, m_prompter, m[Msg::ModbusWriteTab]))
        return;
    // Both tables go into the one file, and the dialog is accepted only after the save line.
    Save_Modbus_Access(m_read, m_write, m_app.State.File_ModbusTCPM_Access);
    accept();
}

void TFModbus_TCP_Master_Set_Access::Btn_DelRowClick()
{
    m_actions->deleteRows(activeGrid(), Msg::ModbusDeleteRowAsk);
}

void TFModbus_TCP_Master_Set_Access::Btn_InsRowClick()
{
    m_actions->insertRows(activeGrid());
}

void TFModbus_TCP_Master_Set_Access::Btn_CopyRowClick()
{
    m_actions->copyRows(activeGrid(), m_app.Row_Clipboard);
    // Only the page copied from is marked. A copy on the read page sets Do_Copy_In_Read and clears
    // Do_Copy_In_Write, and a later copy on the write page swaps them.
    Do_Copy_In_Read = readActive();
    Do_Copy_In_Write = !readActive();
}

void TFModbus_TCP_Master_Set_Access::Btn_PasteRowClick()
{
    // pasteRows receives the flag of the page in front by reference, together with the
    // application-wide row clipboard.
    m_actions->pasteRows(activeGrid(), activeCopied(), m_app.Row_Clipboard);
}
