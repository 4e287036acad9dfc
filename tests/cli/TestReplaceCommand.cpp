/*
 * Runs the find and replace verbs over a folder holding one KNX row and two Modbus write rows,
 * which init writes before each test. The find test compares the listed cells. The replace tests
 * check the counts per file and the saved cells, and that a refused replacement leaves the Modbus
 * file unchanged byte for byte. usage checks that bad arguments exit with 2.
 */
#include "cli/Commands.h"

#include "TestFiles.h"

#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int status;
    QString out;
    QString err;
};

// Works for any verb taking the arguments and a CliStreams; the flushes make the QTextStream
// contents reach out and err.
template <typename Verb> Run run(Verb verb, const QStringList &args)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = verb(args, CliStreams{outStream, errStream});
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

} // namespace

// find and replace over a configuration folder, as the dialogs' find bar does.
class TestReplaceCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void findListsEveryCell();
    void replaceWritesValidTables();
    void replaceRefusesToBreakATable_data();
    void replaceRefusesToBreakATable();
    void usage();

private:
    QString knxPath() const { return m_dir.filePath(QStringLiteral("KNX_SetAccess.xml")); }
    QString modbusPath() const { return m_dir.filePath(QStringLiteral("ModbusTCPM_SetAccess.xml")); }

    QTemporaryDir m_dir;
};

// m_dir lives as long as the test object, so the same folder serves every test; rewriting both
// files here resets them after a successful replace.
void TestReplaceCommand::init()
{
    QVERIFY(m_dir.isValid());
    Table knx(Knx::Layout);
    const QStringList knxRow = {"Y", "1.1.5", "1/1/1", "Write", "Low", "None", "", "", "", "N", "", "N", "",
                                "0", "No", "1", "0", "lamp 1.1.5"};
    // Columns are numbered from 1, hence knxRow[col - 1]; knxRow needs at least columnCount
    // entries.
    for (int col = 1; col <= knx.columnCount(); ++col)
        knx.setCell(1, col, knxRow[col - 1]);
    Save_KNX_Access(knx, knxPath());
    Table read(Modbus::ReadLayout);
    Table write(Modbus::WriteLayout);
    // Two write rows that differ only in Position (2 and 4) and Mnemonic (w1, w2); the read table
    // is saved empty.
    for (int row = 1; row <= 2; ++row) {
        const QStringList cells = {"Y", "127.0.1.1", "502", "1", "Holding Register", "0", "1", "N", "100",
                                   "N", "N", "0", QString::number(row * 2), "", "N", QStringLiteral("w%1").arg(row)};
        for (int col = 1; col <= write.columnCount(); ++col)
            write.setCell(row, col, cells[col - 1]);
    }
    Save_Modbus_Access(read, write, modbusPath());
}

void TestReplaceCommand::findListsEveryCell()
{
    Run r = run(runFind, {m_dir.path(), QStringLiteral("1.1")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("KNX_SetAccess.xml row 1, Source_Address: 1.1.5\n"
                                   "KNX_SetAccess.xml row 1, Mnemonic: lamp 1.1.5\n"
                                   "ModbusTCPM_SetAccess.xml Modbus_Write row 1, IP_Address: 127.0.1.1\n"
                                   "ModbusTCPM_SetAccess.xml Modbus_Write row 2, IP_Address: 127.0.1.1\n"));
    // --whole-cell leaves only the cell equal to 1.1.5.
    r = run(runFind, {m_dir.path(), QStringLiteral("1.1.5"), QStringLiteral("--whole-cell")});
    QCOMPARE(r.out, QStringLiteral("KNX_SetAccess.xml row 1, Source_Address: 1.1.5\n"));
    // With --match-case 'LAMP' finds nothing, so the status is 1 and nothing is printed.
    r = run(runFind, {m_dir.path(), QStringLiteral("LAMP"), QStringLiteral("--match-case")});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
}

void TestReplaceCommand::replaceWritesValidTables()
{
    const QByteArray knxBefore = readFile(knxPath());
    // Both write IP cells change, while Mnemonic w2 shows the other cells of the row are kept.
    const Run r = run(runReplace, {m_dir.path(), QStringLiteral("127.0.1.1"), QStringLiteral("127.0.2.9")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("KNX_SetAccess.xml: 0 cells replaced\nModbusTCPM_SetAccess.xml: 2 cells replaced\n"));
    Table read(Modbus::ReadLayout);
    Table write(Modbus::WriteLayout);
    Load_Modbus_Access(read, write, modbusPath());
    QCOMPARE(write.cell(1, Modbus::Write::IP_Address), QStringLiteral("127.0.2.9"));
    QCOMPARE(write.cell(2, Modbus::Write::IP_Address), QStringLiteral("127.0.2.9"));
    QCOMPARE(write.cell(2, Modbus::Write::Mnemonic), QStringLiteral("w2"));
    QCOMPARE(readFile(knxPath()), knxBefore); // a file without a match is not rewritten
}

void TestReplaceCommand::replaceRefusesToBreakATable_data()
{
    QTest::addColumn<QStringList>("args"); // after the folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("invalid value") << QStringList{"127.0.1.1", "127.0.1.300"}
                                   << "ModbusTCPM_SetAccess.xml: Error row 1!! [Modbus Write] Slave IP Address must "
                                      "be a valid TCP IP Address (Ex. 192.168.1.125)";
    // Replacing the whole cell with nothing would empty IP_Address in row 1, so the command
    // refuses because that cell would end the table.
    QTest::newRow("rows would drop") << QStringList{"127.0.1.1", "", "--whole-cell"}
                                     << "ModbusTCPM_SetAccess.xml Modbus_Write row 1, IP_Address would end the table";
}

// The exact error text is compared, and the Modbus file must be unchanged.
void TestReplaceCommand::replaceRefusesToBreakATable()
{
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    const QByteArray before = readFile(modbusPath());
    const Run r = run(runReplace, QStringList{m_dir.path()} + args);
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QStringLiteral("gatewright-cli replace: nothing written: ") + reason + u'\n');
    QCOMPARE(readFile(modbusPath()), before);
}

void TestReplaceCommand::usage()
{
    // find without text or with empty text, replace without the replacement, and a folder that
    // does not exist are all usage errors with status 2.
    QCOMPARE(run(runFind, {m_dir.path()}).status, 2);
    QCOMPARE(run(runFind, {m_dir.path(), QString()}).status, 2);
    QCOMPARE(run(runReplace, {m_dir.path(), QStringLiteral("a")}).status, 2);
    const Run missing = run(runReplace, {m_dir.filePath(QStringLiteral("none")), QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(missing.status, 2);
    QVERIFY(missing.err.contains(QStringLiteral("no such folder")));
}

QTEST_GUILESS_MAIN(TestReplaceCommand)
#include "TestReplaceCommand.moc"
