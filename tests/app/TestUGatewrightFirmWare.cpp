/*
 * Drives the main window TFGatewrightFirmWare through its buttons and checks the texts, dialogs,
 * settings file, update-check timer and device image that result. Each test runs in its own
 * temporary program folder. Besides the folder, init makes a fresh Application, prompter and local
 * HTTP server answering a version; tests write Gatewright.xml and project folders before calling
 * start(), because the window reads them when constructed. click() queues a zero timer before
 * pressing a button, so a modal dialog opened by the press is caught inside its own event loop.
 * There it is handed to an action and then rejected if still open. cleanup destroys the window
 * before the things it was built on.
 */
#include "app/UGatewrightFirmWare.h"

#include "FakePrompter.h"
#include "LocalHttpServer.h"
#include "TestFiles.h"
#include "shell/Application.h"
#include "shell/DataLayout.h"
#include "app/CreateDialogs.h"
#include "shell/Maker.h"
#include "options/VersionCheck.h"
#include "platform/Echo.h"
#include "platform/Paths.h"
#include "memory/MemoryFixtures.h"
#include "comm/UParGen.h"
#include "options/UAbout.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "update/UBootTCP.h"
#include "GuiHelpers.h"
#include "shell/Msg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// No device answers: the update dialog is only opened and closed here.
class SilentEcho : public EchoClient
{
public:
    // Every ping reports 0, whatever the address or timeouts.
    int echo(const QString &, int, int) override { return 0; }
};

// A row's built-in English text.
QString defaultCaption(int row)
{
    // A fresh table loaded with the default messages does not follow the program's language, so
    // comparing with it shows whether a translation took effect.
    MessageTable english;
    english.Load_Default_Messages();
    return english[row];
}

// Builds the smallest settings file the window reads: for example settingsOf("Plant1", false,
// false) names Plant1 as last project and writes 0 for both the internet and the update switch.
QByteArray settingsOf(const QByteArray &project, bool internet, bool update)
{
    return "<Conf_Settings><lastproj><projectname>" + project + "</projectname></lastproj>"
           "<lastinternet><enable_internet>" + QByteArray(internet ? "1" : "0") + "</enable_internet>"
           "<enable_update>" + QByteArray(update ? "1" : "0") + "</enable_update></lastinternet>"
           "</Conf_Settings>";
}

} // namespace

class TestUGatewrightFirmWare : public QObject
{
    Q_OBJECT
public slots:
    // Stands in for the desktop's web browser.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void init();
    void cleanup();
    void windowAndTexts();
    void firstStartWithoutConfiguration();
    void stepsOpenTheirDialogs_data();
    void stepsOpenTheirDialogs();
    void newConfigurationBecomesActive();
    void openConfiguration();
    void openWithNothingToOpen();
    void informationOpensAbout();
    void optionsOkWritesSettingsAndStartsTimer();
    void optionsOneSwitchOffStopsTimerAndKeepsLink();
    void updateCheckTimer();
    void updateCheckWithoutNewerVersionHidesLink();
    void deletedConfigurationStaysInSettings();
    void closingWritesSettings_data();
    void closingWritesSettings();
    void updateDeviceWithBrokenParGen();
    void updateDeviceWritesImageAndOpensUpdateDialog();
    void dialogsAreMadeOnFirstOpeningAndKept();
    void languageChangeReachesEveryWindow();
    void linksOpenTheMakersPages();
    void wholeWorkflowReachesTheUpdateDialog();
    void memoryMapNeedsAConfiguration();
    void preFlightAsksBeforeUpdating_data();
    void preFlightAsksBeforeUpdating();
    void memoryWarningsGoToTheUpdateDialog();

private:
    // Builds the window and its dialogs over the current settings and shows the window; the tests
    // set up files first.
    void start();
    QString exePath(const QString &name) const { return pathJoin(m_exeDir, name); }
    QString projectPath(const QString &name) const
    {
        return pathJoin(pathJoin(m_exeDir, QStringLiteral("PROJECTS")), name);
    }
    // Finds a named child of the main window through the shared GUI helper.
    template <typename W> W *child(const QString &name) { return Gui::child<W>(m_window.get(), name); }
    QString text(const QString &label) { return child<QLabel>(label)->text(); }
    // Clicks a main window button. A modal dialog it opens is handed to action
    // from inside its own event loop; returns the class of that dialog, or an
    // empty text when none opened.
    QString click(const QString &button, const std::function<void(QDialog *)> &action = {});

    // Owns the temporary folder; destroying it removes everything the test wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_exeDir;
    std::unique_ptr<Application> m_app;
    FakePrompter m_prompter;
    SilentEcho m_echo;
    // Serves the version check; it can be replaced during a test, because the check reads its
    // address at each call.
    std::unique_ptr<LocalServer> m_server;
    // Built on *m_app, so cleanup destroys it before the Application.
    std::unique_ptr<TFGatewrightFirmWare> m_window;
    // Points to the set createDialogs returns; it is replaced at each start() and not deleted
    // here.
    DialogSet *m_dialogs = nullptr; // the main window's
    // Filled by openUrl with each address the program asked the desktop to open.
    QList<QUrl> m_opened;
};

void TestUGatewrightFirmWare::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_exeDir = QDir::toNativeSeparators(m_dir->path());
    m_app = std::make_unique<Application>();
    // The test object lives across all test functions, so the prompter is reset to drop errors,
    // questions and queued answers from the previous test.
    m_prompter = FakePrompter();
    // By default every request gets "VER. 1.105", which makes a check show the update link.
    m_server = std::make_unique<LocalServer>(httpResponse("200 OK", "VER. 1.105"));
}

void TestUGatewrightFirmWare::cleanup()
{
    // The window goes first because it holds *m_app and its check lambda reaches m_app and
    // m_server.
    m_window.reset();
    m_server.reset();
    m_app.reset();
    m_dir.reset();
}

void TestUGatewrightFirmWare::start()
{
    // The lambda reads the program code and server address at call time, so replacing m_server
    // redirects later checks.
    const auto check = [this] { return Check_Version(m_app->State.SW_Code, m_server->url()); };
    m_window = std::make_unique<TFGatewrightFirmWare>(*m_app, m_prompter, portableLayout(m_exeDir), check);
    // The dialogs get the same check, so the check made from Options also asks the local server.
    m_dialogs = &createDialogs(*m_window, *m_app, m_prompter, m_echo, check);
    m_window->show();
}

QString TestUGatewrightFirmWare::click(const QString &button, const std::function<void(QDialog *)> &action)
{
    QString opened;
    bool fired = false;
    // Queued before the click: if the click opens a modal dialog, its own event loop runs this
    // timer; otherwise it runs in qWaitFor below and opened stays empty.
    QTimer::singleShot(0, this, [&] {
        fired = true;
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = QString::fromLatin1(dialog->metaObject()->className());
        if (action)
            action(dialog);
        // Rejecting a dialog the action left open ends its event loop, so the click returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    // The timer captures opened and fired by reference, so returning before it runs would leave it
    // pointing at dead locals; the run stops instead.
    if (!QTest::qWaitFor([&] { return fired; }))
        qFatal("the event loop did not run after the click on %s", qPrintable(button));
    return opened;
}

void TestUGatewrightFirmWare::windowAndTexts()
{
    start();
    QCOMPARE(m_window->size(), QSize(694, 440));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("www.gatewright.example - Configurator TGS520 - Modbus TCP Master / KNX "));
    QCOMPARE(text(QStringLiteral("L_SW_Code")), QStringLiteral("TGS520"));
    QCOMPARE(text(QStringLiteral("L_SW_Desc")), QStringLiteral("Modbus TCP Master / KNX - Converter"));
    QCOMPARE(text(QStringLiteral("L_Begin")), QStringLiteral("Begin"));
    QCOMPARE(child<QPushButton>(QStringLiteral("Btn_Info"))->toolTip(), QStringLiteral("Information"));
    QCOMPARE(child<QPushButton>(QStringLiteral("Btn_Opz"))->toolTip(), QStringLiteral("Options"));
    QCOMPARE(child<QPushButton>(QStringLiteral("Btn_Close"))->toolTip(), QStringLiteral("Close Configurator"));
    const QList<std::pair<const char *, const char *>> buttons = {
        {"Btn_New", "New Configuration"}, {"Btn_Open", "Open Configuration"},
        {"Btn_Prm_Gen", "Set Communication"}, {"Btn_KNX_Access", "KNX Access"},
        {"Btn_ModM_SetAccess", "Set Access"}, {"Btn_CreateBin", "Update Device"},
    };
    // Rows 0 and 1 both use L_Step_1: Btn_New and Btn_Open are compared with the same label, and
    // rows 2 to 5 with L_Step_2 to L_Step_5.
    for (int row = 0; row < buttons.size(); ++row) {
        auto *b = child<QPushButton>(QLatin1String(buttons[row].first));
        QCOMPARE(b->text(), QLatin1String(buttons[row].second));
        QCOMPARE(b->size(), QSize(170, 36));
        // Each step label stands 16 pixels below the top of its row.
        const int step = std::max(1, row);
        QCOMPARE(child<QLabel>(QStringLiteral("L_Step_%1").arg(step))->y(), b->y() + 16);
    }
    QCOMPARE(child<QPushButton>(QStringLiteral("Btn_CreateBin"))->pos(), QPoint(80, 288));
    // Steps 6 to 8 exist with their default texts but are never shown.
    for (int step = 6; step <= 8; ++step) {
        QLabel *hidden = child<QLabel>(QStringLiteral("L_Step_%1").arg(step));
        QCOMPARE(hidden->text(), QStringLiteral("Step %1").arg(step));
        QVERIFY(hidden->isHidden());
    }
    QVERIFY(child<QLabel>(QStringLiteral("LL_Update"))->isHidden());
    QCOMPARE(text(QStringLiteral("L_Quorvex")), Maker::WebDomain);
    // The maker's link sits on the same line as the step 5 label.
    QCOMPARE(child<QLabel>(QStringLiteral("L_Quorvex"))->y(), child<QLabel>(QStringLiteral("L_Step_5"))->y());
}

void TestUGatewrightFirmWare::firstStartWithoutConfiguration()
{
    start();
    // The trailing space is part of the expected text.
    QCOMPARE(text(QStringLiteral("L_Name_Conf")), QStringLiteral("None Configuration Opened "));
    QCOMPARE(text(QStringLiteral("L_Name_Conf_L2")), QStringLiteral("Use Step1 to open or create new configuration"));
    QVERIFY(!m_window->Timer_Update->isActive());
    // Without a configuration each of the four steps reports one error and opens no dialog, giving
    // four identical errors.
    for (const char *step : {"Btn_Prm_Gen", "Btn_KNX_Access", "Btn_ModM_SetAccess", "Btn_CreateBin"})
        QCOMPARE(click(QLatin1String(step)), QString());
    QCOMPARE(m_prompter.errors, QStringList(4, QStringLiteral("Error! Project not Valid")));
    // The refused Update Device writes no image folder.
    QVERIFY(!QFileInfo::exists(projectPath(QStringLiteral("bin"))));
    // Step 1, Information, Options and Close still work.
    QCOMPARE(click(QStringLiteral("Btn_New")), QStringLiteral("TFNew_Project"));
    QCOMPARE(click(QStringLiteral("Btn_Open")), QStringLiteral("TFOpenConf"));
    QCOMPARE(click(QStringLiteral("Btn_Info")), QStringLiteral("TFAbout"));
    QCOMPARE(click(QStringLiteral("Btn_Opz")), QStringLiteral("TFSoftOptions"));
    // Still four: New, Open, Information and Options add no errors.
    QCOMPARE(m_prompter.errors.size(), 4);
    click(QStringLiteral("Btn_Close"));
    // Close hides the window.
    QVERIFY(!m_window->isVisible());
}

void TestUGatewrightFirmWare::stepsOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Set Communication") << "Btn_Prm_Gen" << "TFParGen";
    QTest::newRow("KNX Access") << "Btn_KNX_Access" << "TFKNXAccess";
    QTest::newRow("Set Access") << "Btn_ModM_SetAccess" << "TFModbus_TCP_Master_Set_Access";
    QTest::newRow("Update Device") << "Btn_CreateBin" << "TFBootTCP";
}

void TestUGatewrightFirmWare::stepsOpenTheirDialogs()
{
    QFETCH(QString, button);
    // The project folder with its bin folder and the settings naming it must exist before start(),
    // so the window opens with Plant1 active.
    QVERIFY(QDir().mkpath(projectPath(QStringLiteral("Plant1/bin"))));
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("Plant1", false, false));
    start();
    // QTEST compares the opened dialog's class with the "dialog" column of the row.
    QTEST(click(button), "dialog");
    QVERIFY(m_prompter.errors.isEmpty());
}

void TestUGatewrightFirmWare::newConfigurationBecomesActive()
{
    start();
    // The action fills in the name and presses OK inside the dialog's loop; the dialog is then
    // closed, so click() does not reject it.
    const QString opened = click(QStringLiteral("Btn_New"), [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("E_New_Proj"))->setText(QStringLiteral("Plant1"));
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    });
    QCOMPARE(opened, QStringLiteral("TFNew_Project"));
    // A new configuration gets its bin folder at once.
    QVERIFY(QFileInfo(projectPath(QStringLiteral("Plant1/bin"))).isDir());
    QCOMPARE(text(QStringLiteral("L_Name_Conf")), QStringLiteral("Opened Configuration of the Converter : "));
    QCOMPARE(text(QStringLiteral("L_Name_Conf_L2")), QStringLiteral("Plant1"));
    QCOMPARE(m_app->State.Active_Conf_Dir, projectPath(QStringLiteral("Plant1")));
}

void TestUGatewrightFirmWare::openConfiguration()
{
    QVERIFY(QDir().mkpath(projectPath(QStringLiteral("Alpha"))));
    // The settings name PLANT1 in capitals, beside a second configuration Alpha.
    QVERIFY(QDir().mkpath(projectPath(QStringLiteral("PLANT1"))));
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("PLANT1", false, false));
    start();
    // The dialog offers the active configuration; OK opens it again.
    click(QStringLiteral("Btn_Open"), [](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    });
    QCOMPARE(m_app->State.Active_Conf_Name, QStringLiteral("PLANT1"));
    QCOMPARE(text(QStringLiteral("L_Name_Conf_L2")), QStringLiteral("PLANT1"));
    // Cancel changes nothing.
    click(QStringLiteral("Btn_Open"));
    QCOMPARE(m_app->State.Active_Conf_Dir, projectPath(QStringLiteral("PLANT1")));
}

void TestUGatewrightFirmWare::openWithNothingToOpen()
{
    start();
    // No PROJECTS folder exists, so OK finds nothing and leaves the window without an active
    // configuration.
    click(QStringLiteral("Btn_Open"), [](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    });
    QVERIFY(m_app->State.Active_Conf_Dir.isEmpty());
    QCOMPARE(text(QStringLiteral("L_Name_Conf")), QStringLiteral("None Configuration Opened "));
    QCOMPARE(text(QStringLiteral("L_Name_Conf_L2")), QStringLiteral("Use Step1 to open or create new configuration"));
}

void TestUGatewrightFirmWare::informationOpensAbout()
{
    start();
    QCOMPARE(click(QStringLiteral("Btn_Info"), [](QDialog *d) {
                 QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("LbButton1")), Qt::LeftButton);
             }),
             QStringLiteral("TFAbout"));
    // Closing About with its button writes no settings file.
    QVERIFY(!QFileInfo::exists(exePath(QStringLiteral("Gatewright.xml"))));
}

void TestUGatewrightFirmWare::optionsOkWritesSettingsAndStartsTimer()
{
    start();
    // The settings file only appears when Options is confirmed.
    QVERIFY(!QFileInfo::exists(exePath(QStringLiteral("Gatewright.xml"))));
    click(QStringLiteral("Btn_Opz"), [](QDialog *d) {
        d->findChild<QCheckBox *>(QStringLiteral("CB_En_Con"))->setChecked(true);
        d->findChild<QCheckBox *>(QStringLiteral("CB_Update"))->setChecked(true);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    });
    const QByteArray settings = readFile(exePath(QStringLiteral("Gatewright.xml")));
    QVERIFY2(settings.contains("<enable_internet>1</enable_internet>"), settings.constData());
    QVERIFY2(settings.contains("<enable_update>1</enable_update>"), settings.constData());
    QVERIFY(m_window->Timer_Update->isActive());
    // The first check waits 60000 ms, one minute.
    QCOMPARE(m_window->Timer_Update->interval(), 60000);
}

void TestUGatewrightFirmWare::optionsOneSwitchOffStopsTimerAndKeepsLink()
{
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("", true, true));
    start();
    // A tick by hand asks the server and, with the default answer, shows the link.
    m_window->Timer_UpdateTimer();
    QVERIFY(!child<QLabel>(QStringLiteral("LL_Update"))->isHidden());
    click(QStringLiteral("Btn_Opz"), [](QDialog *d) {
        d->findChild<QCheckBox *>(QStringLiteral("CB_Update"))->setChecked(false);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    });
    // Turning off only the update switch stops the timer, but a link already shown stays.
    QVERIFY(!m_window->Timer_Update->isActive());
    QVERIFY(!child<QLabel>(QStringLiteral("LL_Update"))->isHidden());
    QVERIFY(readFile(exePath(QStringLiteral("Gatewright.xml"))).contains("<enable_update>0</enable_update>"));
}

void TestUGatewrightFirmWare::updateCheckTimer()
{
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("", true, true));
    start();
    QTimer *timer = m_window->Timer_Update;
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 60000);
    // Construction only starts the timer; nothing is asked before its first tick.
    QVERIFY(m_server->request.isEmpty());

    m_window->Timer_UpdateTimer();
    // The request carries the program code TGS520 as nomesw.
    QVERIFY(m_server->request.contains("GET /home/download/GetversionSW.asp?nomesw=TGS520"));
    QLabel *link = child<QLabel>(QStringLiteral("LL_Update"));
    QVERIFY(!link->isHidden());
    QCOMPARE(link->text(), QStringLiteral("<a href=\"http://gatewright.example/Home/download/download.asp#TGH520\">"
                                          "New Version Available. Click Here for more Details</a>"));
    QVERIFY(timer->isActive());
    // After the first tick the interval becomes 7200000 ms, two hours.
    QCOMPARE(timer->interval(), 7200000);

    // Stopped and started again after its first tick, it waits the longer interval.
    timer->stop();
    click(QStringLiteral("Btn_Opz"), [](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    });
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 7200000);
}

void TestUGatewrightFirmWare::updateCheckWithoutNewerVersionHidesLink()
{
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("", true, true));
    start();
    m_window->Timer_UpdateTimer();
    QVERIFY(!child<QLabel>(QStringLiteral("LL_Update"))->isHidden());
    // The old server is replaced by one answering "VER. 1.104"; the check lambda reads the new
    // address at the next tick.
    m_server = std::make_unique<LocalServer>(httpResponse("200 OK", "VER. 1.104"));
    m_window->Timer_UpdateTimer();
    // An answer that is not newer hides the link and reports no error.
    QVERIFY(child<QLabel>(QStringLiteral("LL_Update"))->isHidden());
    QVERIFY(m_prompter.errors.isEmpty());
}

void TestUGatewrightFirmWare::deletedConfigurationStaysInSettings()
{
    // The settings name a project folder that does not exist.
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("Gone", false, false));
    start();
    QCOMPARE(text(QStringLiteral("L_Name_Conf")), QStringLiteral("None Configuration Opened "));
    QCOMPARE(click(QStringLiteral("Btn_Prm_Gen")), QString());
    QCOMPARE(m_prompter.errors, QStringList{QStringLiteral("Error! Project not Valid")});
    m_window->close();
    // Closing writes the settings back with the missing name kept.
    QVERIFY(readFile(exePath(QStringLiteral("Gatewright.xml"))).contains("<projectname>Gone</projectname>"));
}

void TestUGatewrightFirmWare::closingWritesSettings_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Close button") << true;
    QTest::newRow("window close command") << false;
}

void TestUGatewrightFirmWare::closingWritesSettings()
{
    QFETCH(bool, byButton);
    // The settings file is broken XML; the window still starts, and closing replaces it with full
    // settings.
    writeFile(exePath(QStringLiteral("Gatewright.xml")), "<Conf_Settings><broken");
    start();
    // Set directly in the state to see that closing saves it.
    m_app->State.Last_IP_Address = QStringLiteral("10.1.2.3");
    if (byButton)
        click(QStringLiteral("Btn_Close"));
    else
        m_window->close();
    QVERIFY(!m_window->isVisible());
    const QByteArray settings = readFile(exePath(QStringLiteral("Gatewright.xml")));
    QVERIFY2(settings.contains("<ipaddress>10.1.2.3</ipaddress>"), settings.constData());
    QVERIFY2(settings.contains("<language>English</language>"), settings.constData());
}

void TestUGatewrightFirmWare::updateDeviceWithBrokenParGen()
{
    QVERIFY(QDir().mkpath(projectPath(QStringLiteral("Plant1/bin"))));
    // An unterminated ParGen.xml stops Update Device with one error, before any image or dialog.
    writeFile(projectPath(QStringLiteral("Plant1/ParGen.xml")), "<ParGen><KNX>");
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("Plant1", false, false));
    start();
    QCOMPARE(click(QStringLiteral("Btn_CreateBin")), QString());
    QCOMPARE(m_prompter.errors.size(), 1);
    QVERIFY(!QFileInfo::exists(projectPath(QStringLiteral("Plant1/bin/bank.bin"))));
}

void TestUGatewrightFirmWare::updateDeviceWritesImageAndOpensUpdateDialog()
{
    QVERIFY(QDir().mkpath(projectPath(QStringLiteral("Plant1/bin"))));
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("Plant1", false, false));
    start();
    QCOMPARE(click(QStringLiteral("Btn_CreateBin")), QStringLiteral("TFBootTCP"));
    QVERIFY(m_prompter.errors.isEmpty());
    // The image written into the project's bin folder is compared by its size only.
    QCOMPARE(QFileInfo(projectPath(QStringLiteral("Plant1/bin/bank.bin"))).size(), 59392);

    // An image that cannot be written is reported and the update dialog stays shut.
    QVERIFY(QDir(projectPath(QStringLiteral("Plant1/bin"))).removeRecursively());
    writeFile(projectPath(QStringLiteral("Plant1/bin")), "a file where the folder was");
    QCOMPARE(click(QStringLiteral("Btn_CreateBin")), QString());
    // The first click reported nothing, so this single error comes from the failed write.
    QCOMPARE(m_prompter.errors.size(), 1);
}

// The program starts with no dialog; each is made when first opened, over the main
// window, and the same one comes back at every later opening.
void TestUGatewrightFirmWare::dialogsAreMadeOnFirstOpeningAndKept()
{
    start();
    // No dialog is a child of the window before any button is pressed.
    QVERIFY(m_window->findChildren<QDialog *>().isEmpty());
    QList<QDialog *> shown;
    const auto remember = [&](QDialog *d) { shown << d; };
    // Two rounds of New and Information record four dialogs: entries 2 and 3 must be the same
    // objects as 0 and 1, and the window's direct dialog children must be exactly those two in
    // first-opening order.
    for (int round = 0; round < 2; ++round) {
        click(QStringLiteral("Btn_New"), remember);
        click(QStringLiteral("Btn_Info"), remember);
    }
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[2], shown[0]);
    QCOMPARE(shown[3], shown[1]);
    QCOMPARE(m_window->findChildren<QDialog *>(Qt::FindDirectChildrenOnly), shown.first(2));
}

void TestUGatewrightFirmWare::languageChangeReachesEveryWindow()
{
    QVERIFY(QDir().mkpath(exePath(QStringLiteral("LANGUAGE"))));
    // Only Italiano.lng is copied; English needs no file.
    QVERIFY(QFile::copy(QStringLiteral(DIST_LANGUAGE_DIR "/Italiano.lng"), exePath(QStringLiteral("LANGUAGE/Italiano.lng"))));
    start();
    // Dialogs opened before the change and dialogs first opened after it.
    click(QStringLiteral("Btn_New"));
    click(QStringLiteral("Btn_Open"));
    click(QStringLiteral("Btn_Opz"), [](QDialog *d) {
        // Clicking the L_L1 label asks the question recorded below; Cancel then closes Options
        // without saving.
        QTest::mouseClick(d->findChild<QLabel *>(QStringLiteral("L_L1")), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_Cancel")), Qt::LeftButton);
    });
    QCOMPARE(m_prompter.questions,
             QStringList{QStringLiteral("Do you want to change the Language from English to Italiano?")});
    QCOMPARE(text(QStringLiteral("L_Step_1")), QStringLiteral("Passo 1"));
    QCOMPARE(child<QPushButton>(QStringLiteral("Btn_New"))->text(), QStringLiteral("Nuova configurazione"));
    // Calling these accessors makes the dialogs not yet opened, after the change, so both kinds
    // are checked below.
    for (QDialog *made : std::initializer_list<QDialog *>{m_dialogs->BootTCP(), m_dialogs->About(), m_dialogs->ParGen(),
                                                          m_dialogs->KNXAccess(), m_dialogs->modbusTcpMasterSetAccess()})
        QVERIFY(made);
    // Every dialog but About takes its caption from the table in the new language.
    const QMap<QString, int> captions = {
        {QStringLiteral("TFBootTCP"), Msg::UpdateTitle},  {QStringLiteral("TFNew_Project"), Msg::NewConfTitle},
        {QStringLiteral("TFOpenConf"), Msg::OpenConfTitle}, {QStringLiteral("TFSoftOptions"), Msg::OptionsTitle},
        {QStringLiteral("TFParGen"), Msg::ParGenTitle},   {QStringLiteral("TFKNXAccess"), Msg::KnxTitle},
        {QStringLiteral("TFModbus_TCP_Master_Set_Access"), Msg::ModbusTitle},
    };
    QStringList seen;
    for (QDialog *dialog : m_window->findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        if (name == QStringLiteral("TFAbout")) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("About..."));
            continue;
        }
        QVERIFY2(captions.contains(name), qPrintable(name));
        // Each title must come from the loaded table and differ from the built-in English text, so
        // an untranslated title fails.
        QCOMPARE(dialog->windowTitle(), m_app->Messages[captions[name]]);
        QVERIFY(dialog->windowTitle() != defaultCaption(captions[name]));
        seen << name;
    }
    // Sorted lists match only if every expected dialog was found exactly once among the window's
    // children.
    seen.sort();
    QStringList all = captions.keys();
    all.sort();
    QCOMPARE(seen, all);
    QCOMPARE(m_window->findChild<QDialog *>(QStringLiteral("TFOpenConf"))->windowTitle(),
             QStringLiteral("Apri configurazione"));
    // The configuration labels keep their language until they are next set, and
    // Cancel leaves the language of the settings as it was.
    QCOMPARE(text(QStringLiteral("L_Name_Conf")), QStringLiteral("None Configuration Opened "));
    // The state keeps English because Options was cancelled, so closing saves English.
    QCOMPARE(m_app->State.Language, QStringLiteral("English"));
    m_window->close();
    QVERIFY(readFile(exePath(QStringLiteral("Gatewright.xml"))).contains("<language>English</language>"));
}

void TestUGatewrightFirmWare::linksOpenTheMakersPages()
{
    start();
    // http addresses go to openUrl instead of a browser; the handler is removed before the
    // comparison so later tests open nothing.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    // Clicking the maker's label opens its home page with the program code as frompg.
    QTest::mouseClick(child<QLabel>(QStringLiteral("L_Quorvex")), Qt::LeftButton);
    QLabel *link = child<QLabel>(QStringLiteral("LL_Update"));
    // A tick first shows the update link before its link signal is emitted by hand.
    m_window->Timer_UpdateTimer();
    emit link->linkActivated(QStringLiteral("http://gatewright.example/Home/download/download.asp#TGH520"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(m_opened, (QList<QUrl>{QUrl(QStringLiteral("http://gatewright.example/HOME/default.asp?frompg=TGS520")),
                                    QUrl(QStringLiteral("http://gatewright.example/Home/download/download.asp#TGH520"))}));
}

void TestUGatewrightFirmWare::wholeWorkflowReachesTheUpdateDialog()
{
    start();
    // Presses OK in whichever dialog it is given, so each step saves its file.
    const auto ok = [](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    };
    click(QStringLiteral("Btn_New"), [&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("E_New_Proj"))->setText(QStringLiteral("Plant1"));
        ok(d);
    });
    QCOMPARE(click(QStringLiteral("Btn_Prm_Gen"), ok), QStringLiteral("TFParGen"));
    QCOMPARE(click(QStringLiteral("Btn_KNX_Access"), ok), QStringLiteral("TFKNXAccess"));
    QCOMPARE(click(QStringLiteral("Btn_ModM_SetAccess"), ok), QStringLiteral("TFModbus_TCP_Master_Set_Access"));
    // Each confirmed step leaves its own file in the project folder.
    for (const char *file : {"ParGen.xml", "KNX_SetAccess.xml", "ModbusTCPM_SetAccess.xml"})
        QVERIFY2(QFileInfo::exists(projectPath(QStringLiteral("Plant1/") + QLatin1String(file))), file);
    QCOMPARE(click(QStringLiteral("Btn_CreateBin")), QStringLiteral("TFBootTCP"));
    QCOMPARE(QFileInfo(projectPath(QStringLiteral("Plant1/bin/bank.bin"))).size(), 59392);
    // On failure the collected errors are printed one per line.
    QVERIFY2(m_prompter.errors.isEmpty(), qPrintable(m_prompter.errors.join(u'\n')));
}

void TestUGatewrightFirmWare::memoryMapNeedsAConfiguration()
{
    start();
    // Without a configuration the Memory Map button is disabled.
    QVERIFY(!child<QPushButton>(QStringLiteral("Btn_MemoryMap"))->isEnabled());
    QVERIFY(QDir().mkpath(projectPath(QStringLiteral("Plant1/bin"))));
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("Plant1", false, false));
    // The first window is destroyed before start() builds a new one over the new settings.
    m_window.reset();
    start();
    auto *button = child<QPushButton>(QStringLiteral("Btn_MemoryMap"));
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Memory Map"));
    QCOMPARE(click(QStringLiteral("Btn_MemoryMap")), QStringLiteral("MemoryMapWindow"));
}

// A hand-edited configuration: a KNX object longer than the editor allows and a
// Modbus type the compiler does not know; the object is fed by nothing as well.
void TestUGatewrightFirmWare::preFlightAsksBeforeUpdating_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}
void TestUGatewrightFirmWare::preFlightAsksBeforeUpdating()
{
    QFETCH(bool, answer);
    QVERIFY(QDir().mkpath(projectPath(QStringLiteral("Plant1/bin"))));
    // One KNX row and one Modbus read row, no write rows, saved straight to the project files
    // without passing through the editors.
    const MemoryTables t({knxRow("0", "No", "20")}, {readRow("127.0.0.1", "Holding Registers", "0", "1", "0")}, {});
    Save_KNX_Access(t.knx, projectPath(QStringLiteral("Plant1/KNX_SetAccess.xml")));
    Save_Modbus_Access(t.read, t.write, projectPath(QStringLiteral("Plant1/ModbusTCPM_SetAccess.xml")));
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("Plant1", false, false));
    start();
    // The queued answer is used by the one question asked before the image is made.
    m_prompter.answers.enqueue(answer);
    // Yes goes on to the update dialog; No stops with no dialog.
    QCOMPARE(click(QStringLiteral("Btn_CreateBin")), answer ? QStringLiteral("TFBootTCP") : QString());
    QCOMPARE(m_prompter.questions,
             QStringList{"The configuration has problems the device would get:\n\n"
                         "KNX_SetAccess.xml: row 1, Length: !! [KNX in Write] Length must be between 1 and 14\n"
                         "Error: A drop-down cell holds none of its items: Modbus read row 1: "
                         "Type holds \"Holding Registers\"\n\n"
                         "Update the device anyway?"});
    // The image is written only when the answer is Yes, and neither answer reports an error.
    QCOMPARE(QFileInfo::exists(projectPath(QStringLiteral("Plant1/bin/bank.bin"))), answer);
    QVERIFY(m_prompter.errors.isEmpty());
}

void TestUGatewrightFirmWare::memoryWarningsGoToTheUpdateDialog()
{
    QVERIFY(QDir().mkpath(projectPath(QStringLiteral("Plant1/bin"))));
    // The clean tables plus two extra KNX rows give two warnings about the exchange memory.
    const MemoryTables t(cleanKnx() + QList{knxRow("100", "No", "1"), knxRow("200", "No", "1")}, cleanReads(),
                         cleanWrites());
    Save_KNX_Access(t.knx, projectPath(QStringLiteral("Plant1/KNX_SetAccess.xml")));
    Save_Modbus_Access(t.read, t.write, projectPath(QStringLiteral("Plant1/ModbusTCPM_SetAccess.xml")));
    writeFile(exePath(QStringLiteral("Gatewright.xml")), settingsOf("Plant1", false, false));
    start();
    QString note;
    QString details;
    QCOMPARE(click(QStringLiteral("Btn_CreateBin"),
                   [&](QDialog *d) {
                       // The warnings line must be visible on the update dialog; its text is kept
                       // for the comparison below.
                       auto *line = d->findChild<QLabel *>(QStringLiteral("L_Memory_Warnings"));
                       QVERIFY(line->isVisible());
                       note = line->text();
                       // The link opens the map over the update dialog.
                       QTimer::singleShot(0, this, [&] {
                           auto *map = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                           details = QString::fromLatin1(map->metaObject()->className());
                           map->reject();
                       });
                       emit line->linkActivated(QStringLiteral("details"));
                   }),
             QStringLiteral("TFBootTCP"));
    // Memory warnings ask no question; they only show on the update dialog.
    QVERIFY(m_prompter.questions.isEmpty());
    QCOMPARE(note, QStringLiteral("2 warnings about the exchange memory (<a href=\"details\">details</a>)"));
    QCOMPARE(details, QStringLiteral("MemoryMapWindow"));
    QCOMPARE(QFileInfo(projectPath(QStringLiteral("Plant1/bin/bank.bin"))).size(), 59392);
}

QTEST_MAIN(TestUGatewrightFirmWare)
#include "TestUGatewrightFirmWare.moc"
