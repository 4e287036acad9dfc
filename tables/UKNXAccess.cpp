/*
 * Modal dialog for editing the KNX access table. It stacks a title, a find bar, the grid over an
 * AccessTableModel, an error panel and the button panel in one column. exec first runs FormShow,
 * which reloads the table from State.File_KNX_Access on every opening and renumbers the enabled
 * rows. Row buttons go through GridActions, which also owns the undo stack. OK validates, asks
 * about data below the table's end, saves and closes. Cancel asks before discarding changes.
 */
#include "tables/UKNXAccess.h"

#include "shell/Msg.h"
#include "shell/Application.h"
#include "ui/Look.h"
#include "platform/Guard.h"
#include "platform/Text.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/ButtonBar.h"
#include "tables/ErrorPanel.h"
#include "tables/FindBar.h"
#include "tables/GridActions.h"
#include "tables/KnxAccessFile.h"
#include "tables/YesRules.h"

#include <QLabel>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Grid columns 0..18: header message, width, background.
const std::array<GridColumn, 19> gridColumns = {{
    {Msg::KnxHeaderNumber, 40, {}},
    {Msg::KnxHeaderEnable, 50, QColor(0xFFD8B0)},
    {Msg::KnxHeaderSource, 70, QColor(0xE0FAFE)},
    {Msg::KnxHeaderDestination, 80, QColor(0xE0FAFE)},
    {Msg::KnxHeaderApci, 60, QColor(0xE0FAFE)},
    {Msg::KnxHeaderPriority, 75, QColor(0xE0FAFE)},
    {Msg::KnxHeaderFormat, 110, QColor(0xFFFFA8)},
    {Msg::KnxHeaderMulFactor, 85, QColor(0xFFFFA8)},
    {Msg::KnxHeaderExtended, 68, QColor(0xFFFFA8)},
    {Msg::KnxHeaderReTest, 50, QColor(0xFFFFA8)},
    {Msg::KnxHeaderOnCmd, 52, QColor(0xA8FFA8)},
    {Msg::KnxHeaderOnChange, 71, QColor(0xA8FFA8)},
    {Msg::KnxHeaderOnTimer, 62, QColor(0xA8FFA8)},
    {Msg::KnxHeaderPollTime, 67, QColor(0xA8FFA8)},
    {Msg::KnxHeaderPosition, 55, QColor(0xFCD6F4)},
    {Msg::KnxHeaderBitMode, 55, QColor(0xFCD6F4)},
    {Msg::KnxHeaderLength, 55, QColor(0xFCD6F4)},
    {Msg::KnxHeaderTimeOut, 65, QColor(0xD5D5FF)},
    {Msg::KnxHeaderMnemonic, 96, {}},
}};

// The base client size. Set_Lang may widen it to the grid's full width.
constexpr int ClientWidth = 1205;
constexpr int ClientHeight = 337;
constexpr int RowsInView = 8; // at least, beside the find bar and the error panel

} // namespace

// The order of construction matters: the model wraps m_table, the grid shows the model, and the
// find bar is given the grid before its shortcuts are installed on the dialog.
TFKNXAccess::TFKNXAccess(Application &app, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_app(app), m_prompter(prompter), m_table(Knx::Layout)
{
    setObjectName(QStringLiteral("FKNXAccess"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_title = addTitlePanel(this, layout, app.State.SW_Code);
    m_model = new AccessTableModel(m_table, app.Messages, gridColumns, this);
    ACG_KNX_in_Write = new AccessGrid(m_model, QStringLiteral("ACG_KNX_in_Write"), this);
    m_actions = new GridActions(app.Messages, prompter, this);
    m_findBar = new FindBar(app.Messages, this);
    m_findBar->setGrid(ACG_KNX_in_Write);
    m_findBar->installShortcuts(this);
    layout->addWidget(m_findBar);
    layout->addWidget(ACG_KNX_in_Write, 1);
    keepRowsInView(ACG_KNX_in_Write, RowsInView);
    m_errorPanel = new ErrorPanel(app.Messages, this);
    // The panel's check lists every failure, not just the first. Cells are named by the model's
    // header text and by the displayed row number, which counts enabled rows only.
    m_errorPanel->setCheck([this] {
        // Rows are named by their index; the number column counts enabled rows only.
        return failureEntries(
            knxFailures(m_table, FailuresWanted::All), [](const RowFailure &) { return 0; },
            [this](int, int column) { return m_model->headerData(column, Qt::Horizontal).toString(); },
            [this](int, int row) { return m_model->rowNumber(row); }, m_app.Messages);
    });
    m_errorPanel->watch(m_model);
    layout->addWidget(m_errorPanel);
    m_buttons = addButtonPanel(this, layout, {16, 134, 252, 370, 490, 606});
    // GridActions receives the four row buttons alongside the grid.
    m_actions->attach(ACG_KNX_in_Write,
                      {m_buttons.Btn_InsRow, m_buttons.Btn_DelRow, m_buttons.Btn_CopyRow, m_buttons.Btn_PasteRow});

    // Each handler runs inside guarded with m_prompter, the same wrapper FormShow uses so that a
    // load error is shown to the user.
    connectButton(m_buttons.Btn_OK, &TFKNXAccess::Btn_OKClick);
    // Cancel goes to the reject override, which asks before dropping unsaved changes.
    connect(m_buttons.Btn_Cancel, &QPushButton::clicked, this, &TFKNXAccess::reject);
    connectButton(m_buttons.Btn_DelRow, &TFKNXAccess::Btn_DelRowClick);
    connectButton(m_buttons.Btn_InsRow, &TFKNXAccess::Btn_InsRowClick);
    connectButton(m_buttons.Btn_CopyRow, &TFKNXAccess::Btn_CopyRowClick);
    connectButton(m_buttons.Btn_PasteRow, &TFKNXAccess::Btn_PasteRowClick);
    connect(m_model, &AccessTableModel::checkBoxChanged, this, &TFKNXAccess::ACG_KNX_in_WriteCheckBoxChange);
    connect(m_findBar, &FindBar::cellRequested, this, &TFKNXAccess::selectCell);
    connect(m_findBar, &FindBar::changesRequested, this, &TFKNXAccess::applyCellChanges);
    connect(m_errorPanel, &ErrorPanel::cellRequested, this, [this](int, int row, int column) { ACG_KNX_in_Write->focusCell(row, column); });

    // Runs last because Set_Lang sets texts on every widget created above.
    FormCreate();
}

void TFKNXAccess::connectButton(QPushButton *button, void (TFKNXAccess::*handler)())
{
    connect(button, &QPushButton::clicked, this, [this, handler] { guarded(m_prompter, [&] { (this->*handler)(); }); });
}

void TFKNXAccess::FormCreate()
{
    // Tall enough for about 20 rows; the size the user gives it then stays for
    // the program's life, since the dialog is created once.
    resize(ClientWidth, gridDialogHeight(this, ClientHeight));
    // Set_Lang fits the columns and may widen the dialog, so it runs after the first resize.
    Set_Lang();
}

void TFKNXAccess::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    setWindowTitle(m[Msg::KnxTitle]);
    m_title.L_SW_Desc->setText(m[Msg::KnxDescription]);
    m_title.L_SW_Desc->adjustSize();
    m_buttons.Btn_OK->setText(m[Msg::KnxOk]);
    m_buttons.Btn_Cancel->setText(m[Msg::KnxCancel]);
    m_buttons.Btn_DelRow->setText(m[Msg::KnxDeleteRow]);
    m_buttons.Btn_InsRow->setText(m[Msg::KnxInsertRow]);
    m_buttons.Btn_CopyRow->setText(m[Msg::KnxCopyRow]);
    m_buttons.Btn_PasteRow->setText(m[Msg::KnxPasteRow]);
    m_buttons.bar->setTexts(m);
    m_actions->setTexts();
    m_findBar->setLang();
    m_errorPanel->setLang();
    // Headers are refreshed before fitColumns, so column widths are measured against the new
    // language's header texts.
    m_model->headersChanged();
    ACG_KNX_in_Write->fitColumns();
    // The columns at their widths need a little more than 1205 pixels: widen
    // the client area rather than hide the last columns.
    resize(std::max(width(), ACG_KNX_in_Write->fullWidth()), height());
}

void TFKNXAccess::FormShow()
{
    // The position drop-down items depend on the memory size, so the size is set first.
    Max_Num_Byte = Knx::MemoryBytes;
    m_model->setItems(Knx::Position, positionItems(Max_Num_Byte));
    // A load error is shown; the dialog still opens with the rows read so far.
    guarded(m_prompter, [&] { Load_KNX_Access(m_table, m_app.State.File_KNX_Access); });
    m_model->rowsChanged(1, m_table.rowCount());
    CompileRowNumber();
    // Starts each opening with no copy made, so a paste is refused until Copy Row is used in this
    // showing.
    Do_Copy_In_Write = false;
    m_actions->reset();
    m_findBar->hide();
    m_errorPanel->setEntries({});
    ACG_KNX_in_Write->goToStart();
}

TFKNXAccess::~TFKNXAccess()
{
    hide();
}

int TFKNXAccess::exec()
{
    // FormShow runs before every exec, so each opening shows the file as it is now rather than
    // earlier, unsaved edits.
    FormShow();
    return QDialog::exec();
}

void TFKNXAccess::CompileRowNumber()
{
    // Enabled rows are counted 1, 2, … and the others get 0. For example, Enable cells Y, N, Y
    // give 1, 0, 2, assuming enabledForValidation accepts Y and refuses N.
    std::vector<int> numbers(size_t(m_table.rowCount()));
    int counter = 1;
    for (int row = 1; row <= m_table.rowCount(); ++row)
        numbers[size_t(row - 1)] = enabledForValidation(m_table.cell(row, Knx::Enable)) ? counter++ : 0;
    m_model->setRowNumbers(std::move(numbers));
}

void TFKNXAccess::ACG_KNX_in_WriteCheckBoxChange(int /*row*/, int column)
{
    // Only the Enable column affects numbering, so other check-box changes skip the recount.
    if (column == Knx::Enable)
        CompileRowNumber();
}

void TFKNXAccess::reject()
{
    // The question is asked only when GridActions reports a change. Declining keeps the dialog
    // open.
    if (m_actions->changed() && !m_prompter.ask(m_app.Messages[Msg::ExitWithoutSaving]))
        return;
    QDialog::reject();
}

QUndoStack *TFKNXAccess::undoStack() const
{
    return m_actions->undoStack();
}

void TFKNXAccess::applyCellChanges(std::vector<CellChange> changes, const QString &undoText)
{
    m_model->setCells(changes, undoText);
}

void TFKNXAccess::selectCell(int row, int column)
{
    ACG_KNX_in_Write->selectCell(row, column);
}

void TFKNXAccess::Btn_OKClick()
{
    // The save stops at the first failure, whose cell is selected; the panel lists all.
    m_errorPanel->check();
    // After focusing the first failing cell and showing its error, return keeps the dialog open
    // without saving.
    const QList<RowFailure> first = knxFailures(m_table, FailuresWanted::First);
    if (!first.isEmpty()) {
        ACG_KNX_in_Write->focusCell(first[0].row, first[0].column);
        m_prompter.error(failureText(first[0], Msg::KnxErrorRowPrefix, m_app.Messages));
        return;
    }
    // If the user declines to save with data rows below the end, the dialog stays open.
    if (!confirmRowsBelowEnd(m_table, m_app.Messages, m_prompter))
        return;
    Save_KNX_Access(m_table, m_app.State.File_KNX_Access);
    accept();
}

void TFKNXAccess::Btn_DelRowClick()
{
    m_actions->deleteRows(ACG_KNX_in_Write, Msg::KnxDeleteRowAsk);
}

void TFKNXAccess::Btn_InsRowClick()
{
    m_actions->insertRows(ACG_KNX_in_Write);
}

void TFKNXAccess::Btn_CopyRowClick()
{
    m_actions->copyRows(ACG_KNX_in_Write, m_app.Row_Clipboard);
    // Allows a paste from now on in this showing, since the flag is passed to pasteRows as whether
    // a copy was made.
    Do_Copy_In_Write = true;
}

void TFKNXAccess::Btn_PasteRowClick()
{
    m_actions->pasteRows(ACG_KNX_in_Write, Do_Copy_In_Write, m_app.Row_Clipboard);
}
