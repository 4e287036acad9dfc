/*
 * Does nothing unless GATEWRIGHT_IDLE_PROBE is set. When it is set, it connects once to the
 * dispatcher's aboutToBlock, so the first wait for events prints the time and resident memory,
 * then ends the loop.
 */
#include "app/IdleProbe.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <cstdio>

namespace {

// The resident set of this process in KiB, 0 where /proc does not tell.
long long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

void reportFirstIdleWhenAsked()
{
    if (!qEnvironmentVariableIsSet("GATEWRIGHT_IDLE_PROBE"))
        return;
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
        [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("idle %lld %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                        residentKiB());
            // Flushed before exit so that a pipe reader gets the line.
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}
