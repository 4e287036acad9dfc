/*
 * Runs the device update dialog as two pages in one fixed-size window. The address page takes the
 * four parts of an IP address and pings the device, and Next lets the user through only after a
 * ping found it, storing the address in the application state. The options page chooses firmware
 * and configuration writes, then starts the updater program and shows its outcome. Pings and the
 * updater wait in nested event loops, so the dialog keeps painting. The updater wait also blocks
 * user input, while done marks a running ping as cancelled so its result is dropped. The client
 * height grows to fit the memory-warning line and the outcome text.
 */
#include "update/UBootTCP.h"

#include "shell/Msg.h"

#include "shell/Application.h"
#include "ui/Look.h"
#include "shell/Maker.h"
#include "platform/Guard.h"
#include "platform/Poll.h"
#include "platform/ProgramLaunch.h"
#include "platform/Prompter.h"
#include "update/Ping.h"
#include "update/ValidIp.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int ClientWidth = 350;
constexpr int ClientHeight = 233;
constexpr int ButtonRowTop = 195;
constexpr int MemoryLineHeight = 20;
// 195 + 36 = 231, just below the 28-pixel button row. With a base height of 233 the outcome text
// is seen only after showOutcome grows the window.
constexpr int OutcomeTop = ButtonRowTop + 36;
constexpr int OutcomeWidth = 318;

const QColor foundColour(0, 128, 0);
const QColor failedColour(255, 0, 0);

// Waits ms milliseconds while the program goes on processing its events.
void processEventsFor(int ms)
{
    // The nested loop keeps repaints, timers and user events flowing during the wait, so the
    // dialog can be closed while code is waiting here.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// While it lives, the user's input reaches no window of the program and no window
// can be closed; painting, timers and the network go on.
class UserInputBlock : public QObject
{
public:
    UserInputBlock()
    {
        // A filter on the application object sees the events of every window before they arrive,
        // and the wait cursor shows that input is blocked.
        QCoreApplication::instance()->installEventFilter(this);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~UserInputBlock() override
    {
        QGuiApplication::restoreOverrideCursor();
        QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::Close:
            // Returning true swallows the event. Close is among these, so no window closes while
            // the block lives.
            return true;
        default:
            return false;
        }
    }
};

void setColour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

} // namespace

TFBootTCP::TFBootTCP(Application &app, Prompter &prompter, EchoClient &echo, QWidget *parent)
    : QDialog(parent), m_app(app), m_prompter(prompter), m_echo(echo)
{
    setObjectName(QStringLiteral("FBootTCP"));
    // The clock starts with the dialog, so nowMs counts from construction; the ping and the
    // updater use only differences of it.
    m_clock.start();
    FormCreate();
}

void TFBootTCP::FormCreate()
{
    L_SW_Code = Look::codeLabel(this, m_app.State.SW_Code);
    L_SW_Desc = Look::descLabel(this, QStringLiteral("L_SW_Desc"));

    L_IP_Address = Look::label(this, QStringLiteral("L_IP_Address"), 16, 75);
    for (int i = 0; i < 4; ++i) {
        E_IP[i] = new QLineEdit(QStringLiteral("0"), this);
        E_IP[i]->setObjectName(QStringLiteral("E_IP%1").arg(i + 1));
        // The fields start at x 35, 91, 147 and 203 and are 44 pixels wide. The dots at 83, 139
        // and 195 sit in the 12-pixel gaps between them.
        E_IP[i]->setGeometry(35 + 56 * i, 97, 44, 22);
        if (i < 3) {
            // Only the first three fields are filtered, because a typed dot moves on to the next
            // field and the fourth has none.
            E_IP[i]->installEventFilter(this);
            L_Dots[i] = Look::label(this, QStringLiteral("Label%1").arg(i + 2), 83 + 56 * i, 105);
            L_Dots[i]->setText(QStringLiteral("."));
        }
    }
    L_Ping = Look::label(this, QStringLiteral("L_Ping"), 16, 136);
    Btn_Ping = new PictureButton(this, QStringLiteral("Btn_Ping"),
                                 style()->standardIcon(QStyle::SP_BrowserReload));
    Btn_Ping->setGeometry(35, 155, 100, 28);
    LPing = Look::label(this, QStringLiteral("LPing"), 151, 163);
    Btn_Cancel = new PictureButton(this, QStringLiteral("Btn_Cancel"),
                                   style()->standardIcon(QStyle::SP_DialogCancelButton));
    Btn_Cancel->setGeometry(128, ButtonRowTop, 100, 28);
    Btn_Next = new PictureButton(this, QStringLiteral("Btn_Next"),
                                 style()->standardIcon(QStyle::SP_ArrowForward));
    Btn_Next->setGeometry(236, ButtonRowTop, 100, 28);

    // The options page reuses the area of the address page, and Show_Page shows only one of the
    // two sets.
    L_Options = Look::label(this, QStringLiteral("L_Options"), 16, 75);
    const auto box = [this](const char *name, int left, int top) {
        auto *b = new QCheckBox(this);
        b->setObjectName(QLatin1String(name));
        b->move(left, top);
        b->setChecked(true);
        return b;
    };
    CB_Firmware = box("CB_Firmware", 36, 96);
    CB_Read_Firm = box("CB_Read_Firm", 56, 119);
    CB_Conf = box("CB_Conf", 36, 142);
    CB_Read_Conf = box("CB_Read_Conf", 56, 165);
    Btn_Update = new PictureButton(this, QStringLiteral("Btn_Update"),
                                   style()->standardIcon(QStyle::SP_ArrowUp));
    Btn_Update->setGeometry(16, ButtonRowTop, 318, 28);
    L_Waiting = Look::label(this, QStringLiteral("L_Waiting"), 16, ButtonRowTop + 6);
    L_Waiting->resize(318, 16);
    L_Waiting->hide();
    // Placed at y = ClientHeight, outside the base client area, so it can be seen only once
    // setMemoryWarnings adds MemoryLineHeight to the height.
    m_memoryWarningsLine = Look::label(this, QStringLiteral("L_Memory_Warnings"), 16, ClientHeight);
    m_memoryWarningsLine->resize(318, 16);
    m_memoryWarningsLine->setTextFormat(Qt::RichText);
    m_memoryWarningsLine->hide();
    // Any activated link opens the details, and nothing happens while no details callback has been
    // given.
    connect(m_memoryWarningsLine, &QLabel::linkActivated, this, [this] {
        if (m_memoryDetails)
            m_memoryDetails();
    });
    L_Outcome = Look::label(this, QStringLiteral("L_Outcome"), 16, OutcomeTop);
    L_Outcome->setWordWrap(true);
    L_Outcome->hide();

    for (PictureButton *b : {Btn_Ping, Btn_Cancel, Btn_Next, Btn_Update})
        b->setAutoDefault(false); // Enter in an address field presses nothing
    setTabOrder(E_IP[0], E_IP[1]);
    setTabOrder(E_IP[1], E_IP[2]);
    setTabOrder(E_IP[2], E_IP[3]);
    setTabOrder(E_IP[3], Btn_Ping);
    setTabOrder(Btn_Ping, Btn_Next);
    setTabOrder(Btn_Next, Btn_Cancel);

    connect(Btn_Ping, &QPushButton::clicked, this, &TFBootTCP::LbButton1Click);
    connect(Btn_Next, &QPushButton::clicked, this, &TFBootTCP::LbButton2Click);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_Update, &QPushButton::clicked, this, &TFBootTCP::LbButton4Click);

    Look::fixClientSize(this, ClientWidth, ClientHeight);
    // The dialog starts on the address page. Set_Lang then sets the texts and sizes the labels to
    // them.
    Show_Page(false);
    Set_Lang();
}

void TFBootTCP::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    setWindowTitle(m[Msg::UpdateTitle]);
    L_SW_Desc->setText(m[Msg::UpdateTitle]);
    L_Ping->setText(m[Msg::CheckConnection]);
    Btn_Ping->setText(m[Msg::Ping]);
    Btn_Cancel->setText(m[Msg::UpdateCancel]);
    Btn_Next->setText(m[Msg::UpdateNext]);
    L_Options->setText(m[Msg::UpdateOptions]);
    CB_Firmware->setText(m[Msg::UpdateFirmware]);
    CB_Read_Firm->setText(m[Msg::ReadFirmwareAfter]);
    CB_Conf->setText(m[Msg::UpdateConfiguration]);
    CB_Read_Conf->setText(m[Msg::ReadConfigurationAfter]);
    Btn_Update->setText(m[Msg::ExecuteUpdate]);
    // The labels are resized after their texts are set, so a translated text of any length fits.
    for (QWidget *w : std::initializer_list<QWidget *>{L_SW_Desc, L_Ping, L_Options, CB_Firmware,
                                                        CB_Read_Firm, CB_Conf, CB_Read_Conf})
        w->adjustSize();
}

int TFBootTCP::exec()
{
    // FormShow runs before every exec, so each opening starts on the address page with the last
    // address and no earlier result.
    FormShow();
    return QDialog::exec();
}

void TFBootTCP::FormShow()
{
    Show_Page(false);
    L_Outcome->clear();
    L_Outcome->hide();
    Look::fixClientSize(this, ClientWidth, ClientHeight);
    LPing->clear();
    const QString &last = m_app.State.Last_IP_Address;
    if (!last.isEmpty()) {
        // The fields are filled only when Valid_IP splits the last address into four parts;
        // otherwise they keep their current texts.
        if (const auto parts = Valid_IP(last)) {
            for (int i = 0; i < 4; ++i)
                E_IP[i]->setText((*parts)[i]);
        }
    }
    L_IP_Address->setText(m_app.Messages[Msg::UpdateAddressOf] + u' ' + Maker::DeviceCode);
    L_IP_Address->adjustSize();
    // Every opening needs a new ping before Next will pass.
    Esegui_Ping = false;
    E_IP[0]->setFocus();
    E_IP[0]->selectAll();
}

void TFBootTCP::done(int r)
{
    m_pingCancelled = m_pinging; // a ping still running ends unseen
    QDialog::done(r);
}

void TFBootTCP::setMemoryWarnings(int count, std::function<void()> details)
{
    m_memoryWarnings = count;
    m_memoryDetails = std::move(details);
    // The line is rich text with a single link. The details word is HTML-escaped so that its
    // characters cannot break the markup.
    m_memoryWarningsLine->setText(countText(m_app.Messages, count, Msg::PreFlightWarningOne, Msg::PreFlightWarnings) + QStringLiteral(" (<a href=\"details\">")
                               + m_app.Messages[Msg::Details].toHtmlEscaped() + QStringLiteral("</a>)"));
    // The line gets a row of its own below the buttons.
    Look::fixClientSize(this, ClientWidth, count ? ClientHeight + MemoryLineHeight : ClientHeight);
    // The line is shown only while the address page is up, judged by Btn_Next not being hidden, as
    // Show_Page does.
    m_memoryWarningsLine->setVisible(count && !Btn_Next->isHidden());
}

void TFBootTCP::Show_Page(bool options)
{
    // The warnings line belongs to the address page and shows there only when the warning count is
    // nonzero.
    m_memoryWarningsLine->setVisible(m_memoryWarnings && !options);
    for (QWidget *w : E_IP)
        w->setVisible(!options);
    for (QWidget *w : L_Dots)
        w->setVisible(!options);
    for (QWidget *w : std::initializer_list<QWidget *>{L_IP_Address, L_Ping, Btn_Ping, LPing,
                                                        Btn_Cancel, Btn_Next})
        w->setVisible(!options);
    for (QWidget *w : std::initializer_list<QWidget *>{L_Options, CB_Firmware, CB_Read_Firm,
                                                        CB_Conf, CB_Read_Conf, Btn_Update})
        w->setVisible(options);
}

bool TFBootTCP::eventFilter(QObject *watched, QEvent *e)
{
    // Only key presses on the first three fields are handled here; everything else goes to the
    // dialog's own filtering.
    if (e->type() == QEvent::KeyPress) {
        for (int i = 0; i < 3; ++i) {
            if (watched == E_IP[i])
                return E_IPKeyPress(i, static_cast<QKeyEvent *>(e));
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool TFBootTCP::E_IPKeyPress(int field, QKeyEvent *key)
{
    // Returning false lets the field handle every key other than a dot as usual.
    if (key->text() != QLatin1String("."))
        return false;
    QLineEdit *next = E_IP[field + 1];
    if (next->isVisible() && next->isEnabled())
        next->setFocus(Qt::TabFocusReason); // selects its text, so typing replaces it
    // The dot is swallowed even when the next field cannot take focus, so no field ever receives a
    // typed dot.
    return true;
}

qint64 TFBootTCP::nowMs() const
{
    return m_clock.elapsed();
}

std::array<QString, 4> TFBootTCP::addressTexts() const
{
    return {E_IP[0]->text(), E_IP[1]->text(), E_IP[2]->text(), E_IP[3]->text()};
}

UpdateOptions TFBootTCP::updateOptions() const
{
    return {CB_Firmware->isChecked(), CB_Read_Firm->isChecked(), CB_Conf->isChecked(),
            CB_Read_Conf->isChecked()};
}

void TFBootTCP::LbButton1Click()
{
    guarded(m_prompter, [&] {
        // Clearing the flag first keeps Next refusing while the ping runs and after it fails.
        Esegui_Ping = false;
        m_pinging = true;
        m_pingCancelled = false;
        Btn_Ping->setEnabled(false); // one ping at a time
        // The guard re-enables the button and clears m_pinging on every exit, including the
        // Cancelled return.
        const auto restore = qScopeGuard([&] {
            m_pinging = false;
            Btn_Ping->setEnabled(true);
        });
        const std::array<QString, 4> ip = addressTexts();
        const PingResult r = pingDevice(
            m_echo, QStringList(ip.begin(), ip.end()).join(u'.'),
            {[this] { return nowMs(); }, processEventsFor}, [this] { return m_pingCancelled; });
        // A cancelled ping means the dialog was closed during it, so the result line is left
        // untouched.
        if (r == PingResult::Cancelled)
            return;
        const MessageTable &m = m_app.Messages;
        Esegui_Ping = r == PingResult::Found;
        // Found, NotFound and every other result (Error) each get their own message; only Found is
        // coloured green.
        LPing->setText(r == PingResult::Found ? m[Msg::DeviceFound] : r == PingResult::NotFound ? m[Msg::DeviceNotFound] : m[Msg::PingError]);
        setColour(LPing, Esegui_Ping ? foundColour : failedColour);
        LPing->adjustSize();
    });
}

void TFBootTCP::LbButton2Click()
{
    // Next moves on only after a ping found the device.
    if (!Esegui_Ping) {
        m_prompter.error(m_app.Messages[Msg::DeviceNotInNetwork]);
        return;
    }
    Show_Page(true);
    const std::array<QString, 4> ip = addressTexts();
    // The address is saved only when the options page is reached, so a failed ping never
    // overwrites the last good address.
    m_app.State.Last_IP_Address = QStringList(ip.begin(), ip.end()).join(u'.');
}

void TFBootTCP::LbButton4Click()
{
    guarded(m_prompter, [&] {
        UpdateOptions options = updateOptions();
        // confirmFirmware may clear options.firmware, so the rest of this body uses the possibly
        // reduced options.
        if (!confirmFirmware(options))
            return;
        // The field texts and the final options go to Compile_XML_Parameter before the updater
        // starts.
        Compile_XML_Parameter(addressTexts(), options, m_app.State);
        runUpdater();
    });
}

bool TFBootTCP::confirmFirmware(UpdateOptions &options)
{
    const QString image = firmwareImagePath(m_app.State);
    // There is nothing to confirm when the firmware is not chosen or its image file exists.
    if (!options.firmware || QFileInfo(image).isFile())
        return true;
    const MessageTable &m = m_app.Messages;
    const QString missing = m[Msg::FirmwareMissing] + image;
    // Without the configuration there is nothing left to write.
    if (!options.conf) {
        m_prompter.error(missing);
        return false;
    }
    // Yes goes on with the configuration alone by clearing the firmware choice; No stops the
    // update.
    if (!m_prompter.ask(missing + QStringLiteral("\n\n") + m[Msg::ConfigurationAlone]))
        return false;
    options.firmware = false;
    return true;
}

void TFBootTCP::runUpdater()
{
    const MessageTable &m = m_app.Messages;
    const QString program = updaterProgramPath(m_app.State);
    const qint64 t0 = nowMs();
    const auto showWait = [&] {
        // Whole seconds come from integer division: 12 500 ms elapsed shows 12 s.
        L_Waiting->setText(m[Msg::UpdaterWaiting] + QStringLiteral("%1 s / %2 s")
                                       .arg((nowMs() - t0) / 1000)
                                       .arg(UpdaterLimitMs / 1000));
    };
    showWait();
    Btn_Update->hide();
    L_Waiting->show();
    L_Outcome->hide();
    // The height goes back to the base, dropping any growth from an earlier outcome.
    Look::fixClientSize(this, ClientWidth, ClientHeight);
    const LaunchResult r = [&] {
        // The block lives only as long as Start_Program runs, so input is back before any result
        // is shown or error box is raised.
        const UserInputBlock block;
        // Each pause processes events, then refreshes the seconds shown in the waiting line.
        return Start_Program(program, UpdaterLimitMs, {[this] { return nowMs(); }, [&](int ms) {
                                                             processEventsFor(ms);
                                                             showWait();
                                                         }});
    }();
    L_Waiting->hide();
    Btn_Update->show();
    // NotFound and NotStarted are reported in a box that names the program path; every other
    // outcome goes to the outcome line.
    if (r.outcome == LaunchResult::Outcome::NotFound)
        m_prompter.error(m[Msg::UpdaterMissing] + program);
    else if (r.outcome == LaunchResult::Outcome::NotStarted)
        m_prompter.error(m[Msg::UpdaterNotStarted] + program + QStringLiteral(" (") + r.reason + u')');
    else
        showOutcome(r);
}

void TFBootTCP::showOutcome(const LaunchResult &r)
{
    const MessageTable &m = m_app.Messages;
    // Success means only that the program ended with exit status 0.
    const bool success = r.outcome == LaunchResult::Outcome::Ended && r.exitStatus == 0;
    // A run still going at the time limit, an end with no exit status, a zero status and a nonzero
    // status each get their own text. All but the zero status are coloured red.
    if (r.outcome == LaunchResult::Outcome::StillRunning)
        L_Outcome->setText(m[Msg::UpdaterStillRunning] + QStringLiteral("%1 s").arg(UpdaterLimitMs / 1000));
    else if (!r.exitStatus)
        L_Outcome->setText(m[Msg::UpdaterEnded]);
    else if (success)
        L_Outcome->setText(m[Msg::UpdaterSucceeded]);
    else
        L_Outcome->setText(m[Msg::UpdaterEndedStatus] + QString::number(*r.exitStatus));
    setColour(L_Outcome, success ? foundColour : failedColour);
    // The dialog grows below the button row to show the whole text.
    const int height = L_Outcome->heightForWidth(OutcomeWidth);
    L_Outcome->resize(OutcomeWidth, height);
    L_Outcome->show();
    Look::fixClientSize(this, ClientWidth, OutcomeTop + height + 10);
}
