/*
 * Runs the pre-flight check over configuration files written into a temporary folder. runPreFlight
 * returns text problems and memory warnings for the files named in the AppState. preFlightQuestion
 * turns the problems into the question put to the user. init gives each test a new folder and file
 * paths before any tables are saved.
 */
#include "MemoryFixtures.h"
#include "TestFiles.h"

#include "memory/PreFlight.h"
#include "shell/AppState.h"
#include "shell/MessageTable.h"
#include "store/ConfFolders.h"

#include <QTemporaryDir>
#include <QTest>

class TestPreFlight : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_messages.Load_Default_Messages();
        // emplace removes the previous test's folder and files before making a new one. Set_Files
        // runs after Active_Conf_Dir is set and fills the File_ paths the tests use.
        m_dir.emplace();
        m_state.Active_Conf_Dir = m_dir->path();
        Set_Files(m_state);
    }

    void cleanConfigurationPasses()
    {
        save(MemoryTables(cleanKnx(), cleanReads(), cleanWrites()));
        QVERIFY(runPreFlight(m_state, m_messages).clean());
    }

    // File checks first, each failing check of every file, then the memory's
    // errors; its warnings apart, its notes nowhere.
    void problemsAndWarnings()
    {
        save(MemoryTables(cleanKnx() + QList{knxRow("100", "No", "15"), knxRow("1438", "No", "2")},
                          cleanReads() + QList{readRow("127.0.0.1", "Holding Register", "1", "1", "300")},
                          cleanWrites()));
        // A broken ParGen.xml, so the first problem is its load error.
        writeFile(m_state.File_ParGen, "<ParGen>");
        const PreFlight p = runPreFlight(m_state, m_messages);
        QCOMPARE(p.problems.size(), 4);
        QVERIFY2(p.problems[0].startsWith("ParGen.xml: load error: "), qPrintable(p.problems[0]));
        // KNX row 3 breaks the 1-14 Length rule. Row 4 runs to byte 1439, which both the table
        // check and the memory error report.
        QCOMPARE(p.problems.mid(1),
                 (QStringList{"KNX_SetAccess.xml: row 3, Length: !! [KNX in Write] Length must be between 1 and 14",
                              "KNX_SetAccess.xml: row 4, Length: !! [KNX in Write] Position plus Length must be "
                              "minor or equal to 1439",
                              "Error: Runs past the last byte of the memory (1438): KNX row 4, bytes 1438-1439"}));
        // Warnings keep their Finding form rather than text: the unfed object K3 first, then one
        // naming K4.
        QCOMPARE(p.warnings.size(), 2);
        QCOMPARE(p.warnings[0].kind, Memory::Kind::KnxUnfed);
        QCOMPARE(p.warnings[1].rows, (QList{Memory::RowRef{Memory::Source::Knx, 4}}));
    }

    void unreadableTableFile()
    {
        // A KNX file with no sections; the memory map's problem comes second.
        writeFile(m_state.File_KNX_Access, "<BACnet_to_KNX/>");
        const PreFlight p = runPreFlight(m_state, m_messages);
        QCOMPARE(p.problems.size(), 2);
        QVERIFY2(p.problems[1].startsWith("The memory map cannot read the configuration: "), qPrintable(p.problems[1]));
    }

    void questionShowsTenLinesAndACount_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("question");
        const QString head = "The configuration has problems the device would get:\n";
        const QString ask = "\n\nUpdate the device anyway?";
        QTest::newRow("one") << 1 << head + "\nline 1" + ask;
        QString ten;
        for (int i = 1; i <= 10; ++i)
            ten += QStringLiteral("\nline %1").arg(i);
        QTest::newRow("ten") << 10 << head + ten + ask;
        // Past ten lines only the first ten show, and the rest become a count: 12 - 10 = 2.
        QTest::newRow("twelve") << 12 << head + ten + "\n... and 2 more" + ask;
    }
    void questionShowsTenLinesAndACount()
    {
        QFETCH(int, lines);
        QStringList problems;
        for (int i = 1; i <= lines; ++i)
            problems << QStringLiteral("line %1").arg(i);
        QTEST(preFlightQuestion(problems, m_messages), "question");
    }

private:
    void save(const MemoryTables &t)
    {
        Save_KNX_Access(t.knx, m_state.File_KNX_Access);
        // The read and write tables go into the one Modbus file.
        Save_Modbus_Access(t.read, t.write, m_state.File_ModbusTCPM_Access);
    }

    MessageTable m_messages;
    AppState m_state;
    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestPreFlight)
#include "TestPreFlight.moc"
