#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <limits>

// The benchmarks report the best of several runs: the run the shared machine
// disturbed least.

inline qint64 nanoseconds(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed();
}

// The best of repeats runs, in nanoseconds; prepare runs untimed before each.
inline qint64 bestNanoseconds(int repeats, const std::function<void()> &run, const std::function<void()> &prepare = {})
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < repeats; ++i) {
        if (prepare)
            prepare();
        best = std::min(best, nanoseconds(run));
    }
    return best;
}
