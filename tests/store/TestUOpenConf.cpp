/*
 * Checks the configuration-opening dialog against real folders made inside a temporary directory.
 * Each test gets a fresh directory, application and dialog from init, and cleanup deletes them in
 * the opposite order. A test creates folders under the application's projects directory, then
 * calls FormShow, which fills the "ListBox1" list from that directory. It then reads the list and
 * the dialog's Name_Conf, the chosen name. The cases cover picking the active configuration, the
 * default first row, skipping plain files, choosing by mouse and an empty directory.
 */
#include "store/UOpenConf.h"

#include "shell/Application.h"
#include "store/StartUp.h"
#include "platform/Paths.h"
#include "store/ConfFolders.h"

#include "TestFiles.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestUOpenConf : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void activeConfigurationSelectedIgnoringCase();
    void noneActiveSelectsFirst();
    void filesAreNotListed();
    void clickingAnEntryChoosesIt();
    void emptyListKeepsPreviousChoice();

private:
    // QVERIFY inside this helper records a failure and returns from the helper only; the calling
    // test goes on to its own checks.
    void folder(const QString &name) { QVERIFY(QDir().mkpath(pathJoin(m_app->State.Projects_Dir, name))); }
    // Found by object name, so renaming the list widget in the dialog breaks every test here.
    QListWidget *list() { return m_dialog->findChild<QListWidget *>(QStringLiteral("ListBox1")); }
    // Texts of all list rows, top to bottom, as the user sees them.
    QStringList shown()
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    }

    // Pointers rather than members, so each test function starts from objects built anew by init.
    QTemporaryDir *m_dir = nullptr;
    Application *m_app = nullptr;
    TFOpenConf *m_dialog = nullptr;
};

void TestUOpenConf::init()
{
    m_dir = new QTemporaryDir;
    m_app = new Application;
    // Start-up runs before the dialog is built, so the dialog is constructed against an
    // application already laid out from the temporary path.
    startUp(*m_app, portableLayout(m_dir->path()));
    m_dialog = new TFOpenConf(*m_app);
}

void TestUOpenConf::cleanup()
{
    // The dialog is constructed on *m_app, so it goes first; the temporary directory goes last,
    // after everything that used its path.
    delete m_dialog;
    delete m_app;
    delete m_dir;
}

void TestUOpenConf::activeConfigurationSelectedIgnoringCase()
{
    folder(QStringLiteral("Alpha"));
    folder(QStringLiteral("PLANT1"));
    folder(QStringLiteral("Zeta"));
    // The state names the folder in other letters, as a settings file may.
    m_app->State.Active_Conf_Dir = pathJoin(m_app->State.Projects_Dir, QStringLiteral("Plant1"));
    m_dialog->FormShow();
    QCOMPARE(list()->currentItem()->text(), QStringLiteral("PLANT1"));
    QCOMPARE(m_dialog->Name_Conf, QStringLiteral("PLANT1"));
}

void TestUOpenConf::noneActiveSelectsFirst()
{
    folder(QStringLiteral("b"));
    folder(QStringLiteral("a"));
    m_dialog->FormShow();
    // Folders were made "b" then "a"; only row 0 and its agreement with Name_Conf are checked, not
    // which name sorts first.
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(m_dialog->Name_Conf, shown().first());
}

void TestUOpenConf::filesAreNotListed()
{
    folder(QStringLiteral("Plant1"));
    // A plain file beside the folder must not become a list entry.
    writeFile(pathJoin(m_app->State.Projects_Dir, QStringLiteral("notes.txt")), "x");
    m_dialog->FormShow();
    QCOMPARE(shown(), QStringList{QStringLiteral("Plant1")});
}

void TestUOpenConf::clickingAnEntryChoosesIt()
{
    folder(QStringLiteral("One"));
    folder(QStringLiteral("Two"));
    m_dialog->FormShow();
    // The dialog is shown so that the list has on-screen geometry; without it visualItemRect gives
    // no usable point to click.
    m_dialog->show();
    QListWidgetItem *two = list()->findItems(QStringLiteral("Two"), Qt::MatchExactly).first();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(two).center());
    QCOMPARE(m_dialog->Name_Conf, QStringLiteral("Two"));
}

void TestUOpenConf::emptyListKeepsPreviousChoice()
{
    // With no folders yet, the first showing leaves Name_Conf empty.
    m_dialog->FormShow();
    QVERIFY(m_dialog->Name_Conf.isEmpty());
    folder(QStringLiteral("Gone"));
    m_dialog->FormShow();
    QCOMPARE(m_dialog->Name_Conf, QStringLiteral("Gone"));
    QVERIFY(QDir(pathJoin(m_app->State.Projects_Dir, QStringLiteral("Gone"))).removeRecursively());
    // The folder is gone, so the list comes up empty, yet the earlier choice "Gone" is kept rather
    // than cleared.
    m_dialog->FormShow();
    QCOMPARE(list()->count(), 0);
    QCOMPARE(m_dialog->Name_Conf, QStringLiteral("Gone"));
}

QTEST_MAIN(TestUOpenConf)
#include "TestUOpenConf.moc"
