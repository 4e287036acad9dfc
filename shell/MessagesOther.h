#pragma once

// Rows 2400-2499 of the message table: the update dialog, packaging and the rest.
// Built-in English in MessagesOther.cpp; every row translated in each shipped language.
namespace Msg {
inline constexpr int UpdaterMissing = 2400;      // "Error! The update program was not found: " + path
inline constexpr int UpdaterNotStarted = 2401;   // "Error! The update program could not be started: " + path
inline constexpr int UpdaterWaiting = 2402;      // "Waiting for the update program to end... "
} // namespace Msg
