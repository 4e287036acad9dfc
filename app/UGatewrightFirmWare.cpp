/*
 * Main window behaviour. The constructor lays out the controls, runs start-up, arms the
 * update-check timer and shows the active configuration in the current language. Btn_Click
 * dispatches every button. Dialogs come from the DialogSet that setDialogs hands over; until then,
 * only Close does anything. Buttons that work on a configuration report an error while no
 * configuration directory is active. Update_Device runs the preflight, compiles and saves the
 * image, and only then opens the update dialog. The timer checks for a newer version once after a
 * minute and then every two hours.
 */
#include "app/UGatewrightFirmWare.h"

#include "app/CreateDialogs.h"
#include "app/MemoryMapOpening.h"
#include "shell/Application.h"
#include "store/StartUp.h"
#include "ui/ClickLabel.h"
#include "shell/Maker.h"
#include "shell/Msg.h"
#include "shell/Product.h"
#include "shell/SettingsFile.h"
#include "shell/UpdateLink.h"
#include "comm/UParGen.h"
#include "image/ImageCompiler.h"
#include "memory/PreFlight.h"
#include "options/UAbout.h"
#include "options/USoftOptions.h"
#include "platform/Guard.h"
#include "platform/OpenUrl.h"
#include "store/ConfFolders.h"
#include "store/UNew_Project.h"
#include "store/UOpenConf.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "update/UBootTCP.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

TFGatewrightFirmWare::TFGatewrightFirmWare(Application &app, Prompter &prompter, const DataLayout &layout,
                                           std::function<bool()> checkVersion, QWidget *parent)
    : QWidget(parent),
      m_app(app),
      m_prompter(prompter),
      m_checkVersion(std::move(checkVersion)),
      m_compiler(std::make_unique<ImageCompiler>())
{
    setObjectName(QStringLiteral("TFGatewrightFirmWare"));
    Timer_Update = new QTimer(this);
    Timer_Update->setObjectName(QStringLiteral("Timer_Update"));
    // The first check comes 60,000 ms (one minute) after start.
    Timer_Update->setInterval(FirstCheckInterval);
    connect(Timer_Update, &QTimer::timeout, this, &TFGatewrightFirmWare::Timer_UpdateTimer);

    layOut();
    startUp(m_app, layout);
    enableUpdateTimer();
    const AppState &s = m_app.State;
    setWindowTitle(Maker::WebDomain + QStringLiteral(" - Configurator %1 - Modbus TCP Master / KNX ").arg(Product::Code));
    L_SW_Code->setText(s.SW_Code);
    L_SW_Code->adjustSize();
    L_SW_Desc->setText(s.SW_Desc);
    L_SW_Desc->adjustSize();
    showConfiguration();
    // No dialog exists yet here; each dialog takes the language when it is created.
    Set_Lang();
}

TFGatewrightFirmWare::~TFGatewrightFirmWare() = default;

void TFGatewrightFirmWare::setDialogs(std::unique_ptr<DialogSet> dialogs)
{
    m_dialogs = std::move(dialogs);
}

void TFGatewrightFirmWare::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    Btn_Info->setToolTip(m[Msg::InformationTip]);
    Btn_Opz->setToolTip(m[Msg::OptionsTip]);
    Btn_Close->setToolTip(m[Msg::CloseTip]);
    L_Begin->setText(m[Msg::Begin]);
    L_Begin->adjustSize();
    // The message ids are consecutive: step 3 reads Msg::Step1 + 2. L_Step[0] is never touched.
    for (int step = 1; step <= 8; ++step) {
        L_Step[step]->setText(m[Msg::Step1 + step - 1]);
        L_Step[step]->adjustSize();
    }
    Btn_New->setText(m[Msg::NewConfiguration]);
    Btn_Open->setText(m[Msg::OpenConfiguration]);
    Btn_Prm_Gen->setText(m[Msg::SetCommunication]);
    Btn_KNX_Access->setText(m[Msg::KnxAccess]);
    Btn_ModM_SetAccess->setText(m[Msg::SetAccess]);
    Btn_CreateBin->setText(m[Msg::UpdateDevice]);
    Btn_MemoryMap->setText(m[Msg::MemoryMap]);
}

void TFGatewrightFirmWare::Change_Language()
{
    Set_Lang();
    // m_dialogs is null until setDialogs has been called.
    if (m_dialogs)
        m_dialogs->Set_Lang();
}

void TFGatewrightFirmWare::Btn_Click(QObject *Sender)
{
    if (Sender == Btn_New) {
        Create_New_Project();
    } else if (Sender == Btn_Open) {
        Open_Project();
    } else if (Sender == Btn_Close) {
        close();
    } else if (!m_dialogs) {
        return;
    } else if (Sender == Btn_Info) {
        m_dialogs->About()->exec();
    } else if (Sender == Btn_Opz) {
        // Settings are saved and the timer is re-evaluated only when the options dialog is
        // accepted.
        if (m_dialogs->SoftOptions()->exec() == QDialog::Accepted) {
            guarded(m_prompter, [&] { Save_Setting(m_app.State); });
            enableUpdateTimer();
        }
    } else if (m_app.State.Active_Conf_Dir.isEmpty()) {
        m_prompter.error(m_app.Messages[Msg::ProjectNotValid]);
    } else if (Sender == Btn_Prm_Gen) {
        m_dialogs->ParGen()->exec();
    } else if (Sender == Btn_KNX_Access) {
        m_dialogs->KNXAccess()->exec();
    } else if (Sender == Btn_ModM_SetAccess) {
        m_dialogs->modbusTcpMasterSetAccess()->exec();
    } else if (Sender == Btn_CreateBin) {
        Update_Device();
    } else if (Sender == Btn_MemoryMap) {
        showMemoryMap(this);
    }
}

void TFGatewrightFirmWare::Create_New_Project()
{
    if (m_dialogs && m_dialogs->newProject()->exec() == QDialog::Accepted)
        showConfiguration();
}

void TFGatewrightFirmWare::Open_Project()
{
    if (m_dialogs && m_dialogs->OpenConf()->exec() == QDialog::Accepted) {
        // OpenConf() returns the dialog that was just executed, so Name_Conf is the name the user
        // picked.
        openConfiguration(m_app.State, m_dialogs->OpenConf()->Name_Conf);
        showConfiguration();
    }
}

void TFGatewrightFirmWare::showConfiguration()
{
    const MessageTable &m = m_app.Messages;
    const AppState &s = m_app.State;
    const bool active = !s.Active_Conf_Dir.isEmpty();
    L_Name_Conf->setText(active ? m[Msg::ConfigurationOpen] : m[Msg::NoConfigurationOpen]);
    L_Name_Conf->adjustSize();
    L_Name_Conf_L2->setText(active ? s.Active_Conf_Name : m[Msg::OpenOrCreateHint]);
    L_Name_Conf_L2->adjustSize();
    Btn_MemoryMap->setEnabled(active);
}

void TFGatewrightFirmWare::Update_Device()
{
    const AppState &s = m_app.State;
    // What the editors would refuse (a hand-edited file) and what clashes in the
    // memory is shown first and goes to the device only when the user insists;
    // warnings only go along to the update dialog.
    PreFlight check;
    if (!guarded(m_prompter, [&] { check = runPreFlight(s, m_app.Messages); }))
        return;
    // With no problems, the update goes straight on; otherwise the user's answer decides.
    if (!check.problems.isEmpty() && !m_prompter.ask(preFlightQuestion(check.problems, m_app.Messages)))
        return;
    // An image that cannot be compiled or written is reported, and the device
    // is not offered an image that is not on disk.
    const bool built = guarded(m_prompter, [&] {
        m_compiler->Compile_Image(s.File_ParGen, s.File_KNX_Access, s.File_ModbusTCPM_Access);
        m_compiler->saveConfigurationImage(s);
    });
    // If the build failed, the update dialog is not shown.
    if (!built || !m_dialogs)
        return;
    TFBootTCP *update = m_dialogs->BootTCP();
    // Only the count of warnings is passed on. The callback opens the file memory map over the
    // update dialog.
    update->setMemoryWarnings(int(check.warnings.size()), [this, update] { showMemoryMap(update); });
    update->exec();
}

void TFGatewrightFirmWare::showMemoryMap(QWidget *parent)
{
    if (m_dialogs)
        showFileMemoryMap(m_app, m_prompter, *m_dialogs, parent);
}

void TFGatewrightFirmWare::enableUpdateTimer()
{
    // A running timer keeps its countdown: confirming the options again does not
    // postpone the next check.
    if (!updateCheckEnabled(m_app.State))
        Timer_Update->stop();
    else if (!Timer_Update->isActive())
        Timer_Update->start();
}

void TFGatewrightFirmWare::Timer_UpdateTimer()
{
    Timer_Update->stop();
    // An unset m_checkVersion counts as no newer version, and the link is hidden.
    if (m_checkVersion && m_checkVersion()) {
        LL_Update->setText(updateLink(m_app.Messages[Msg::NewVersionLink]));
        fitUpdateLink();
        LL_Update->show();
    } else {
        LL_Update->hide();
    }
    // After the first check, every later check waits 7,200,000 ms, which is two hours.
    Timer_Update->setInterval(LaterCheckInterval);
    Timer_Update->start();
}

void TFGatewrightFirmWare::fitUpdateLink()
{
    // The link keeps its right edge; a text wider than its 294 pixels grows to
    // the left, into the free space after the code label.
    const QRect &place = UpdateLinkPlace;
    // Example: for a text needing 350 pixels, the width is 350, and x = 501 + 1 − 350 = 152. The
    // height is never below 17.
    const QSize need = LL_Update->sizeHint().expandedTo(place.size());
    LL_Update->setGeometry(place.right() + 1 - need.width(), place.top(), need.width(), need.height());
}

void TFGatewrightFirmWare::LL_UpdateLinkClick(const QString &link)
{
    openUrl(QUrl(link));
}

void TFGatewrightFirmWare::L_QuorvexClick()
{
    openUrl(Maker::productPageUrl(m_app.State.SW_Code));
}

void TFGatewrightFirmWare::closeEvent(QCloseEvent *event)
{
    // A failing shutDown is handled by guarded, but the window still closes.
    guarded(m_prompter, [&] { shutDown(m_app); });
    event->accept();
}

void TFGatewrightFirmWare::showEvent(QShowEvent *event)
{
    // Centred on the screen when first shown.
    if (!m_placed) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        m_placed = true;
    }
    QWidget::showEvent(event);
}
