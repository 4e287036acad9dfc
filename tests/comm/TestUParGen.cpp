/*
 * Drives the communication-parameters dialog through its widgets and checks four things: what it
 * shows, what it asks through the prompter, which errors it reports, and what it writes to the
 * parameter file. Before every test function, init builds a fresh temporary folder, Application,
 * FakePrompter and dialog, so no file or dialog state carries over between tests. The prompter
 * records error texts and questions, and it answers questions from a queue the test fills
 * beforehand. Each opening goes through open, which reads the parameter file again. Whether the
 * file exists afterwards shows whether OK wrote it.
 */
#include "FakePrompter.h"
#include "TestFiles.h"
#include "shell/Msg.h"

#include "shell/Application.h"
#include "comm/ParGenFile.h"
#include "comm/UParGen.h"
#include "platform/Paths.h"
#include "GuiHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Each private slot is a Qt Test function, and each one ending in _data supplies the rows for the
// test of the same name.
class TestUParGen : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so each test starts with a new dialog and an
    // empty folder.
    void init();

    void firstOpeningShowsDefaults();
    void geometry_data();
    void geometry();
    void dotMovesAlongOctetChain_data();
    void dotMovesAlongOctetChain();
    void cancel_data();
    void cancel();
    void gatewayOctetsCheckedOnlyWhenTicked_data();
    void gatewayOctetsCheckedOnlyWhenTicked();
    void firstFailingMessageOnly();
    void knxTypeWrittenBack_data();
    void knxTypeWrittenBack();
    void damagedFileAtFirstOpening();
    void damagedFileKeepsPreviousValues();
    void failedWriteKeepsDialogOpen();
    void languageChangeSeenAtNextOpening();

private:
    // The temporary folder that holds ParGen.xml, replaced by init so each test sees an empty
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Application> m_app;
    std::unique_ptr<FakePrompter> m_prompter;
    // Declared last, so it is destroyed before the prompter and the Application it was constructed
    // with.
    std::unique_ptr<TFParGen> m_dlg;

    // Reads the path from the application state on every call, so a test that changes File_ParGen
    // after init checks the new path.
    QString file() const { return m_app->State.File_ParGen; }
    void open();
    // Looks up a child of the dialog by object name through Gui::child.
    template <typename T> T *get(const char *name) const;
    QLineEdit *edit(const char *name) const { return get<QLineEdit>(name); }
    void click(const char *button) const;
};

namespace {

// The order matters: the expected-text lists below index this array. Index 0 is the KNX ID, 1 and
// 2 are time-out and cyclic, and 3 to 14 are the address, mask and gateway octets.
const char *const TextFields[] = {
    "E_ID_DEV_KNX",
    "E_TO_Modbus_TCP_Master",  "E_CD_Modbus_TCP_Master",
    "E_IP1_Modbus_TCP_Master", "E_IP2_Modbus_TCP_Master",  "E_IP3_Modbus_TCP_Master",
    "E_IP4_Modbus_TCP_Master", "E_SM1_Modbus_TCP_Master",  "E_SM2_Modbus_TCP_Master",
    "E_SM3_Modbus_TCP_Master", "E_SM4_Modbus_TCP_Master",  "E_GAT1_Modbus_TCP_Master",
    "E_GAT2_Modbus_TCP_Master", "E_GAT3_Modbus_TCP_Master", "E_GAT4_Modbus_TCP_Master",
};

// The root element is never closed, so reading this file fails and the dialog must report an
// error.
const QByteArray Damaged = "<Par_Gen><KNX_ID_DEV>2.2.2</KNX_ID_DEV>";

} // namespace

void TestUParGen::init()
{
    // The old dialog goes first, while the Application and prompter it refers to still exist;
    // replacing m_app first would destroy them under it.
    m_dlg.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_app = std::make_unique<Application>();
    // The default texts are loaded so titles and error messages can be compared with the strings
    // in these tests.
    m_app->Messages.Load_Default_Messages();
    m_app->State.Active_Conf_Name = QStringLiteral("Plant1");
    m_app->State.Active_Conf_Dir = m_dir->path();
    // The file is only named, not created, so tests can assert that it still does not exist when
    // nothing was saved.
    m_app->State.File_ParGen = pathJoin(m_dir->path(), QStringLiteral("ParGen.xml"));
    m_prompter = std::make_unique<FakePrompter>();
    m_dlg = std::make_unique<TFParGen>(*m_app, *m_prompter);
}

void TestUParGen::open()
{
    m_dlg->FormShow();
    m_dlg->show();
    // Waits for activation so that later key clicks and focus changes reach the dialog.
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
}

template <typename T> T *TestUParGen::get(const char *name) const
{
    return Gui::child<T>(m_dlg.get(), QLatin1String(name));
}

void TestUParGen::click(const char *button) const
{
    Gui::mouseClick(m_dlg.get(), QLatin1String(button));
}

// With no file on disk, the first opening must show the defaults, report nothing and write
// nothing.
void TestUParGen::firstOpeningShowsDefaults()
{
    open();
    QVERIFY(m_prompter->errors.isEmpty());
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Set Communication"));
    auto *type = get<QComboBox>("CB_KNX_Type");
    QCOMPARE(type->currentText(), QStringLiteral("KNX TP"));
    // The KNX type can be shown but not changed by the user.
    QVERIFY(!type->isEnabled());
    const QStringList expected{"1.1.200", "1000", "100", "192", "168", "0", "5",
                               "255", "255", "255", "0", "192", "168", "0", "1"};
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(edit(TextFields[i])->text(), expected[i]);
        QCOMPARE(edit(TextFields[i])->height(), 21);
    }
    QVERIFY(!get<QCheckBox>("CB_En_GAT_Modbus_TCP_Master")->isChecked());
    QCOMPARE(m_dlg->size(), QSize(312, 479));
    QCOMPARE(get<QLabel>("L_SW_Code")->text(), QStringLiteral("TGS520"));
    QVERIFY(!QFile::exists(file()));
}

// Worked numbers: the KNX box starts at y 70 and is 91 high expanded or 26 collapsed. The Modbus
// box sits 6 below it: 70+91+6=167 or 70+26+6=102. The buttons sit 13 below the Modbus box:
// 167+258+13=438. The client height is the buttons' top plus 28+13: 438+41=479.
void TestUParGen::geometry_data()
{
    QTest::addColumn<bool>("knxCollapsed");
    QTest::addColumn<bool>("modbusCollapsed");
    QTest::addColumn<int>("modbusTop");
    QTest::addColumn<int>("buttonsTop");
    QTest::addColumn<int>("clientHeight");

    QTest::newRow("both expanded") << false << false << 167 << 438 << 479;
    QTest::newRow("KNX collapsed") << true << false << 102 << 373 << 414;
    // Only the Modbus box shrinks here: 167+26+13=206 for the buttons, then 206+41=247.
    QTest::newRow("Modbus collapsed") << false << true << 167 << 206 << 247;
    QTest::newRow("both collapsed") << true << true << 102 << 141 << 182;
}

void TestUParGen::geometry()
{
    QFETCH(bool, knxCollapsed);
    QFETCH(bool, modbusCollapsed);
    QFETCH(int, modbusTop);
    QFETCH(int, buttonsTop);
    QFETCH(int, clientHeight);

    // Collapsing is done through the buttons themselves, so their hiding is checked as well as the
    // layout.
    open();
    if (knxCollapsed)
        click("Btn_KNX_Collapse");
    if (modbusCollapsed)
        click("Btn_Modbus_TCP_Master_Collapse");

    // The state holds across closing and opening again.
    for (int opening = 0; opening < 2; ++opening) {
        QCOMPARE(get<QGroupBox>("GB_KNX")->geometry(),
                 QRect(8, 70, 296, knxCollapsed ? 26 : 91));
        QCOMPARE(get<QGroupBox>("GB_Modbus_TCP_Master")->geometry(),
                 QRect(8, modbusTop, 296, modbusCollapsed ? 26 : 258));
        QCOMPARE(get<QPushButton>("Btn_OK")->geometry(), QRect(71, buttonsTop, 112, 28));
        QCOMPARE(get<QPushButton>("Btn_Cancel")->geometry(), QRect(192, buttonsTop, 112, 28));
        QCOMPARE(m_dlg->size(), QSize(312, clientHeight));
        QCOMPARE(get<QLabel>("L_KNX_Type")->isHidden(), knxCollapsed);
        QCOMPARE(get<QComboBox>("CB_KNX_Type")->isHidden(), knxCollapsed);
        QCOMPARE(get<QPushButton>("Btn_KNX_Collapse")->isHidden(), knxCollapsed);
        QCOMPARE(get<QPushButton>("Btn_KNX_Expande")->isHidden(), !knxCollapsed);
        QCOMPARE(get<QLabel>("L_Modbus_TCP_Master_IP_Add")->isHidden(), modbusCollapsed);
        QCOMPARE(get<QPushButton>("Btn_Modbus_TCP_Master_Collapse")->isHidden(), modbusCollapsed);
        QCOMPARE(get<QPushButton>("Btn_Modbus_TCP_Master_Expande")->isHidden(), !modbusCollapsed);
        // Cancel without edits must close the dialog without a question; questions is checked
        // empty after the loop.
        click("Btn_Cancel");
        QVERIFY(!m_dlg->isVisible());
        open();
    }
    QVERIFY(m_prompter->questions.isEmpty());

    // Expanding again must restore the full layout whatever was collapsed before.
    if (knxCollapsed)
        click("Btn_KNX_Expande");
    if (modbusCollapsed)
        click("Btn_Modbus_TCP_Master_Expande");
    QCOMPARE(get<QGroupBox>("GB_Modbus_TCP_Master")->geometry(), QRect(8, 167, 296, 258));
    QCOMPARE(m_dlg->size(), QSize(312, 479));
    QVERIFY(!get<QLabel>("L_KNX_Type")->isHidden());
    QVERIFY(!get<QLabel>("L_Modbus_TCP_Master_IP_Add")->isHidden());
}

void TestUParGen::dotMovesAlongOctetChain_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("address 1 to 2") << "E_IP1_Modbus_TCP_Master" << "E_IP2_Modbus_TCP_Master";
    QTest::newRow("address 4 to mask 1") << "E_IP4_Modbus_TCP_Master" << "E_SM1_Modbus_TCP_Master";
    QTest::newRow("mask 2 to 3") << "E_SM2_Modbus_TCP_Master" << "E_SM3_Modbus_TCP_Master";
    QTest::newRow("mask 4 to gateway 1") << "E_SM4_Modbus_TCP_Master" << "E_GAT1_Modbus_TCP_Master";
    QTest::newRow("gateway 3 to 4") << "E_GAT3_Modbus_TCP_Master" << "E_GAT4_Modbus_TCP_Master";
    QTest::newRow("gateway 4 stays") << "E_GAT4_Modbus_TCP_Master" << "E_GAT4_Modbus_TCP_Master";
}

// A dot typed in an octet field is swallowed and moves focus to the next field in the chain. The
// last gateway octet keeps focus.
void TestUParGen::dotMovesAlongOctetChain()
{
    QFETCH(QString, from);
    QFETCH(QString, to);

    open();
    QLineEdit *field = edit(qPrintable(from));
    field->setFocus();
    // The focus change is not synchronous, so QTRY_COMPARE polls until it is seen.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    const QString before = field->text();

    QTest::keyClick(field, '.');
    QCOMPARE(field->text(), before);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);

    // Other keys go in as typed; validation refuses them later.
    QTest::keyClick(field, 'a');
    QCOMPARE(field->text(), before + QLatin1Char('a'));
}

namespace {
// TypedBack edits and then restores the original text, and TickedAndCleared toggles the checkbox
// twice. Both end equal to what was opened.
enum Change { None, TypedBack, Typed, TickedAndCleared };
enum Trigger { CancelButton, EscapeKey, TitleBarClose };
} // namespace

void TestUParGen::cancel_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");

    // The rows show the rule: the question is asked only when the contents differ from the
    // opening. TypedBack and TickedAndCleared still ask. Closing by the title bar closes without
    // asking even after typing.
    QTest::newRow("no change") << int(None) << int(CancelButton) << false << false << true;
    QTest::newRow("typed back, yes") << int(TypedBack) << int(CancelButton) << true << true << true;
    QTest::newRow("typed, no") << int(Typed) << int(CancelButton) << false << true << false;
    QTest::newRow("ticked and cleared, yes")
        << int(TickedAndCleared) << int(CancelButton) << true << true << true;
    QTest::newRow("escape after typing, no") << int(Typed) << int(EscapeKey) << false << true << false;
    QTest::newRow("escape without change") << int(None) << int(EscapeKey) << false << false << true;
    QTest::newRow("title bar after typing")
        << int(Typed) << int(TitleBarClose) << false << false << true;
}

void TestUParGen::cancel()
{
    QFETCH(int, change);
    QFETCH(int, trigger);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);

    open();
    QLineEdit *timeOut = edit("E_TO_Modbus_TCP_Master");
    switch (change) {
    case TypedBack:
        QTest::keyClick(timeOut, '7');
        QTest::keyClick(timeOut, Qt::Key_Backspace);
        QCOMPARE(timeOut->text(), QStringLiteral("1000"));
        break;
    case Typed:
        QTest::keyClick(timeOut, '7');
        break;
    case TickedAndCleared:
        click("CB_En_GAT_Modbus_TCP_Master");
        click("CB_En_GAT_Modbus_TCP_Master");
        QVERIFY(!get<QCheckBox>("CB_En_GAT_Modbus_TCP_Master")->isChecked());
        break;
    }
    const QString typed = timeOut->text();

    // The answer is queued before the trigger; in rows where nothing is asked it simply stays
    // unused.
    m_prompter->answers.enqueue(answer);
    switch (trigger) {
    case CancelButton:
        click("Btn_Cancel");
        break;
    case EscapeKey:
        QTest::keyClick(timeOut, Qt::Key_Escape);
        break;
    case TitleBarClose:
        m_dlg->close();
        break;
    }

    QCOMPARE(m_prompter->questions,
             asked ? QStringList{"Do you want to exit without saving changes?"} : QStringList());
    QCOMPARE(m_dlg->isVisible(), !closed);
    // A closed dialog must report Rejected; one kept open must still hold the typed text.
    if (closed)
        QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
    else
        QCOMPARE(timeOut->text(), typed);
    QVERIFY(m_prompter->errors.isEmpty());
    QVERIFY(!QFile::exists(file()));
}

void TestUParGen::gatewayOctetsCheckedOnlyWhenTicked_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("clear: stored as typed") << false;
    QTest::newRow("ticked: octet 1 refused") << true;
}

// The gateway octets are range-checked only when the gateway checkbox is ticked. Left clear, an
// out-of-range 300 is saved exactly as typed.
void TestUParGen::gatewayOctetsCheckedOnlyWhenTicked()
{
    QFETCH(bool, ticked);

    open();
    edit("E_GAT1_Modbus_TCP_Master")->setText(QStringLiteral("300"));
    if (ticked)
        click("CB_En_GAT_Modbus_TCP_Master");
    click("Btn_OK");

    if (ticked) {
        QCOMPARE(m_prompter->errors,
                 QStringList{"Error Modbus TCP Master!! GATEWAY IP 1 must be between 0 and 255"});
        QVERIFY(m_dlg->isVisible());
        QVERIFY(!QFile::exists(file()));
    } else {
        QVERIFY(m_prompter->errors.isEmpty());
        QVERIFY(!m_dlg->isVisible());
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
        // The whole record is compared, so every other field must be written with its default.
        ParGen expected = Default_ParGen();
        expected.Modbus_TCP_Master_GAT1 = QStringLiteral("300");
        QCOMPARE(Load_ParGen(file()), expected);
    }
}

// Validation stops at the first failing field. TimeOut is checked before IP1, so only the time-out
// message appears, and both bad texts stay as typed.
void TestUParGen::firstFailingMessageOnly()
{
    open();
    edit("E_TO_Modbus_TCP_Master")->setText(QStringLiteral("abc"));
    edit("E_IP1_Modbus_TCP_Master")->setText(QStringLiteral("300"));
    click("Btn_OK");

    QCOMPARE(m_prompter->errors,
             QStringList{"Error Modbus TCP Master!! TimeOut must be between 0 and 100000ms"});
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(edit("E_TO_Modbus_TCP_Master")->text(), QStringLiteral("abc"));
    QCOMPARE(edit("E_IP1_Modbus_TCP_Master")->text(), QStringLiteral("300"));
    QVERIFY(!QFile::exists(file()));
}

void TestUParGen::knxTypeWrittenBack_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");

    // Value 1 selects its item. Value 7 matches no item, so the combo shows an empty text.
    QTest::newRow("KNXnet/IP") << 1 << "KNXnet/IP";
    // No item for it: nothing is selected and the stored value is kept.
    QTest::newRow("outside the list") << 7 << "";
}

// OK writes back the stored KNX type number, not the combo's selection, so even an unlisted value
// survives a save.
void TestUParGen::knxTypeWrittenBack()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);

    writeFile(file(), "<Par_Gen><KNX_TYPE>" + QByteArray::number(stored)
                          + "</KNX_TYPE><KNX_ID_DEV>1.2.3</KNX_ID_DEV></Par_Gen>");
    open();
    auto *type = get<QComboBox>("CB_KNX_Type");
    QCOMPARE(type->currentText(), shown);
    QVERIFY(!type->isEnabled());
    QCOMPARE(edit("E_ID_DEV_KNX")->text(), QStringLiteral("1.2.3"));

    click("Btn_OK");
    QVERIFY(m_prompter->errors.isEmpty());
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    QVERIFY(readFile(file()).contains("<KNX_TYPE>" + QByteArray::number(stored) + "</KNX_TYPE>"));
    QCOMPARE(Load_ParGen(file()).KNX_ID_DEV, QStringLiteral("1.2.3"));
}

// After a failed read the fields keep the texts the dialog was built with: zero for the KNX ID,
// time-out and cyclic. Opening again reports the error again, making two. OK then saves these
// texts with only the edited ID, and adds no error, so a time-out of 0 passes validation.
void TestUParGen::damagedFileAtFirstOpening()
{
    writeFile(file(), Damaged);
    open();

    QCOMPARE(m_prompter->errors.size(), 1);
    QVERIFY(!m_prompter->errors[0].isEmpty());
    QVERIFY(m_dlg->isVisible());
    // The texts the dialog was created with.
    const QStringList initial{"0", "0", "0", "192", "168", "0", "5",
                              "255", "255", "255", "0", "192", "168", "0", "1"};
    for (int i = 0; i < initial.size(); ++i)
        QCOMPARE(edit(TextFields[i])->text(), initial[i]);
    QCOMPARE(get<QComboBox>("CB_KNX_Type")->currentText(), QStringLiteral("KNX TP"));

    // Filling nothing is no change: Cancel does not ask.
    click("Btn_Cancel");
    QVERIFY(m_prompter->questions.isEmpty());
    open();
    QCOMPARE(m_prompter->errors.size(), 2);

    edit("E_ID_DEV_KNX")->setText(QStringLiteral("1.1.7"));
    click("Btn_OK");
    QCOMPARE(m_prompter->errors.size(), 2);
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    const ParGen written = Load_ParGen(file());
    QCOMPARE(written.KNX_ID_DEV, QStringLiteral("1.1.7"));
    QCOMPARE(written.Modbus_TCP_Master_TimeOut, QStringLiteral("0"));
    QCOMPARE(written.Modbus_TCP_Master_IP4, QStringLiteral("5"));
}

// A good opening first loads the held values. A later damaged read reports one error but leaves
// those values in the fields, so OK writes back a record equal to held.
void TestUParGen::damagedFileKeepsPreviousValues()
{
    ParGen held = Default_ParGen();
    held.KNX_ID_DEV = QStringLiteral("3.4.5");
    held.Modbus_TCP_Master_Cyclic = QStringLiteral("250");
    held.Modbus_TCP_Master_EN_GAT = true;
    Save_ParGen(held, file());
    open();
    click("Btn_Cancel");

    writeFile(file(), Damaged);
    open();
    QCOMPARE(m_prompter->errors.size(), 1);
    QCOMPARE(edit("E_ID_DEV_KNX")->text(), QStringLiteral("3.4.5"));
    QCOMPARE(edit("E_CD_Modbus_TCP_Master")->text(), QStringLiteral("250"));
    QVERIFY(get<QCheckBox>("CB_En_GAT_Modbus_TCP_Master")->isChecked());

    click("Btn_OK");
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    QCOMPARE(Load_ParGen(file()), held);
}

// The missing folder is never created, so saving fails. One error is shown, the dialog stays open,
// and the typed values remain.
void TestUParGen::failedWriteKeepsDialogOpen()
{
    m_app->State.File_ParGen =
        pathJoin(pathJoin(m_dir->path(), QStringLiteral("missing")), QStringLiteral("ParGen.xml"));
    open();
    click("Btn_OK");

    QCOMPARE(m_prompter->errors.size(), 1);
    QVERIFY(!m_prompter->errors[0].isEmpty());
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(edit("E_ID_DEV_KNX")->text(), QStringLiteral("1.1.200"));
    QVERIFY(!QFile::exists(file()));
}

// Set_Lang is called while the dialog is closed, and the next opening must show the new texts. The
// OK button's text is not taken from the changed messages and stays as it was.
void TestUParGen::languageChangeSeenAtNextOpening()
{
    open();
    click("Btn_Cancel");

    // What the main window's language change does while the dialog is closed.
    m_app->Messages[Msg::ParGenTitle] = QStringLiteral("Kommunikation");
    m_app->Messages[Msg::KnxGroupBox] = QStringLiteral(" KNX-Bus ");
    m_app->Messages[Msg::GatewayCheckBox] = QStringLiteral("Gateway");
    m_app->Messages[Msg::Collapse] = QStringLiteral("Zuklappen");
    m_dlg->Set_Lang();

    open();
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Kommunikation"));
    QCOMPARE(get<QGroupBox>("GB_KNX")->title(), QStringLiteral(" KNX-Bus "));
    QCOMPARE(get<QCheckBox>("CB_En_GAT_Modbus_TCP_Master")->text(), QStringLiteral("Gateway"));
    QCOMPARE(get<QPushButton>("Btn_KNX_Collapse")->toolTip(), QStringLiteral("Zuklappen"));
    QCOMPARE(get<QPushButton>("Btn_OK")->text(), QStringLiteral("OK"));
}

// QTEST_MAIN creates the QApplication that the widget tests need.
QTEST_MAIN(TestUParGen)
#include "TestUParGen.moc"
