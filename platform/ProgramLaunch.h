#pragma once

#include <QString>

#include <optional>

struct PollHooks;

// How a launch ended for the caller.
struct LaunchResult
{
    enum class Outcome {
        NotFound,     // no file at the program's path
        NotStarted,   // the system refused to start it (reason says why)
        Ended,         // it ran and ended within the limit
        StillRunning  // the limit passed; it goes on running on its own
    };
    Outcome outcome;
    QString reason;
    // Ended: the program's exit code, or 128 + the number of the signal that ended
    // it (as shells report it); none when the system gave no status.
    std::optional<int> exitStatus = {};

    bool started() const { return outcome == Outcome::Ended || outcome == Outcome::StillRunning; }
};

// Starts program without arguments, in the configurator's current folder, and waits
// for its end, polling every 10 ms (hooks.pause between polls) for at most limitMs.
// A program still running then is left running; it is never stopped, it does not end
// with the configurator, and its end is collected so it leaves no zombie behind.
LaunchResult Start_Program(const QString &program, qint64 limitMs, const PollHooks &hooks);
