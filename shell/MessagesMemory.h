#pragma once

// Rows 2200-2299 of the message table: the memory map and the pre-flight check.
// Built-in English in MessagesMemory.cpp; every row translated in each shipped language.
namespace Msg {
} // namespace Msg
