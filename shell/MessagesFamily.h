#pragma once

// Rows 0-1899 of the message table: the family's texts, by the names this
// program uses them under. Built-in English in DefaultMessages.cpp.
namespace Msg {
inline constexpr int NewVersionLink = 19;        // main window: "New Version Available. Click Here..."
inline constexpr int NewVersionInOptions = 52;   // options dialog: the same link
inline constexpr int ExitWithoutSaving = 167;    // "Do you want to exit without saving changes?"
} // namespace Msg
