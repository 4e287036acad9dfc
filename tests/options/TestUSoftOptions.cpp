/*
 * Drives the TFSoftOptions dialog on an Application started in a fresh temporary folder. The tests
 * cover the language slots paged six at a time with their flags, the prompter's confirmation
 * before a language switch, the effect of OK and Cancel on State, the enable rules linking the
 * internet box, the update box and the check button, and a manual version check against a local
 * HTTP server. init builds the folder, the application and the dialog anew for each test, and
 * cleanup deletes them. The dialog's check callback defers to m_check, so a test can plug in a
 * real version check. Change_Language is replaced to count calls and re-apply the texts through
 * Set_Lang.
 */
#include "options/USoftOptions.h"

#include "FakePrompter.h"
#include "LocalHttpServer.h"
#include "TestFiles.h"
#include "shell/Application.h"
#include "shell/Msg.h"
#include "store/StartUp.h"
#include "shell/Maker.h"
#include "options/VersionCheck.h"
#include "platform/Paths.h"
#include "GuiHelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestUSoftOptions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sevenLanguagesOnTwoPages();
    void noLanguageFile();
    void flagsOfTheSlots_data();
    void flagsOfTheSlots();
    void shippedLanguagesBesideTheUsers();
    void answeringNoChangesNothing();
    void answeringYesChangesTextsAtOnce();
    void cancelKeepsStateButNotTexts();
    void okTakesLanguageAndSwitches();
    void switchRules();
    void checkByHand_data();
    void checkByHand();

private:
    // Writes <name>.lng into the application's Language_Dir. The default content is a single
    // CRLF-ended STR0 line.
    void language(const QString &name, const QByteArray &content = "STR0 = x\r\n")
    {
        writeFile(pathJoin(m_app->State.Language_Dir, name + QStringLiteral(".lng")), content);
    }
    // Saves a real 48×48 BMP so that the dialog can load it as a pixmap (see the check on I_L2's
    // pixmap). A failing QVERIFY here returns only from this helper.
    void flag(const QString &name)
    {
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(pathJoin(m_app->State.Language_Dir, name + QStringLiteral(".bmp")), "BMP"));
    }
    template <typename W> W *child(const QString &name) { return Gui::child<W>(m_dialog, name); }
    QString text(const QString &label) { return child<QLabel>(label)->text(); }
    // isHidden is used rather than isVisible because several tests never show the dialog, and
    // isVisible is false for every child of a hidden window.
    bool shown(const QString &name) { return !child<QWidget>(name)->isHidden(); }
    void click(const QString &name) { Gui::mouseClick(m_dialog, name); }

    // Owns the temporary folder. It is deleted last, so the files outlive the application and the
    // dialog.
    QTemporaryDir *m_dir = nullptr;
    Application *m_app = nullptr;
    FakePrompter m_prompter;
    // Left null unless a test sets it; the dialog's check callback then returns false without any
    // network call.
    std::function<bool()> m_check;
    // Counts the calls to Change_Language.
    int m_languageChanges = 0;
    TFSoftOptions *m_dialog = nullptr;
};

void TestUSoftOptions::init()
{
    m_dir = new QTemporaryDir;
    m_app = new Application;
    // startUp fills m_app->State from a portable layout rooted at the temporary folder. The
    // language and flag helpers write into its Language_Dir.
    startUp(*m_app, portableLayout(m_dir->path()));
    // m_prompter lives as long as the test object, so its queued answers and recorded questions
    // are reset for each test.
    m_prompter = FakePrompter();
    m_check = nullptr;
    m_languageChanges = 0;
    // The callback tests m_check before calling it, so a null m_check yields false.
    m_dialog = new TFSoftOptions(*m_app, m_prompter, [this] { return m_check && m_check(); });
    m_dialog->Change_Language = [this] {
        ++m_languageChanges;
        m_dialog->Set_Lang();
    };
}

void TestUSoftOptions::cleanup()
{
    // Deleted in reverse order of construction: the dialog is built on the application, and the
    // folder must stay until both are gone.
    delete m_dialog;
    delete m_app;
    delete m_dir;
}

void TestUSoftOptions::sevenLanguagesOnTwoPages()
{
    for (const char *name : {"A", "B", "C", "D", "E", "F", "G"})
        language(QLatin1String(name));
    // The read-only file is left out of the list, so seven languages remain and fill two pages,
    // six and one.
    language(QStringLiteral("ReadOnly"));
    QVERIFY(QFile::setPermissions(pathJoin(m_app->State.Language_Dir, QStringLiteral("ReadOnly.lng")),
                                  QFileDevice::ReadOwner));
    m_dialog->FormShow();
    m_dialog->show();
    QCOMPARE(text(QStringLiteral("L_Page_Lang")), QStringLiteral("Page 1 / 2"));
    // English is selected even though no English.lng exists, because the selected name comes from
    // the state rather than from the files.
    QCOMPARE(text(QStringLiteral("L_Sel_Lang")), QStringLiteral("Selected Language : English"));
    QVERIFY(!shown(QStringLiteral("Btn_Prev")));
    QVERIFY(shown(QStringLiteral("Btn_Next")));
    // Slot k shows the letter 'A' + k - 1: k = 1 gives A and k = 6 gives F.
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(text(QStringLiteral("L_L%1").arg(k)), QString(QChar(u'A' + k - 1)));

    click(QStringLiteral("Btn_Next"));
    QCOMPARE(text(QStringLiteral("L_Page_Lang")), QStringLiteral("Page 2 / 2"));
    // Page two holds only G, in slot 1, and slots 2 to 6 are hidden.
    QCOMPARE(text(QStringLiteral("L_L1")), QStringLiteral("G"));
    QVERIFY(shown(QStringLiteral("L_L1")));
    for (int k = 2; k <= 6; ++k)
        QVERIFY(!shown(QStringLiteral("L_L%1").arg(k)));
    QVERIFY(shown(QStringLiteral("Btn_Prev")));
    QVERIFY(!shown(QStringLiteral("Btn_Next")));

    click(QStringLiteral("Btn_Prev"));
    QCOMPARE(text(QStringLiteral("L_Page_Lang")), QStringLiteral("Page 1 / 2"));
    QCOMPARE(m_dialog->Show_Page, 1);
}

void TestUSoftOptions::noLanguageFile()
{
    m_dialog->FormShow();
    // With no files the count is 0 pages, while the shown page stays at 1.
    QCOMPARE(text(QStringLiteral("L_Page_Lang")), QStringLiteral("Page 1 / 0"));
    for (int k = 1; k <= 6; ++k) {
        QVERIFY(!shown(QStringLiteral("L_L%1").arg(k)));
        QVERIFY(!shown(QStringLiteral("I_L%1").arg(k)));
    }
    QVERIFY(!shown(QStringLiteral("Btn_Prev")));
    // The handler is called directly rather than by a click, and with no pages it must keep page
    // 1.
    m_dialog->Btn_NextClick(child<QPushButton>(QStringLiteral("Btn_Next")));
    QCOMPARE(m_dialog->Show_Page, 1);
}

void TestUSoftOptions::flagsOfTheSlots_data()
{
    QTest::addColumn<bool>("defaultFlag");
    QTest::newRow("DefaultFlag.bmp present") << true;
    QTest::newRow("no DefaultFlag.bmp") << false;
}

void TestUSoftOptions::flagsOfTheSlots()
{
    QFETCH(bool, defaultFlag);
    language(QStringLiteral("English"));
    language(QStringLiteral("Italiano"));
    flag(QStringLiteral("Italiano"));
    if (defaultFlag)
        flag(QStringLiteral("DefaultFlag"));
    m_dialog->FormShow();
    // English sorts before Italiano and takes slot 1. Its flag slot shows only when
    // DefaultFlag.bmp exists, because English has no bitmap of its own.
    QCOMPARE(text(QStringLiteral("L_L1")), QStringLiteral("English"));
    QVERIFY(shown(QStringLiteral("L_L1")));
    QCOMPARE(shown(QStringLiteral("I_L1")), defaultFlag);
    QVERIFY(shown(QStringLiteral("I_L2")));
    QVERIFY(!child<QLabel>(QStringLiteral("I_L2"))->pixmap().isNull());
}

void TestUSoftOptions::shippedLanguagesBesideTheUsers()
{
    // An installed program: the languages of the package's share folder are offered
    // with the user's own and load from where they are.
    const QString shipped = pathJoin(m_dir->path(), QStringLiteral("shipped"));
    QVERIFY(QDir().mkpath(shipped));
    // Set after startUp but before FormShow, which reads both folders.
    m_app->State.shippedLanguageDir = shipped;
    writeFile(pathJoin(shipped, QStringLiteral("English.lng")), "STR0 = Begin\r\n");
    writeFile(pathJoin(shipped, QStringLiteral("Italiano.lng")), "STR38 = Opzioni\r\n");
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(pathJoin(shipped, QStringLiteral("Italiano.bmp")), "BMP"));
    language(QStringLiteral("Deutsch"));
    m_dialog->FormShow();
    // Deutsch from the user folder is merged with English and Italiano from the shipped folder in
    // sorted order, and slot 4 stays hidden.
    QCOMPARE(text(QStringLiteral("L_L1")), QStringLiteral("Deutsch"));
    QCOMPARE(text(QStringLiteral("L_L2")), QStringLiteral("English"));
    QCOMPARE(text(QStringLiteral("L_L3")), QStringLiteral("Italiano"));
    QVERIFY(!shown(QStringLiteral("L_L4")));
    QVERIFY(shown(QStringLiteral("I_L3")));
    // Deutsch has no bitmap and there is no DefaultFlag.bmp anywhere, so its flag slot is hidden.
    QVERIFY(!shown(QStringLiteral("I_L1")));
    m_prompter.answers << true;
    click(QStringLiteral("L_L3"));
    // The title comes from STR38 of the shipped Italiano.lng, so the file was loaded from the
    // shipped folder.
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Opzioni"));
}

void TestUSoftOptions::answeringNoChangesNothing()
{
    language(QStringLiteral("Italiano"), "STR38 = Opzioni\r\n");
    m_dialog->FormShow();
    // FakePrompter pops the queued answer for the next question and records the question's text.
    m_prompter.answers << false;
    click(QStringLiteral("L_L1"));
    QCOMPARE(m_prompter.questions,
             QStringList{QStringLiteral("Do you want to change the Language from English to Italiano?")});
    QCOMPARE(m_dialog->Language_In_Use, QStringLiteral("English"));
    // The message table still holds the English title, so no language file was read.
    QCOMPARE(m_app->Messages[Msg::OptionsTitle], QStringLiteral("Software Options"));
    QCOMPARE(m_languageChanges, 0);
}

void TestUSoftOptions::answeringYesChangesTextsAtOnce()
{
    language(QStringLiteral("Italiano"), "STR38 = Opzioni\r\nSTR42 = \u00b6Lingua : \u00b6\r\n");
    m_dialog->FormShow();
    m_prompter.answers << true;
    // A click on the flag slot asks the same question as a click on the name.
    click(QStringLiteral("I_L1"));
    QCOMPARE(m_prompter.questions.size(), 1);
    QCOMPARE(m_languageChanges, 1);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Opzioni"));
    // The label reads "Lingua : Italiano", so none of the ¶ marks in STR42 appear in it.
    QCOMPARE(text(QStringLiteral("L_Sel_Lang")), QStringLiteral("Lingua : Italiano"));
    QCOMPARE(m_dialog->Language_In_Use, QStringLiteral("Italiano"));
    // The state keeps its language until OK.
    QCOMPARE(m_app->State.Language, QStringLiteral("English"));
}

void TestUSoftOptions::cancelKeepsStateButNotTexts()
{
    language(QStringLiteral("Italiano"), "STR38 = Opzioni\r\n");
    m_app->State.Enable_Internet = true;
    m_dialog->FormShow();
    m_dialog->show();
    // No answer is queued here. The message check below shows that this click still loaded
    // Italiano.
    click(QStringLiteral("L_L1"));
    child<QCheckBox>(QStringLiteral("CB_En_Con"))->setChecked(false);
    click(QStringLiteral("Btn_Cancel"));
    // Cancel rejects the dialog and leaves State unchanged. The texts already loaded stay Italian.
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_app->State.Language, QStringLiteral("English"));
    QVERIFY(m_app->State.Enable_Internet);
    QCOMPARE(m_app->Messages[Msg::OptionsTitle], QStringLiteral("Opzioni"));
}

void TestUSoftOptions::okTakesLanguageAndSwitches()
{
    language(QStringLiteral("Italiano"));
    m_dialog->FormShow();
    m_dialog->show();
    click(QStringLiteral("L_L1"));
    child<QCheckBox>(QStringLiteral("CB_En_Con"))->setChecked(true);
    child<QCheckBox>(QStringLiteral("CB_Update"))->setChecked(true);
    // Only OK copies the chosen language and both check boxes into State.
    click(QStringLiteral("Btn_OK"));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_app->State.Language, QStringLiteral("Italiano"));
    QVERIFY(m_app->State.Enable_Internet);
    QVERIFY(m_app->State.Enable_Update);
}

void TestUSoftOptions::switchRules()
{
    m_app->State.Enable_Internet = true;
    m_app->State.Enable_Update = true;
    m_dialog->FormShow();
    auto *internet = child<QCheckBox>(QStringLiteral("CB_En_Con"));
    auto *update = child<QCheckBox>(QStringLiteral("CB_Update"));
    auto *check = child<QPushButton>(QStringLiteral("Btn_Check_Update"));
    QVERIFY(update->isEnabled());
    QVERIFY(check->isEnabled());
    // Unchecking the internet box disables the update box but keeps its check mark, and it
    // disables the check button.
    internet->setChecked(false);
    QVERIFY(!update->isEnabled());
    QVERIFY(update->isChecked());
    QVERIFY(!check->isEnabled());
    internet->setChecked(true);
    QVERIFY(update->isEnabled());
    QVERIFY(update->isChecked());
    QVERIFY(check->isEnabled());
    // The check button needs both boxes checked.
    update->setChecked(false);
    QVERIFY(!check->isEnabled());
}

void TestUSoftOptions::checkByHand_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("shown");
    // The expected link is built from Maker::downloadPageUrl, so it follows that URL.
    const QString link = QStringLiteral("<a href=\"") + Maker::downloadPageUrl().toString()
                         + QStringLiteral("\">New Version Available. Click Here for more Details</a>");
    QTest::newRow("newer") << httpResponse("200 OK", "VER. 1.105") << link;
    QTest::newRow("same") << httpResponse("200 OK", "VER. 1.104") << "No Update Available";
    // A 404 answer counts as no update even though its body holds a higher version.
    QTest::newRow("error page") << httpResponse("404 Not Found", "VER. 9.999") << "No Update Available";
}

void TestUSoftOptions::checkByHand()
{
    QFETCH(QByteArray, answer);
    LocalServer server(answer);
    // The callback runs the real Check_Version against the local server, using the state's
    // software code.
    m_check = [&] { return Check_Version(m_app->State.SW_Code, server.url()); };
    m_app->State.Enable_Internet = true;
    m_app->State.Enable_Update = true;
    m_dialog->FormShow();
    // The result label stays hidden until the button is clicked.
    QVERIFY(!shown(QStringLiteral("LL_Check_Update")));
    click(QStringLiteral("Btn_Check_Update"));
    QVERIFY(shown(QStringLiteral("LL_Check_Update")));
    QTEST(text(QStringLiteral("LL_Check_Update")), "shown");
    // The request must carry the software code from State in the nomesw query field.
    QVERIFY(server.request.contains("nomesw=TGS520"));
}

QTEST_MAIN(TestUSoftOptions)
#include "TestUSoftOptions.moc"
