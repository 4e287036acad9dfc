// Program launch on POSIX systems: fork and exec in a session of its own, a
// close-on-exec pipe that reports a failed exec, and waitpid without blocking as the
// poll. A program that outlives the wait is collected by a detached thread.

#include "platform/ProgramLaunch.h"

#include "platform/Poll.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int PollMs = 10;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads the exec error the child reports; 0 when the exec succeeded (the pipe
// closed on exec without a word).
int readExecError(int fd)
{
    int error = 0;
    ssize_t n;
    do {
        n = ::read(fd, &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    return n == ssize_t(sizeof error) ? error : 0;
}

// Whether the child has ended and been collected (or was collected by the system,
// which leaves no status), and how it ended.
struct PollResult
{
    bool ended;
    std::optional<int> status;
};

PollResult Poll(pid_t pid)
{
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == pid) {
        if (WIFEXITED(status))
            return {true, WEXITSTATUS(status)};
        if (WIFSIGNALED(status))
            return {true, 128 + WTERMSIG(status)};
        return {true, std::nullopt};
    }
    return {r < 0 && errno == ECHILD, std::nullopt};
}

void collectLater(pid_t pid)
{
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

LaunchResult Start_Program(const QString &program, qint64 limitMs, const PollHooks &hooks)
{
    using Outcome = LaunchResult::Outcome;
    if (!QFileInfo(program).isFile())
        return {Outcome::NotFound, systemText(ENOENT)};

    const QByteArray path = QFile::encodeName(program);
    char *const argv[] = {const_cast<char *>(path.constData()), nullptr};
    int report[2];
    if (::pipe(report) < 0)
        return {Outcome::NotStarted, systemText(errno)};
    ::fcntl(report[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(report[1], F_SETFD, FD_CLOEXEC);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec. A session of its own
        // keeps the program alive when the configurator's terminal or group ends.
        ::setsid();
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(argv[0], argv);
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    const int forkError = errno;
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return {Outcome::NotStarted, systemText(forkError)};
    }
    const int execError = readExecError(report[0]);
    ::close(report[0]);
    if (execError != 0) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return {Outcome::NotStarted, systemText(execError)};
    }

    const qint64 t0 = hooks.nowMs();
    for (;;) {
        if (const PollResult p = Poll(pid); p.ended)
            return {Outcome::Ended, {}, p.status};
        if (hooks.nowMs() - t0 >= limitMs) {
            collectLater(pid);
            return {Outcome::StillRunning, {}};
        }
        hooks.pause(PollMs);
    }
}
