#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// Small file helpers for tests that prepare or read back files in a QTemporaryDir.

// Writes bytes as the whole file; fails the running test when it cannot.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The whole file, or nothing when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

// The most memory this process has held so far, in bytes (0 where unknown).
inline qint64 peakMemory()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024; // kilobytes on Linux
#else
    return 0;
#endif
}

#ifdef Q_OS_UNIX
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A FIFO in place of a file, for checking that readers refuse it instead of waiting
// for a writer. Should a reader wait on it all the same, a helper thread plays the
// writer and closes at once, so the reader gets an empty file and the test fails on
// its result instead of hanging.
class Fifo
{
public:
    explicit Fifo(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_writer = std::thread([this] {
            while (!m_stop) {
                // Opening the write end without blocking succeeds only while a reader has it open.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(1)); // polling, not waiting for a result
            }
        });
    }
    ~Fifo()
    {
        m_stop = true;
        m_writer.join();
    }
    bool made() const { return m_made; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::thread m_writer;
};
#endif
