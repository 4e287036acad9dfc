/*
 * Exercises the Test action that addProbeTool adds to the Modbus access dialog, running it against
 * a local slave and checking the ProbeWindow it opens. Each test saves read and write tables to
 * the access file, opens the dialog, triggers the action and waits for runFinished. Only then does
 * it read the Results table, the Details and InMemory views and the buttons. init rebuilds the
 * slave, Application, fake prompter and dialog before every test, and cleanup deletes the dialog
 * together with the probe windows parented to it.
 */
#include "FakePrompter.h"
#include "LocalSlave.h"
#include "TestFiles.h"

#include "probe/ProbeTool.h"
#include "probe/ProbeWindow.h"
#include "shell/Application.h"
#include "store/ConfFolders.h"
#include "tables/AccessGrid.h"
#include "tables/KnxAccessFile.h"
#include "tables/ButtonBar.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"

#include <QAction>
#include <QCheckBox>
#include <QToolButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// The Test button of the Modbus dialog and the results view it opens.
class TestProbeWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void testsAllEnabledRowsOrTheSelectedOnes();
    void detailsAndInMemory();
    void cancelEndsALongRun();
    void writesOnlyAfterTheQuestion();
    void nothingToTest();

private:
    void open(const Table &read, const Table &write = Table(Modbus::WriteLayout));
    ProbeWindow *pressTest();
    // Reads the text of one Results cell; columns used below are 0 for the table row number, 3 for
    // the address, 5 for the outcome and 7 for the values as hex words.
    QString cell(ProbeWindow *view, int line, int col) const
    {
        return view->findChild<QTableWidget *>("Results")->item(line, col)->text();
    }

    std::optional<QTemporaryDir> m_dir;
    std::optional<LocalSlave> m_slave;
    Application m_app;
    FakePrompter m_prompter;
    // Owns the dialog, so destroying it also destroys every ProbeWindow that pressTest finds among
    // its children.
    std::unique_ptr<TFModbus_TCP_Master_Set_Access> m_dialog;
    // The Test action returned by addProbeTool; triggering it is how every test starts a run.
    QAction *m_test = nullptr;
};

void TestProbeWindow::init()
{
    // A fresh temporary folder per test keeps each test's configuration files apart.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    m_slave.emplace();
    QVERIFY(m_slave->start());
    // Seeds two holding registers at address 0; the read, detail and in-memory checks all expect
    // exactly these two words back.
    m_slave->set(QModbusDataUnit::HoldingRegisters, 0, {0x41B4, 0x0000});
    m_app = Application();
    m_app.State.Active_Conf_Dir = m_dir->path();
    // Runs after Active_Conf_Dir points at the fresh folder, so the files each test writes through
    // State land there.
    Set_Files(m_app.State);
    m_prompter = FakePrompter();
    m_dialog = std::make_unique<TFModbus_TCP_Master_Set_Access>(m_app, m_prompter);
    // Must follow the dialog's creation, since the tool is attached to that dialog and its action
    // is kept for pressTest.
    m_test = addProbeTool(*m_dialog, m_app, m_prompter);
}

void TestProbeWindow::cleanup()
{
    // Deleting the dialog here closes the probe windows of this test before init builds the next
    // set.
    m_dialog.reset();
}

void TestProbeWindow::open(const Table &read, const Table &write)
{
    // Saving comes before FormShow so the dialog shows the tables this test just wrote.
    Save_Modbus_Access(read, write, m_app.State.File_ModbusTCPM_Access);
    m_dialog->FormShow();
    m_dialog->show();
}

ProbeWindow *TestProbeWindow::pressTest()
{
    // Snapshots the existing windows so the one the trigger creates can be told apart; a second
    // press opens a new window rather than reusing the old one.
    const QList<ProbeWindow *> before = m_dialog->findChildren<ProbeWindow *>();
    m_test->trigger();
    for (ProbeWindow *view : m_dialog->findChildren<ProbeWindow *>()) {
        if (!before.contains(view))
            return view;
    }
    // No new window means the action refused to run, as nothingToTest expects.
    return nullptr;
}

void TestProbeWindow::testsAllEnabledRowsOrTheSelectedOnes()
{
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, m_slave->port, "Holding Register", 0, 2);
    setReadRow(read, 2, m_slave->port, "Holding Register", 1, 1);
    // Disabled, so row 2 must not appear in the results.
    read.setCell(2, Modbus::Read::Enable, "N");
    // Address 50 of the input registers is what makes the slave answer with exception 02 for row
    // 3.
    setReadRow(read, 3, m_slave->port, "Input Register", 50, 1);
    open(read);
    QCOMPARE(m_test->text(), QString("Test"));
    QVERIFY(m_dialog->buttonBar()->toolButton()->isVisibleTo(m_dialog.get()));

    ProbeWindow *view = pressTest();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QVERIFY(view->running());
    QSignalSpy done(view, &ProbeWindow::runFinished);
    QVERIFY(done.wait(5000));
    auto *list = view->findChild<QTableWidget *>("Results");
    // Two lines: rows 1 and 3, with disabled row 2 skipped.
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(cell(view, 0, 0), QString("1"));
    QCOMPARE(cell(view, 0, 5), QString("ok"));
    QCOMPARE(cell(view, 0, 7), QString("41B4 0000"));
    QCOMPARE(cell(view, 1, 0), QString("3"));
    QCOMPARE(cell(view, 1, 5), QString("exception 02 Illegal data address"));
    // Coloured by outcome.
    QVERIFY(list->item(0, 5)->background().color() != list->item(1, 5)->background().color());
    QVERIFY(view->findChild<QLabel *>("L_SharedSlaves")->text().contains("few connections"));

    // The dialog stays usable; a row selected in its grid is the only one tested.
    auto *grid = m_dialog->findChild<AccessGrid *>("ACG_Modbus_Read");
    // selectRow is zero-based, so index 2 is the table's row 3, the only row the second run tests.
    grid->selectRow(2);
    ProbeWindow *second = pressTest();
    QVERIFY(second && second != view);
    QSignalSpy secondDone(second, &ProbeWindow::runFinished);
    QVERIFY(secondDone.wait(5000));
    QCOMPARE(second->findChild<QTableWidget *>("Results")->rowCount(), 1);
    QCOMPARE(cell(second, 0, 0), QString("3"));
}

void TestProbeWindow::detailsAndInMemory()
{
    Table read(Modbus::ReadLayout);
    // The trailing 20 places the read at byte 20 of the in-memory image, the same position the KNX
    // row uses.
    setReadRow(read, 1, m_slave->port, "Holding Register", 0, 2, 20);
    read.setCell(1, Modbus::Read::Swap, "Y");
    Table knx(Knx::Layout);
    for (auto [col, text] : std::initializer_list<std::pair<int, const char *>>{
             {Knx::Enable, "Y"}, {Knx::Source_Address, "1.1.1"}, {Knx::Destination_Address, "1/1/1"},
             {Knx::Position, "20"}, {Knx::Bit_Mode, "No"}, {Knx::Length, "4"}, {Knx::Format, "Swap32"},
             {Knx::Mnemonic, "flow"}})
        knx.setCell(1, col, text);
    // Saved separately because the in-memory view cross-references KNX rows that overlap the
    // read's bytes.
    Save_KNX_Access(knx, m_app.State.File_KNX_Access);
    open(read);
    ProbeWindow *view = pressTest();
    QSignalSpy done(view, &ProbeWindow::runFinished);
    QVERIFY(done.wait(5000));
    // Details are filled only for the selected Results line.
    view->findChild<QTableWidget *>("Results")->selectRow(0);
    const QString details = view->findChild<QPlainTextEdit *>("Details")->toPlainText();
    QVERIFY2(details.contains("  ABCD  1102315520   1102315520  22.5\n"), qPrintable(details));
    QVERIFY2(details.contains("  CDAB       16820        16820  2.356984e-41\n"), qPrintable(details));
    const QString inMemory = view->findChild<QPlainTextEdit *>("InMemory")->toPlainText();
    QVERIFY2(inMemory.contains("Bytes 20-23: 41 B4 00 00"), qPrintable(inMemory));
    QVERIFY2(inMemory.contains("KNX row 1 flow, bytes 20-23: 41 B4 00 00"), qPrintable(inMemory));
    QVERIFY2(inMemory.contains("Read rows whose Swap the device will apply: 1"), qPrintable(inMemory));
    QVERIFY2(inMemory.contains("KNX rows whose Format the device will apply: 1 (Swap32)"), qPrintable(inMemory));
    // The image holds the words as received, unswapped, since both the Swap and the Swap32 Format
    // are reported as applied by the device.
    QCOMPARE(view->measuredIn().bytes.mid(20, 4), QByteArray::fromHex("41B40000"));
}

void TestProbeWindow::cancelEndsALongRun()
{
    // A slave that takes requests but never answers, so each request waits for the timeout.
    SilentSlave silent;
    QVERIFY(silent.start());
    // A 20 s timeout makes the run far outlast the 2 s wait below, so only Cancel can end it in
    // time.
    writeFile(m_app.State.File_ParGen, "<Par_Gen><Modbus_TCP_Master_TimeOut>20000</Modbus_TCP_Master_TimeOut></Par_Gen>");
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, silent.port(), "Holding Register", 0, 1);
    setReadRow(read, 2, silent.port(), "Holding Register", 1, 1);
    open(read);
    ProbeWindow *view = pressTest();
    QSignalSpy done(view, &ProbeWindow::runFinished);
    // Waits until the first request has reached the slave, so cancelling interrupts a run in
    // progress.
    QTRY_VERIFY(!silent.received.isEmpty());
    auto *cancel = view->findChild<QPushButton *>("Btn_Cancel");
    QVERIFY(cancel->isEnabled());
    cancel->click();
    QVERIFY(done.wait(2000));
    QCOMPARE(cell(view, 0, 5), QString("cancelled"));
    // Row 2, never sent, is also marked cancelled.
    QCOMPARE(cell(view, 1, 5), QString("cancelled"));
    // Cancel is disabled again once the run has finished.
    QVERIFY(!cancel->isEnabled());
}

void TestProbeWindow::writesOnlyAfterTheQuestion()
{
    using namespace Modbus::Write;
    Table write(Modbus::WriteLayout);
    const QMap<int, QString> cells{{IP_Address, "127.0.0.1"}, {Port, QString::number(m_slave->port)},
                                   {Slave_ID, "1"}, {Type, "Holding Register"}, {Address, "5"}, {NPoint, "2"},
                                   {UseFC1516, "N"}, {PollTime, "0"}, {MaxError, "0"}, {Position, "0"}};
    for (auto it = cells.begin(); it != cells.end(); ++it)
        write.setCell(1, it.key(), it.value());
    // Seeds addresses 5 and 6 so the read-back can be told apart from any write.
    m_slave->set(QModbusDataUnit::HoldingRegisters, 5, {0x0007, 0x0008});
    open(Table(Modbus::ReadLayout), write);
    // Tab index 1 is the write page, so Test probes the write rows instead of the read rows.
    m_dialog->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
    ProbeWindow *view = pressTest();
    QSignalSpy done(view, &ProbeWindow::runFinished);
    QVERIFY(done.wait(5000));
    QCOMPARE(cell(view, 0, 3), QString("5"));
    QCOMPARE(cell(view, 0, 7), QString("0007 0008")); // read back, not written
    QVERIFY(view->findChild<QLabel *>("L_ReadBack")->isVisible());

    QStringList proposals;
    // Replaces the interactive value prompt; it records the proposal offered, which is the line's
    // read-back values, and answers with two new words.
    view->setValueAsker([&](const QString &, const QString &proposal) {
        proposals << proposal;
        return std::optional<QString>("1234 ABCD");
    });
    auto *writeButton = view->findChild<QPushButton *>("Btn_Write");
    QVERIFY(!writeButton->isEnabled()); // no line chosen
    view->findChild<QTableWidget *>("Results")->selectRow(0);
    QVERIFY(writeButton->isEnabled());

    // The first confirmation is declined, so nothing may be written.
    m_prompter.answers.enqueue(false);
    writeButton->click();
    QCOMPARE(proposals, QStringList{"0007 0008"});
    QCOMPARE(m_prompter.questions,
             QStringList{QString("Write to slave 127.0.0.1:%1 unit 1, address 5 (function 16), the values 1234 ABCD?")
                             .arg(m_slave->port)});
    QCOMPARE(view->findChild<QTableWidget *>("Results")->rowCount(), 1);
    // Gives the event loop time to deliver a write if one had been sent wrongly.
    QTest::qWait(100); // room for a request that must not come
    QCOMPARE(m_slave->value(QModbusDataUnit::HoldingRegisters, 5), quint16(0x0007));

    // Accepted this time: the write runs as a new run, adding a second Results line.
    m_prompter.answers.enqueue(true);
    writeButton->click();
    QVERIFY(done.wait(5000));
    QCOMPARE(view->findChild<QTableWidget *>("Results")->rowCount(), 2);
    QCOMPARE(cell(view, 1, 5), QString("ok"));
    QCOMPARE(m_slave->value(QModbusDataUnit::HoldingRegisters, 5), quint16(0x1234));
    QCOMPARE(m_slave->value(QModbusDataUnit::HoldingRegisters, 6), quint16(0xABCD));

    // Values that do not fit are refused before any question.
    view->findChild<QTableWidget *>("Results")->selectRow(0);
    // One value for a two-point row is rejected by the check before any confirmation is asked.
    view->setValueAsker([](const QString &, const QString &) { return std::optional<QString>("1"); });
    writeButton->click();
    QCOMPARE(m_prompter.errors.last(),
             QString("Error! Give 2 values: hex words 0 to FFFF for registers, 0 or 1 for coils."));
    // Still two questions, the declined one and the accepted one.
    QCOMPARE(m_prompter.questions.size(), 2);
}

void TestProbeWindow::nothingToTest()
{
    Table read(Modbus::ReadLayout);
    setReadRow(read, 1, m_slave->port, "Holding Register", 0, 1);
    read.setCell(1, Modbus::Read::Enable, "N");
    open(read);
    // The only row is disabled, so no window opens and an error is reported instead.
    QVERIFY(!pressTest());
    QCOMPARE(m_prompter.errors, QStringList{"Error! No enabled row to test."});
}

QTEST_MAIN(TestProbeWindow)
#include "TestProbeWindow.moc"
