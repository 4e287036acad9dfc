#pragma once

#include <QString>

#include <optional>

struct Poll_Hooks;

// How a launch ended for the caller.
struct Launch_Result
{
    enum class Outcome {
        Not_Found,     // no file at the program's path
        Not_Started,   // the system refused to start it (reason says why)
        Ended,         // it ran and ended within the limit
        Still_Running  // the limit passed; it goes on running on its own
    };
    Outcome outcome;
    QString reason;
    // Ended: the program's exit code, or 128 + the number of the signal that ended
    // it (as shells report it); none when the system gave no status.
    std::optional<int> exitStatus = {};

    bool started() const { return outcome == Outcome::Ended || outcome == Outcome::Still_Running; }
};

// Starts program without arguments, in the configurator's current folder, and waits
// for its end, polling every 10 ms (hooks.pause between polls) for at most limitMs.
// A program still running then is left running; it is never stopped, it does not end
// with the configurator, and its end is collected so it leaves no zombie behind.
Launch_Result Start_Program(const QString &program, qint64 limitMs, const Poll_Hooks &hooks);
