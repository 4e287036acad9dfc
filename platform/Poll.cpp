/*
 * Real-time poll hooks: nowMs counts milliseconds since the hooks were made, and pause sleeps the
 * thread.
 */
#include "platform/Poll.h"

#include <QElapsedTimer>
#include <QThread>
#include <memory>

Poll_Hooks Plain_Poll_Hooks()
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return {[clock] { return clock->elapsed(); },
            [](int ms) { QThread::msleep(ulong(ms)); }};
}
