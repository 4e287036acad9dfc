/*
 * Drives the TFBootTCP update dialog through its address page and its options page, with a
 * FakePrompter recording errors and questions and a FakeEcho answering pings. init gives every
 * slot a fresh Application whose directories lie in a temporary directory. It also builds a
 * ClockedBootTCP that reads m_clock, the same clock FakeEcho moves on, so waits follow the script
 * rather than real time. Most tests show the dialog, ping, press Btn_Next, then press Btn_Update.
 * On Unix a shell script written as Ethernet_Update logs each run, and the tests read it back
 * along with Ethernet_Update.xml.
 */
#include "FakeEcho.h"
#include "FakePrompter.h"
#include "shell/Application.h"
#include "update/UBootTCP.h"
#include "GuiHelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// The dialog on the test's clock, which the fake device moves on.
class ClockedBootTCP : public TFBootTCP
{
public:
    // Hands the app, prompter and echo client to TFBootTCP. The clock is held by reference, so the
    // variable must outlive the dialog.
    ClockedBootTCP(Application &app, Prompter &prompter, EchoClient &echo, qint64 &clock)
        : TFBootTCP(app, prompter, echo), m_clock(clock)
    {
    }

protected:
    // Replaces the dialog's time source, so its time checks, such as the updater limit, read
    // m_clock, which the tests and FakeEcho move by hand.
    qint64 nowMs() const override { return m_clock; }

private:
    qint64 &m_clock;
};

} // namespace

// Every slot gets a new dialog, echo and temporary directory from init and loses them in cleanup.
class TestUBootTCP : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void createdTicked();
    void addressFromLastIp_data();
    void addressFromLastIp();
    void typingDotsMovesOn();
    void pingResult_data();
    void pingResult();
    void closingEndsPing();
    void nextWithoutFoundDevice_data();
    void nextWithoutFoundDevice();
    void nextStoresAddress();
    void showingStartsOver();
    void executeWaitsForUpdater();
    void missingUpdater();
    void updaterRefused();
    void outcomeShown_data();
    void outcomeShown();
    void outcomeStillRunning();
    void missingFirmware_data();
    void missingFirmware();
    void firmwarePresent();
    void unwritableParameterFile();

private:
    // Looks up a child widget of the dialog by its object name, such as E_IP1 or Btn_Ping.
    template <typename T> T *find(const char *name) const { return Gui::child<T>(m_dialog, QLatin1String(name)); }
    QStringList fields() const;
    void setFields(const QStringList &texts);
    void ping(const QString &script);
    void click(const char *button) { Gui::click(m_dialog, QLatin1String(button)); }
    QString updater(const QByteArray &body);
    int runs(const QString &program) const;
    void toOptionsPage();
    QByteArray parameterFile() const;

    // Owned here: made in init and deleted last in cleanup.
    QTemporaryDir *m_dir = nullptr;
    Application m_app;
    FakePrompter m_prompter;
    // Shared by reference with both the FakeEcho and the dialog.
    qint64 m_clock = 0;
    // Deleted after the dialog, which was given it by reference.
    FakeEcho *m_echo = nullptr;
    ClockedBootTCP *m_dialog = nullptr;
};

void TestUBootTCP::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // A fresh Application and FakePrompter clear what the previous slot left, such as
    // Last_IP_Address or recorded errors.
    m_app = Application();
    m_app.Messages.Load_Default_Messages();
    // The updater and Ethernet_Update.xml are looked for in this directory, as missingUpdater and
    // executeWaitsForUpdater expect.
    m_app.State.Exe_Dir = QDir::toNativeSeparators(m_dir->path());
    m_app.State.dataDir = m_app.State.Exe_Dir;
    // The firmware image is looked for under MASTER, as the path in missingFirmware shows.
    m_app.State.Master_Dir = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("MASTER")));
    m_app.State.Active_Conf_Dir = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("PROJECTS/Plant1")));
    m_prompter = FakePrompter();
    m_echo = new FakeEcho(QStringLiteral("a"), m_clock);
    m_dialog = new ClockedBootTCP(m_app, m_prompter, *m_echo, m_clock);
}

void TestUBootTCP::cleanup()
{
    // The dialog goes first, because it refers to the echo and to m_clock.
    delete m_dialog;
    delete m_echo;
    delete m_dir;
}

QStringList TestUBootTCP::fields() const
{
    return {find<QLineEdit>("E_IP1")->text(), find<QLineEdit>("E_IP2")->text(),
            find<QLineEdit>("E_IP3")->text(), find<QLineEdit>("E_IP4")->text()};
}

void TestUBootTCP::setFields(const QStringList &texts)
{
    // texts needs at least four entries; entry i goes to field E_IP(i+1).
    for (int i = 0; i < 4; ++i)
        find<QLineEdit>(QStringLiteral("E_IP%1").arg(i + 1).toLatin1().constData())->setText(texts[i]);
}

void TestUBootTCP::ping(const QString &script)
{
    // setScript also clears the echo's recorded requests, so request counts start from this ping.
    m_echo->setScript(script);
    m_dialog->FormShow();
    m_dialog->show();
    // The address comes from Last_IP_Address, set before the call. The click returns only once the
    // ping has ended, so callers can read the result right away.
    click("Btn_Ping");
}

void TestUBootTCP::createdTicked()
{
    // Checks the dialog as constructed, before any FormShow.
    for (const char *name : {"CB_Firmware", "CB_Read_Firm", "CB_Conf", "CB_Read_Conf"})
        QVERIFY2(find<QCheckBox>(name)->isChecked(), name);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Update Firmware from Etherner (UDP)"));
    QCOMPARE(find<QLabel>("L_SW_Code")->text(), QStringLiteral("TGS520"));
    QCOMPARE(find<QPushButton>("Btn_Update")->text(), QStringLiteral("Execute update firmware"));
    QCOMPARE(fields(), QStringList({"0", "0", "0", "0"}));
}

void TestUBootTCP::addressFromLastIp_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("valid") << "192.168.2.205" << QStringList{"192", "168", "2", "205"};
    // Blanks around each part are dropped.
    QTest::newRow("padded") << " 127 .0. 0.7 " << QStringList{"127", "0", "0", "7"};
    // A wrong part count or a part above 255 leaves every field at 0 on a first showing.
    QTest::newRow("three parts") << "192.168.2" << QStringList{"0", "0", "0", "0"};
    QTest::newRow("part above 255") << "192.168.2.256" << QStringList{"0", "0", "0", "0"};
    QTest::newRow("empty") << "" << QStringList{"0", "0", "0", "0"};
}

void TestUBootTCP::addressFromLastIp()
{
    QFETCH(QString, last);
    QFETCH(QStringList, shown);
    m_app.State.Last_IP_Address = last;
    m_dialog->FormShow();
    m_dialog->show();
    QCOMPARE(fields(), shown);
    QCOMPARE(find<QLabel>("L_IP_Address")->text(), QStringLiteral("Insert the IP Address of  TGH520"));
    QVERIFY(find<QLineEdit>("E_IP1")->isVisible());
    QVERIFY(find<QPushButton>("Btn_Next")->isVisible());
    // The first page shows the address fields and Btn_Next; the options and Btn_Update stay hidden
    // until Btn_Next succeeds.
    QVERIFY(!find<QCheckBox>("CB_Firmware")->isVisible());
    QVERIFY(!find<QPushButton>("Btn_Update")->isVisible());
    QCOMPARE(find<QLabel>("LPing")->text(), QString());

    // A later showing with an address that is not valid keeps what the fields hold.
    setFields({"1", "2", "3", "4"});
    m_app.State.Last_IP_Address = QStringLiteral("1.2.3.x");
    m_dialog->FormShow();
    QCOMPARE(fields(), QStringList({"1", "2", "3", "4"}));
}

void TestUBootTCP::typingDotsMovesOn()
{
    m_dialog->FormShow();
    m_dialog->show();
    // The dialog must be active before the key clicks, or they would not reach the focused field.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("E_IP1"));
    // Each key goes to whichever field has focus at that moment. For the digits to land in E_IP2
    // to E_IP4, each dot must move the focus on without staying in E_IP1 to E_IP3.
    for (const char c : QByteArray("127.0.0.7"))
        QTest::keyClick(QApplication::focusWidget(), c);
    QCOMPARE(fields(), QStringList({"127", "0", "0", "7"}));
    // E_IP4 has no filter: a dot typed there stays.
    QTest::keyClick(QApplication::focusWidget(), '.');
    QCOMPARE(find<QLineEdit>("E_IP4")->text(), QStringLiteral("7."));
}

void TestUBootTCP::pingResult_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // Found is drawn in dark green; not found and error are both drawn in pure red.
    QTest::newRow("found") << "a" << "Device Found!" << QColor(0, 128, 0);
    QTest::newRow("not found") << "s" << "Device Not Found!" << QColor(255, 0, 0);
    QTest::newRow("error") << "e" << "Error!!! Check the Ip Address" << QColor(255, 0, 0);
}

void TestUBootTCP::pingResult()
{
    QFETCH(QString, script);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    m_app.State.Last_IP_Address = QStringLiteral("127.0.0.7");
    ping(script);
    QLabel *result = find<QLabel>("LPing");
    QCOMPARE(result->text(), text);
    // The colour is read from the label's WindowText palette role.
    QCOMPARE(result->palette().color(QPalette::WindowText), colour);
    QCOMPARE(m_echo->requests.first(), QStringLiteral("127.0.0.7 1024 400"));
    // Btn_Ping is usable again after each outcome, and even an unresolvable address raises no
    // error box: the label reports it.
    QVERIFY(find<QPushButton>("Btn_Ping")->isEnabled());
    QVERIFY(m_prompter.errors.isEmpty());
}

void TestUBootTCP::closingEndsPing()
{
    m_app.State.Last_IP_Address = QStringLiteral("127.0.0.7");
    bool closed = false;
    // This zero-delay timer fires while the ping is still running, so events are processed during
    // the ping.
    QTimer::singleShot(0, m_dialog, [&] {
        QVERIFY(!find<QPushButton>("Btn_Ping")->isEnabled()); // one ping at a time
        m_dialog->reject();
        closed = true;
    });
    ping(QStringLiteral("s"));
    QVERIFY(closed);
    // Only the first silent request was sent: closing the dialog stopped the ping loop.
    QCOMPARE(m_echo->requests.size(), 1);
    // No result is shown for a ping ended by closing.
    QCOMPARE(find<QLabel>("LPing")->text(), QString());
    QVERIFY(find<QPushButton>("Btn_Ping")->isEnabled());
}

void TestUBootTCP::nextWithoutFoundDevice_data()
{
    QTest::addColumn<QString>("script"); // empty: no ping at all
    QTest::newRow("no ping") << QString();
    QTest::newRow("not found") << "s";
    QTest::newRow("error") << "e";
}

void TestUBootTCP::nextWithoutFoundDevice()
{
    QFETCH(QString, script);
    m_app.State.Last_IP_Address = QStringLiteral("127.0.0.7");
    if (script.isEmpty()) {
        m_dialog->FormShow();
        m_dialog->show();
    } else {
        ping(script);
    }
    click("Btn_Next");
    // Without a Found result from the last ping, Btn_Next raises this error, stays on the address
    // page and leaves Last_IP_Address unchanged.
    QCOMPARE(m_prompter.errors, QStringList{"Device not found in network"});
    QVERIFY(find<QLineEdit>("E_IP1")->isVisible());
    QVERIFY(!find<QPushButton>("Btn_Update")->isVisible());
    QCOMPARE(m_app.State.Last_IP_Address, QStringLiteral("127.0.0.7"));
}

void TestUBootTCP::nextStoresAddress()
{
    m_app.State.Last_IP_Address = QStringLiteral("127.0.0.7");
    ping(QStringLiteral("a"));
    // The ping result holds until the next ping or showing, also for a changed field.
    find<QLineEdit>("E_IP4")->setText(QStringLiteral("8"));
    click("Btn_Next");
    QVERIFY(m_prompter.errors.isEmpty());
    // The stored address is read from the fields when Btn_Next is pressed, so the changed last
    // field gives 127.0.0.8.
    QCOMPARE(m_app.State.Last_IP_Address, QStringLiteral("127.0.0.8"));
    // After Btn_Next the options page is shown and every widget of the address page is hidden.
    for (const char *name : {"L_Options", "CB_Firmware", "CB_Read_Firm", "CB_Conf", "CB_Read_Conf",
                             "Btn_Update"})
        QVERIFY2(m_dialog->findChild<QWidget *>(QLatin1String(name))->isVisible(), name);
    for (const char *name : {"L_IP_Address", "E_IP1", "E_IP4", "Label2", "L_Ping", "Btn_Ping",
                             "LPing", "Btn_Cancel", "Btn_Next"})
        QVERIFY2(!m_dialog->findChild<QWidget *>(QLatin1String(name))->isVisible(), name);
}

void TestUBootTCP::showingStartsOver()
{
    m_app.State.Last_IP_Address = QStringLiteral("127.0.0.7");
    ping(QStringLiteral("a"));
    click("Btn_Next");
    find<QCheckBox>("CB_Read_Firm")->setChecked(false);
    // Closing hides the dialog; FormShow then puts it back on the address page.
    m_dialog->close();

    m_dialog->FormShow();
    m_dialog->show();
    QVERIFY(find<QLineEdit>("E_IP1")->isVisible());
    QVERIFY(!find<QCheckBox>("CB_Firmware")->isVisible());
    QCOMPARE(find<QLabel>("LPing")->text(), QString());
    QVERIFY(!find<QCheckBox>("CB_Read_Firm")->isChecked()); // the boxes keep their states
    click("Btn_Next"); // the earlier ping no longer counts
    QCOMPARE(m_prompter.errors, QStringList{"Device not found in network"});
}

QString TestUBootTCP::updater(const QByteArray &body)
{
    // Writes an executable shell script named Ethernet_Update in the temporary directory. Each run
    // appends "run" to a file beside it, and the path is returned, or an empty string when the
    // file cannot be opened.
    const QString path = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Ethernet_Update")));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // $0 is the script's own path, so the log is the program path plus ".runs", which runs()
    // reads.
    f.write("#!/bin/sh\necho run >> \"$0.runs\"\n" + body);
    f.close();
    // Owner execute permission lets the dialog start the script; updaterRefused takes it away
    // again.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

int TestUBootTCP::runs(const QString &program) const
{
    QFile f(program + QStringLiteral(".runs"));
    // Counts the "run" entries; 0 when the script never ran and so never made the file.
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("run")) : 0;
}

void TestUBootTCP::executeWaitsForUpdater()
{
#ifndef Q_OS_UNIX
    QSKIP("The fake updater is a POSIX shell script.");
#endif
    // The script sleeps for one second, so the timer at 300 ms fires while it is still running.
    const QString program = updater("sleep 1\n");
    m_app.State.Last_IP_Address = QStringLiteral("192.168.2.205");
    ping(QStringLiteral("a"));
    click("Btn_Next");
    // With CB_Firmware unticked no firmware image is needed, so nothing has to exist under MASTER.
    find<QCheckBox>("CB_Firmware")->setChecked(false);

    // While the updater runs the dialog shows the wait and takes no input.
    bool checked = false;
    QTimer::singleShot(300, m_dialog, [&] {
        checked = true;
        QLabel *waiting = find<QLabel>("L_Waiting");
        QVERIFY(waiting->isVisible());
        QVERIFY(waiting->text().startsWith(QStringLiteral("Waiting for the update program to end... ")));
        // The wait text counts elapsed seconds against a 150 s limit.
        QVERIFY(waiting->text().endsWith(QStringLiteral(" s / 150 s")));
        QVERIFY(!find<QPushButton>("Btn_Update")->isVisible());
        // Both the click and the Escape key must be ignored during the wait: CB_Conf stays ticked
        // and the dialog stays open.
        QTest::mouseClick(find<QCheckBox>("CB_Conf"), Qt::LeftButton);
        QTest::keyClick(m_dialog, Qt::Key_Escape);
        QVERIFY(find<QCheckBox>("CB_Conf")->isChecked());
        QVERIFY(m_dialog->isVisible());
    });
    click("Btn_Update");

    QVERIFY(checked);
    QCOMPARE(runs(program), 1);
    QVERIFY(m_prompter.errors.isEmpty());
    QVERIFY(find<QPushButton>("Btn_Update")->isVisible());
    QVERIFY(!find<QLabel>("L_Waiting")->isVisible());
    QFile parameters(m_dir->filePath(QStringLiteral("Ethernet_Update.xml")));
    QVERIFY(parameters.open(QIODevice::ReadOnly));
    const QByteArray xml = parameters.readAll();
    QVERIFY(xml.contains("<IP_Address_Dev>192.168.2.205</IP_Address_Dev>"));
    // One operation with CB_Firmware unticked, against two in firmwarePresent, where it stays
    // ticked.
    QCOMPARE(xml.count("<Operation>"), 1);
    QVERIFY(xml.contains("<Ope_Bank_Type>2</Ope_Bank_Type>"));

    // Once the wait is over the dialog takes input again.
    QTest::mouseClick(find<QCheckBox>("CB_Conf"), Qt::LeftButton);
    // A click after the wait unticks CB_Conf, so input is taken again.
    QVERIFY(!find<QCheckBox>("CB_Conf")->isChecked());
}

void TestUBootTCP::missingUpdater()
{
    m_app.State.Last_IP_Address = QStringLiteral("192.168.2.205");
    ping(QStringLiteral("a"));
    click("Btn_Next");
    // No script is written, so the updater program does not exist.
    click("Btn_Update");
#ifdef Q_OS_WIN
    // The expected program name ends in .exe on Windows only.
    const QString program = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Ethernet_Update.exe")));
#else
    const QString program = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Ethernet_Update")));
#endif
    QCOMPARE(m_prompter.errors,
             QStringList{QStringLiteral("Error! The update program was not found: ") + program});
    // The parameter file is still written even though the program is missing.
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("Ethernet_Update.xml"))));
    QVERIFY(find<QPushButton>("Btn_Update")->isVisible());
}

void TestUBootTCP::updaterRefused()
{
#ifndef Q_OS_UNIX
    QSKIP("The refused updater is a POSIX file without execute permission.");
#endif
    const QString program = updater("exit 0\n");
    // The file exists but cannot be executed. So the error is that it could not be started, not
    // that it was not found.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner));
    m_app.State.Last_IP_Address = QStringLiteral("192.168.2.205");
    ping(QStringLiteral("a"));
    click("Btn_Next");
    click("Btn_Update");
    QCOMPARE(m_prompter.errors.size(), 1);
    // After the path and " (" comes the system's reason, which varies, so only the start of the
    // text is compared.
    QVERIFY2(m_prompter.errors[0].startsWith(
                 QStringLiteral("Error! The update program could not be started: ") + program + " ("),
             qPrintable(m_prompter.errors[0]));
    QCOMPARE(runs(program), 0);
}

void TestUBootTCP::toOptionsPage()
{
    // Reaches the options page with a device found at 192.168.2.205.
    m_app.State.Last_IP_Address = QStringLiteral("192.168.2.205");
    ping(QStringLiteral("a"));
    click("Btn_Next");
}

QByteArray TestUBootTCP::parameterFile() const
{
    QFile f(m_dir->filePath(QStringLiteral("Ethernet_Update.xml")));
    // Empty when the file does not exist; missingFirmware uses this to check that nothing was
    // written.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestUBootTCP::outcomeShown_data()
{
    QTest::addColumn<QString>("language"); // empty: the built-in English
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // Status 0 adds ": done" in green; status 4 shows the bare status in red.
    QTest::newRow("success") << QString() << QByteArray("exit 0\n")
                             << "The update program ended with status 0: done" << QColor(0, 128, 0);
    QTest::newRow("failure") << QString() << QByteArray("exit 4\n") << "The update program ended with status 4"
                             << QColor(255, 0, 0);
    // The Italian rows load the shipped language file first, and the outcome text follows it.
    QTest::newRow("Italian success") << "Italiano.lng" << QByteArray("exit 0\n")
                                     << "Il programma di aggiornamento \u00e8 terminato con stato 0: fatto"
                                     << QColor(0, 128, 0);
    QTest::newRow("Italian failure") << "Italiano.lng" << QByteArray("exit 4\n")
                                     << "Il programma di aggiornamento \u00e8 terminato con stato 4"
                                     << QColor(255, 0, 0);
}

void TestUBootTCP::outcomeShown()
{
#ifndef Q_OS_UNIX
    QSKIP("The fake updater is a POSIX shell script.");
#endif
    QFETCH(QString, language);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    if (!language.isEmpty())
        QVERIFY(m_app.Messages.Load_Lng_File(QStringLiteral(DIST_LANGUAGE_DIR "/") + language));
    const QString program = updater(body);
    toOptionsPage();
    find<QCheckBox>("CB_Firmware")->setChecked(false);
    QLabel *outcome = find<QLabel>("L_Outcome");
    QVERIFY(!outcome->isVisible());
    click("Btn_Update");
    QCOMPARE(runs(program), 1);
    QVERIFY(m_prompter.errors.isEmpty());
    QVERIFY(outcome->isVisible());
    QCOMPARE(outcome->text(), text);
    QCOMPARE(outcome->palette().color(QPalette::WindowText), colour);
    // The whole text is in the window, beside the buttons that stay usable.
    QVERIFY(m_dialog->rect().contains(outcome->geometry()));
    // A height for the label's width no greater than its actual height means the wrapped text
    // fits, with no line cut off.
    QVERIFY(outcome->heightForWidth(outcome->width()) <= outcome->height());
    QVERIFY(find<QPushButton>("Btn_Update")->isVisible());

    // The next showing starts without it.
    m_dialog->close();
    m_dialog->FormShow();
    m_dialog->show();
    QVERIFY(!outcome->isVisible());
    // After the outcome is hidden, the dialog is back to 350 by 233 pixels.
    QCOMPARE(m_dialog->size(), QSize(350, 233));
}

void TestUBootTCP::outcomeStillRunning()
{
#ifndef Q_OS_UNIX
    QSKIP("The fake updater is a POSIX shell script.");
#endif
    // The script writes its process id, then exec replaces the shell with sleep, so that id
    // belongs to the process still running.
    const QString program = updater("echo $$ > \"$0.pid\"\nexec sleep 30\n");
    toOptionsPage();
    find<QCheckBox>("CB_Firmware")->setChecked(false);
    // The dialog's clock jumps past the limit once the updater is running.
    QTimer::singleShot(100, m_dialog, [&] { m_clock += TFBootTCP::UpdaterLimitMs; });
    click("Btn_Update");
    // Moving the clock by UpdaterLimitMs makes the dialog stop waiting and report the 150 s limit
    // while the program still runs.
    QCOMPARE(find<QLabel>("L_Outcome")->text(), QStringLiteral("The update program is still running after 150 s"));
    QVERIFY(m_prompter.errors.isEmpty());

    QFile pid(program + QStringLiteral(".pid"));
    QVERIFY(pid.open(QIODevice::ReadOnly));
    // kill returning 0 shows the updater was still alive after the dialog stopped waiting; this
    // also ends it.
    QVERIFY2(::kill(pid_t(pid.readAll().trimmed().toLongLong()), SIGTERM) == 0, "the updater is left running");
}

void TestUBootTCP::missingFirmware_data()
{
    QTest::addColumn<bool>("configuration"); // CB_Conf ticked
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("runs");
    // With CB_Conf ticked the user is asked whether to go on without the firmware: yes runs the
    // updater once, no runs nothing.
    QTest::newRow("configuration alone") << true << true << true << 1;
    QTest::newRow("refused") << true << false << true << 0;
    // With CB_Conf unticked nothing is left to write, so an error is shown and no question is
    // asked.
    QTest::newRow("nothing else to write") << false << true << false << 0;
}

void TestUBootTCP::missingFirmware()
{
#ifndef Q_OS_UNIX
    QSKIP("The fake updater is a POSIX shell script.");
#endif
    QFETCH(bool, configuration);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(int, runs);
    const QString program = updater("exit 0\n");
    toOptionsPage();
    find<QCheckBox>("CB_Conf")->setChecked(configuration);
    // Queues the answer the prompter gives to a question; it stays unused in the row that asks
    // none.
    m_prompter.answers.enqueue(answer);
    click("Btn_Update");

    const QString image = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("MASTER/TGF520.sim")));
    const QString missing = QStringLiteral("The firmware image is missing: ") + image;
    if (asked) {
        QCOMPARE(m_prompter.questions,
                 QStringList{missing + QStringLiteral("\n\nDo you want to go on with the configuration alone?")});
        QVERIFY(m_prompter.errors.isEmpty());
    } else {
        QVERIFY(m_prompter.questions.isEmpty());
        QCOMPARE(m_prompter.errors, QStringList{missing});
    }
    QCOMPARE(this->runs(program), runs);
    const QByteArray xml = parameterFile();
    if (runs == 0) {
        // No run also means no parameter file.
        QVERIFY(xml.isEmpty());
        return;
    }
    QCOMPARE(xml.count("<Operation>"), 1);
    QVERIFY(xml.contains("<Ope_Bank_Type>2</Ope_Bank_Type>"));
    // The written file leaves the missing firmware image out.
    QVERIFY(!xml.contains("TGF520.sim"));
    QVERIFY(find<QCheckBox>("CB_Firmware")->isChecked()); // the choice stays for the next time
}

void TestUBootTCP::firmwarePresent()
{
#ifndef Q_OS_UNIX
    QSKIP("The fake updater is a POSIX shell script.");
#endif
    const QString program = updater("exit 0\n");
    // An empty TGF520.sim under MASTER is enough for the firmware check to pass.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("MASTER"))));
    QFile image(m_dir->filePath(QStringLiteral("MASTER/TGF520.sim")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();
    toOptionsPage();
    click("Btn_Update");
    QVERIFY(m_prompter.questions.isEmpty());
    QCOMPARE(runs(program), 1);
    const QByteArray xml = parameterFile();
    // The firmware adds a second operation, and that operation names the image file.
    QCOMPARE(xml.count("<Operation>"), 2);
    QVERIFY(xml.contains("TGF520.sim</Ope_FileName>"));
}

void TestUBootTCP::unwritableParameterFile()
{
    // dataDir points to a folder that does not exist, so Ethernet_Update.xml cannot be written
    // there.
    m_app.State.dataDir = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("missing")));
    m_app.State.Last_IP_Address = QStringLiteral("192.168.2.205");
    ping(QStringLiteral("a"));
    click("Btn_Next");
    click("Btn_Update");
    QCOMPARE(m_prompter.errors.size(), 1);
    QVERIFY(m_prompter.errors[0].contains(QStringLiteral("Ethernet_Update.xml")));
    // The only error names the parameter file, so the dialog stops before looking for the updater,
    // which is also missing here.
    QVERIFY(!m_prompter.errors[0].startsWith(QStringLiteral("Error! The update program")));
}

QTEST_MAIN(TestUBootTCP)
#include "TestUBootTCP.moc"
