#pragma once

// Rows 0-1899 of the message table: the family's texts, by the names this
// program uses them under. Built-in English in DefaultMessages.cpp.
namespace Msg {
} // namespace Msg
