#pragma once

#include <QtGlobal>
#include <functional>

// A routine that waits on the user-interface thread in small steps asks these hooks
// for the time and for each pause, so the window can keep painting during the
// pauses and tests can run on a clock of their own.
struct PollHooks
{
    std::function<qint64()> nowMs;     // a monotonic clock in milliseconds
    std::function<void(int ms)> pause;  // waits about ms milliseconds
};
