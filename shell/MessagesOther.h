#pragma once

// Rows 2400-2499 of the message table: the update dialog, packaging and the rest.
// Built-in English in MessagesOther.cpp; every row translated in each shipped language.
namespace Msg {
inline constexpr int UpdaterMissing = 2400;      // "Error! The update program was not found: " + path
inline constexpr int UpdaterNotStarted = 2401;   // "Error! The update program could not be started: " + path
inline constexpr int UpdaterWaiting = 2402;      // "Waiting for the update program to end... "

// The buttons of every message box.
inline constexpr int BoxOk = 2410;               // "OK"
inline constexpr int BoxYes = 2411;              // "Yes"
inline constexpr int BoxNo = 2412;               // "No"

// What the update dialog shows when the wait for the updater is over.
inline constexpr int UpdaterSucceeded = 2413;    // "The update program ended with status 0: done"
inline constexpr int UpdaterEndedStatus = 2414;  // "The update program ended with status " + N
inline constexpr int UpdaterEnded = 2415;        // "The update program ended" (status unknown)
inline constexpr int UpdaterStillRunning = 2416; // "The update program is still running after " + "150 s"
// Execute with Firmware ticked and no firmware image.
inline constexpr int FirmwareMissing = 2417;     // "The firmware image is missing: " + path
inline constexpr int ConfigurationAlone = 2418;  // "Do you want to go on with the configuration alone?"
} // namespace Msg
