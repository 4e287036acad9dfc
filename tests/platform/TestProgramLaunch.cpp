/*
 * Exercises Start_Program on POSIX by writing small /bin/sh scripts into a temporary folder and
 * launching them with a wait limit and poll hooks. Each script first writes its own process ID to
 * a ".pid" file beside it, so a test can later ask the kernel whether that process still exists or
 * was reaped. The hooks pair a steady QElapsedTimer clock with a plain sleep, and some tests wrap
 * the pause hook to count or record pauses. Cases cover quick and slow ends, exit codes and
 * signals, outliving the limit, and programs that are missing or not executable.
 */
#include "platform/Poll.h"
#include "platform/ProgramLaunch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// The steady clock and a plain sleep that processes no events.
PollHooks plainPollHooks()
{
    // The lambda holds the shared timer, so the clock keeps running after this function returns;
    // nowMs reads milliseconds since this start.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return {[clock] { return clock->elapsed(); }, [](int ms) { QThread::msleep(ulong(ms)); }};
}

} // namespace

// The launcher against small shell scripts written into a temporary folder (POSIX only).
class TestProgramLaunch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void endsAtOnce();
    void endsAfterASecond();
    void exitStatus_data();
    void exitStatus();
    void outlivesTheLimit();
    void missingProgram();
    void notExecutable();

private:
    QString script(const QString &name, const QByteArray &body, bool executable = true);
    qint64 pidOf(const QString &program) const;
    // Signal 0 sends nothing and only checks existence; ESRCH means no such process, so a zombie
    // still counts as present and makes this false.
    static bool gone(qint64 pid) { return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

    QTemporaryDir m_dir;
    PollHooks m_hooks = plainPollHooks();
};

void TestProgramLaunch::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestProgramLaunch::script(const QString &name, const QByteArray &body, bool executable)
{
    const QString path = QDir::toNativeSeparators(m_dir.filePath(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // The shebang line plus "echo $$" writes the shell's process ID before the body runs; since $0
    // is the script path, each script gets its own ".pid" file.
    f.write("#!/bin/sh\necho $$ > \"$0.pid\"\n" + body);
    f.close();
    // Without ExeOwner the file cannot be executed, which notExecutable relies on.
    f.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                : QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

qint64 TestProgramLaunch::pidOf(const QString &program) const
{
    QFile f(program + QStringLiteral(".pid"));
    // 0 when no ".pid" file exists, meaning the script never ran.
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
}

void TestProgramLaunch::endsAtOnce()
{
    const QString program = script(QStringLiteral("quick"), "pwd > \"$0.pwd\"\nexit 3\n");
    int pauses = 0;
    // Forwards to the real pause while counting, so the test can bound how often the launcher
    // slept.
    const PollHooks counted{m_hooks.nowMs, [&](int ms) { ++pauses; m_hooks.pause(ms); }};

    // A 150000 ms limit is far above the script's run time, so the outcome must be Ended; fewer
    // than 100 pauses shows the wait stops soon after the exit.
    const LaunchResult r = Start_Program(program, 150000, counted);
    QCOMPARE(r.outcome, LaunchResult::Outcome::Ended);
    QVERIFY(r.started());
    QVERIFY(pauses < 100);

    QFile pwd(program + QStringLiteral(".pwd"));
    QVERIFY(pwd.open(QIODevice::ReadOnly));
    // The script recorded its working folder, which must match this process's current folder once
    // links are resolved.
    QCOMPARE(QDir(QString::fromLocal8Bit(pwd.readAll().trimmed())).canonicalPath(),
             QDir::current().canonicalPath());
    const qint64 pid = pidOf(program);
    QVERIFY(pid > 0);
    QVERIFY2(gone(pid), "the ended program must be collected, not left as a zombie");
}

void TestProgramLaunch::endsAfterASecond()
{
    const QString program = script(QStringLiteral("second"), "sleep 1\n");
    QList<int> pauses;
    const PollHooks counted{m_hooks.nowMs, [&](int ms) { pauses << ms; m_hooks.pause(ms); }};
    QElapsedTimer t;
    t.start();
    const LaunchResult r = Start_Program(program, 150000, counted);
    QCOMPARE(r.outcome, LaunchResult::Outcome::Ended);
    QVERIFY(t.elapsed() >= 1000);
    QVERIFY2(t.elapsed() < 10000, "the wait ends when the program ends");
    // A one-second sleep in pauses of exactly 10 ms needs about 100 of them; more than 20, all
    // equal to 10, shows polling in fixed 10 ms steps.
    QVERIFY(pauses.size() > 20);
    QCOMPARE(pauses.count(10), pauses.size());
    QVERIFY(gone(pidOf(program)));
}

void TestProgramLaunch::exitStatus_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("success") << QByteArray("exit 0\n") << 0;
    QTest::newRow("failure") << QByteArray("exit 3\n") << 3;
    QTest::newRow("highest") << QByteArray("exit 255\n") << 255;
    // A shell killed by a signal is expected to report 128 plus the signal number, 143 where
    // SIGTERM is 15.
    QTest::newRow("killed") << QByteArray("kill -TERM $$\n") << 128 + SIGTERM;
}

void TestProgramLaunch::exitStatus()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    // The data tag names the script, so each row writes its own file.
    const QString program = script(QString::fromLatin1(QTest::currentDataTag()), body);
    const LaunchResult r = Start_Program(program, 150000, m_hooks);
    QCOMPARE(r.outcome, LaunchResult::Outcome::Ended);
    QCOMPARE(r.exitStatus, std::optional<int>(status));
}

void TestProgramLaunch::outlivesTheLimit()
{
    // exec replaces the shell with sleep, so the recorded process ID stays that of the running
    // process.
    const QString program = script(QStringLiteral("long"), "exec sleep 30\n");
    QElapsedTimer t;
    t.start();
    // A 300 ms limit against a 30 s sleep must give StillRunning with no exit status, returned
    // within a few seconds.
    const LaunchResult r = Start_Program(program, 300, m_hooks);
    QCOMPARE(r.outcome, LaunchResult::Outcome::StillRunning);
    QCOMPARE(r.exitStatus, std::nullopt);
    QVERIFY(t.elapsed() >= 300);
    QVERIFY(t.elapsed() < 5000);

    const qint64 pid = pidOf(program);
    QVERIFY(pid > 0);
    QVERIFY2(!gone(pid), "the program is left running");
    // getsid equal to the pid means the program leads its own session.
    QCOMPARE(qint64(::getsid(pid_t(pid))), pid); // a session of its own: it outlives us
    // When it ends later it is still collected.
    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    // The process ends after Start_Program has returned, so the check is retried with events
    // processed until the pid is gone.
    QTRY_VERIFY2(gone(pid), "a program that ends after the wait must not stay a zombie");
}

void TestProgramLaunch::missingProgram()
{
    // No file is written under this name, so the launcher must report NotFound.
    const QString program = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Ethernet_Update")));
    const LaunchResult r = Start_Program(program, 1000, m_hooks);
    QCOMPARE(r.outcome, LaunchResult::Outcome::NotFound);
    QVERIFY(!r.started());
}

void TestProgramLaunch::notExecutable()
{
    const QString program = script(QStringLiteral("plain"), "exit 0\n", false);
    const LaunchResult r = Start_Program(program, 1000, m_hooks);
    QCOMPARE(r.outcome, LaunchResult::Outcome::NotStarted);
    QVERIFY(!r.started());
    QVERIFY(!r.reason.isEmpty());
    // No ".pid" file means the shell never ran the script.
    QCOMPARE(pidOf(program), 0);
}

QTEST_GUILESS_MAIN(TestProgramLaunch)
#include "TestProgramLaunch.moc"
