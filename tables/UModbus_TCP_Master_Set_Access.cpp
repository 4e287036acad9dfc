#include "tables/UModbus_TCP_Master_Set_Access.h"

#include "shell/Application.h"
#include "ui/Look.h"
#include "platform/Guard.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/ButtonBar.h"
#include "tables/GridActions.h"
#include "tables/ModbusAccessFile.h"

#include <QStyle>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor Address_Colour(0xE0FAFE);
const QColor Timing_Colour(0xA8FFA8);
const QColor Memory_Colour(0xFCD6F4);
const QColor Swap_Colour(0xFFFFA8);

// Grid columns 0..13 of the read grid: header message, width, background.
const std::array<Grid_Column, 14> Read_Columns = {{
    {289, 40, {}},
    {344, 50, QColor(0xFFD8B0)},
    {290, 101, Address_Colour},
    {291, 45, Address_Colour},
    {292, 55, Address_Colour},
    {293, 100, Address_Colour},
    {294, 55, Address_Colour},
    {295, 45, Address_Colour},
    {296, 60, Timing_Colour},
    {297, 64, Timing_Colour},
    {298, 60, Memory_Colour},
    {299, 60, Memory_Colour},
    {858, 40, Swap_Colour},
    {300, 285, Qt::white},
}};

// Grid columns 0..16 of the write grid.
const std::array<Grid_Column, 17> Write_Columns = {{
    {301, 40, {}},
    {345, 50, QColor(0xFFD8B0)},
    {302, 101, Address_Colour},
    {303, 45, Address_Colour},
    {304, 55, Address_Colour},
    {305, 100, Address_Colour},
    {306, 55, Address_Colour},
    {307, 45, Address_Colour},
    {1800, 85, QColor(0xD5D5FF)},
    {308, 60, Timing_Colour},
    {309, 66, Timing_Colour},
    {970, 56, Timing_Colour},
    {310, 62, Timing_Colour},
    {311, 55, Memory_Colour},
    {312, 55, Memory_Colour},
    {859, 40, Swap_Colour},
    {313, 90, Qt::white},
}};

constexpr int Client_Width = 1100;
constexpr int Client_Height = 337;

// The first message of the dialog's own range (captions, headers, validation).
constexpr int First_Message = 281;

QWidget *Add_Page(QTabWidget *pages, const QString &name, AccessGrid *grid)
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

TFModbus_TCP_Master_Set_Access::TFModbus_TCP_Master_Set_Access(Application &app, Prompter &prompter,
                                                               QWidget *parent)
    : QDialog(parent), m_app(app), m_prompter(prompter), m_read(Modbus::Read_Layout), m_write(Modbus::Write_Layout)
{
    setObjectName(QStringLiteral("FModbus_TCP_Master_Set_Access"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_title = Add_Title_Panel(this, layout, app.State.SW_Code);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    m_readModel = new AccessTableModel(m_read, app.Messages, Read_Columns, this);
    m_writeModel = new AccessTableModel(m_write, app.Messages, Write_Columns, this);
    ACG_Modbus_Read = new AccessGrid(m_readModel, QStringLiteral("ACG_Modbus_Read"), PageControl1);
    ACG_Modbus_Write = new AccessGrid(m_writeModel, QStringLiteral("ACG_Modbus_Write"), PageControl1);
    TS_Modbus_Read = Add_Page(PageControl1, QStringLiteral("TS_Modbus_Read"), ACG_Modbus_Read);
    TS_Modbus_Write = Add_Page(PageControl1, QStringLiteral("TS_Modbus_Write"), ACG_Modbus_Write);
    layout->addWidget(PageControl1, 1);
    m_actions = new GridActions(app.Messages, prompter, this);
    m_actions->attach(ACG_Modbus_Read);
    m_actions->attach(ACG_Modbus_Write);

    m_buttons = Add_Button_Panel(this, layout, {16, 134, 252, 370, 488, 606});

    Connect(m_buttons.Btn_OK, &TFModbus_TCP_Master_Set_Access::Btn_OKClick);
    connect(m_buttons.Btn_Cancel, &QPushButton::clicked, this, &TFModbus_TCP_Master_Set_Access::reject);
    Connect(m_buttons.Btn_DelRow, &TFModbus_TCP_Master_Set_Access::Btn_DelRowClick);
    Connect(m_buttons.Btn_InsRow, &TFModbus_TCP_Master_Set_Access::Btn_InsRowClick);
    Connect(m_buttons.Btn_CopyRow, &TFModbus_TCP_Master_Set_Access::Btn_CopyRowClick);
    Connect(m_buttons.Btn_PasteRow, &TFModbus_TCP_Master_Set_Access::Btn_PasteRowClick);

    FormCreate();
}

void TFModbus_TCP_Master_Set_Access::Connect(QPushButton *button,
                                             void (TFModbus_TCP_Master_Set_Access::*handler)())
{
    connect(button, &QPushButton::clicked, this, [this, handler] { guarded(m_prompter, [&] { (this->*handler)(); }); });
}

void TFModbus_TCP_Master_Set_Access::FormCreate()
{
    // Tall enough for about 20 rows under the page tabs; the size the user gives
    // it then stays for the program's life, since the dialog is created once.
    resize(Client_Width, Grid_Dialog_Height(this, Client_Height, PageControl1->tabBar()->sizeHint().height() + 4));
    Ind_Lang = First_Message;
    Set_Lang();
}

void TFModbus_TCP_Master_Set_Access::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    setWindowTitle(m[Ind_Lang]);
    m_title.L_SW_Desc->setText(m[Ind_Lang + 1]);
    m_title.L_SW_Desc->adjustSize();
    m_buttons.Btn_OK->setText(m[Ind_Lang + 2]);
    m_buttons.Btn_Cancel->setText(m[Ind_Lang + 3]);
    m_buttons.Btn_DelRow->setText(m[Ind_Lang + 4]);
    m_buttons.Btn_InsRow->setText(m[Ind_Lang + 5]);
    // Copy Row and Paste Row read the same in every language.
    m_buttons.Btn_CopyRow->setText(QStringLiteral("Copy Row"));
    m_buttons.Btn_PasteRow->setText(QStringLiteral("Paste Row"));
    m_buttons.Bar->setTexts(m);
    PageControl1->setTabText(PageControl1->indexOf(TS_Modbus_Read), m[Ind_Lang + 6]);
    PageControl1->setTabText(PageControl1->indexOf(TS_Modbus_Write), m[Ind_Lang + 7]);
    m_readModel->Headers_Changed();
    m_writeModel->Headers_Changed();
    ACG_Modbus_Read->Fit_Columns();
    ACG_Modbus_Write->Fit_Columns();
    // Longer header texts can widen the columns: keep every column in view.
    const int pane = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, PageControl1);
    resize(std::max({width(), ACG_Modbus_Read->Full_Width() + pane, ACG_Modbus_Write->Full_Width() + pane}),
           height());
}

void TFModbus_TCP_Master_Set_Access::FormShow()
{
    PageControl1->setCurrentWidget(TS_Modbus_Read);
    NByte_IN = Modbus::Memory_Bytes;
    NByte_OUT = Modbus::Memory_Bytes;
    m_readModel->Set_Items(Modbus::Read::Position, Position_Items(NByte_IN));
    m_writeModel->Set_Items(Modbus::Write::Position, Position_Items(NByte_OUT));
    // A load error is shown; the dialog still opens with the rows read so far.
    guarded(m_prompter, [&] { Load_Modbus_Access(m_read, m_write, m_app.State.File_ModbusTCPM_Access); });
    m_readModel->Rows_Changed(1, m_read.Row_Count());
    m_writeModel->Rows_Changed(1, m_write.Row_Count());
    Do_Copy_In_Read = false;
    Do_Copy_In_Write = false;
    m_actions->reset();
    ACG_Modbus_Read->Go_To_Start();
    ACG_Modbus_Write->Go_To_Start();
}

TFModbus_TCP_Master_Set_Access::~TFModbus_TCP_Master_Set_Access()
{
    hide();
}

int TFModbus_TCP_Master_Set_Access::exec()
{
    FormShow();
    return QDialog::exec();
}

bool TFModbus_TCP_Master_Set_Access::Read_Active() const
{
    return PageControl1->currentWidget() == TS_Modbus_Read;
}

void TFModbus_TCP_Master_Set_Access::reject()
{
    if (m_actions->changed() && !m_prompter.ask(m_app.Messages[167]))
        return;
    QDialog::reject();
}

QUndoStack *TFModbus_TCP_Master_Set_Access::undoStack() const
{
    return m_actions->undoStack();
}

void TFModbus_TCP_Master_Set_Access::applyCellChanges(std::vector<CellChange> changes, const QString &undoText)
{
    applyCellChanges(currentPage(), std::move(changes), undoText);
}

void TFModbus_TCP_Master_Set_Access::applyCellChanges(Page page, std::vector<CellChange> changes,
                                                      const QString &undoText)
{
    grid(page)->Model()->setCells(changes, undoText);
}

void TFModbus_TCP_Master_Set_Access::selectCell(Page page, int row, int column)
{
    PageControl1->setCurrentWidget(page == Page::Read ? TS_Modbus_Read : TS_Modbus_Write);
    grid(page)->selectCell(row, column);
}

void TFModbus_TCP_Master_Set_Access::Btn_OKClick()
{
    const QString failure = Controllo_dati(m_read, m_write, m_app.Messages);
    if (!failure.isEmpty()) {
        m_prompter.error(failure);
        return;
    }
    if (!Confirm_Rows_Below_End(m_read, m_prompter, QStringLiteral("Modbus Read"))
        || !Confirm_Rows_Below_End(m_write, m_prompter, QStringLiteral("Modbus Write")))
        return;
    Save_Modbus_Access(m_read, m_write, m_app.State.File_ModbusTCPM_Access);
    accept();
}

void TFModbus_TCP_Master_Set_Access::Btn_DelRowClick()
{
    m_actions->deleteRows(Active_Grid(), 337);
}

void TFModbus_TCP_Master_Set_Access::Btn_InsRowClick()
{
    m_actions->insertRows(Active_Grid());
}

void TFModbus_TCP_Master_Set_Access::Btn_CopyRowClick()
{
    m_actions->copyRows(Active_Grid(), m_app.Row_Clipboard);
    Do_Copy_In_Read = Read_Active();
    Do_Copy_In_Write = !Read_Active();
}

void TFModbus_TCP_Master_Set_Access::Btn_PasteRowClick()
{
    m_actions->pasteRows(Active_Grid(), Active_Copied(), m_app.Row_Clipboard);
}
