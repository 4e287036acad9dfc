/*
 * Drives the New Configuration dialog through real key and mouse events on an application started
 * in a temporary portable layout. A fake prompter records each error text the dialog would show.
 * Accepting a good name creates the folder with its bin subfolder and activates it. A refused name
 * shows exactly one error and keeps the dialog open with the typed text. FormShow must run before
 * each showing, since it empties the name field and gives it focus.
 */
#include "store/UNew_Project.h"

#include "FakePrompter.h"
#include "shell/Application.h"
#include "store/StartUp.h"
#include "platform/Paths.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestUNew_Project : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void texts();
    void createsFolderAndBinAndActivates();
    void enterInNameFieldActsAsOk();
    void enterWithRefusedNameShowsOneBox();
    void refusedNames_data();
    void refusedNames();
    void eachShowingEmptiesTheField();

private:
    void type(const QString &name);
    QString projects(const QString &name) const { return pathJoin(m_app->State.Projects_Dir, name); }

    // Created in init and deleted in cleanup for each case, so every case gets a fresh folder,
    // application and dialog.
    QTemporaryDir *m_dir = nullptr;
    Application *m_app = nullptr;
    FakePrompter m_prompter;
    TFNew_Project *m_dialog = nullptr;
};

// The dialog is built on the application and the prompter, so both exist before it. FormShow
// prepares the field before the dialog is shown.
void TestUNew_Project::init()
{
    m_dir = new QTemporaryDir;
    m_app = new Application;
    startUp(*m_app, portableLayout(m_dir->path()));
    // Replacing the prompter drops errors recorded by the previous case.
    m_prompter = FakePrompter();
    m_dialog = new TFNew_Project(*m_app, m_prompter);
    m_dialog->FormShow();
    m_dialog->show();
}

void TestUNew_Project::cleanup()
{
    // The dialog goes first, since it refers to the application, and the folder goes last, after
    // everything using it.
    delete m_dialog;
    delete m_app;
    delete m_dir;
}

void TestUNew_Project::type(const QString &name)
{
    // Finds the name field by its object name, then focuses it so the typed keys land there.
    auto *field = m_dialog->findChild<QLineEdit *>(QStringLiteral("E_New_Proj"));
    QVERIFY(field);
    field->setFocus();
    QTest::keyClicks(field, name);
}

void TestUNew_Project::texts()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Create New Configuration"));
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Name of the new Configuration"));
    // The label shows the state's program code, which startUp sets.
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("L_SW_Code"))->text(), QStringLiteral("TGS520"));
    // The dialog keeps a fixed size of 331 by 162.
    QCOMPARE(m_dialog->size(), QSize(331, 162));
}

void TestUNew_Project::createsFolderAndBinAndActivates()
{
    type(QStringLiteral("Plant1"));
    // Clicking OK with a fresh name accepts the dialog and records no error.
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(m_prompter.errors.isEmpty());
    QCOMPARE(QDir(m_app->State.Projects_Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Plant1")});
    QCOMPARE(QDir(projects(QStringLiteral("Plant1"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("bin")});
    QCOMPARE(m_app->State.Active_Conf_Name, QStringLiteral("Plant1"));
    QCOMPARE(m_app->State.Active_Conf_Dir, projects(QStringLiteral("Plant1")));
    QCOMPARE(m_app->State.File_ParGen, pathJoin(projects(QStringLiteral("Plant1")), QStringLiteral("ParGen.xml")));
}

void TestUNew_Project::enterInNameFieldActsAsOk()
{
    type(QStringLiteral("Plant2"));
    QTest::keyClick(m_dialog->findChild<QLineEdit *>(QStringLiteral("E_New_Proj")), Qt::Key_Return);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(QFileInfo(projects(QStringLiteral("Plant2"))).isDir());
    QVERIFY(m_prompter.errors.isEmpty());
}

void TestUNew_Project::enterWithRefusedNameShowsOneBox()
{
    QVERIFY(QDir().mkdir(projects(QStringLiteral("Plant1"))));
    // Waits until the window is active, so focus and the Return key reach the dialog as they would
    // for a user.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    // Covers both an empty name and a name whose folder exists, running FormShow before each.
    for (const QString &typed : {QString(), QStringLiteral("Plant1")}) {
        m_prompter.errors.clear();
        m_dialog->FormShow();
        type(typed);
        // Return as the user presses it: to the focused field, then to the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Exactly one error means a single Return triggers a single check and not a second one
        // through the default button.
        QCOMPARE(m_prompter.errors.size(), 1);
        QVERIFY(m_dialog->isVisible());
    }
}

void TestUNew_Project::refusedNames_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The empty-name text differs from the invalid-name text only by a capital P, so each row
    // compares the full text.
    QTest::newRow("empty") << "" << "" << "Error! Name Project is not valid";
    QTest::newRow("taken") << "Plant1" << "Plant1"
                           << "Error! Name project is not valid because directory already exists";
    QTest::newRow("taken in other case") << "Plant1" << "PLANT1"
                                         << "Error! Name project is not valid because directory already exists";
    QTest::newRow("colon") << "" << "a:b" << "Error! Name project is not valid";
    QTest::newRow("question mark") << "" << "why?" << "Error! Name project is not valid";
    QTest::newRow("separator") << "" << "../up" << "Error! Name project is not valid";
}

void TestUNew_Project::refusedNames()
{
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    if (!existing.isEmpty())
        QVERIFY(QDir().mkdir(projects(existing)));
    const QStringList before = QDir(m_app->State.Projects_Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    type(typed);
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    QCOMPARE(m_prompter.errors, QStringList{message});
    // The dialog stays open with the typed name, and nothing is created or opened.
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("E_New_Proj"))->text(), typed);
    QCOMPARE(QDir(m_app->State.Projects_Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(m_app->State.Active_Conf_Dir.isEmpty());
}

void TestUNew_Project::eachShowingEmptiesTheField()
{
    type(QStringLiteral("left over"));
    // Cancel rejects the dialog and activates nothing.
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_Cancel")), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(m_app->State.Active_Conf_Dir.isEmpty());
    // Moving focus to OK shows that FormShow puts the focus back on the name field as well as
    // emptying it.
    m_dialog->findChild<QPushButton *>(QStringLiteral("Btn_OK"))->setFocus();
    m_dialog->FormShow();
    auto *field = m_dialog->findChild<QLineEdit *>(QStringLiteral("E_New_Proj"));
    QVERIFY(field->text().isEmpty());
    QCOMPARE(m_dialog->focusWidget(), field);
}

// Needs a full GUI application, since the dialog is shown and receives input events.
QTEST_MAIN(TestUNew_Project)
#include "TestUNew_Project.moc"
