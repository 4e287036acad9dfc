#pragma once

// Rows 2100-2199 of the message table: import and export.
// Built-in English in MessagesImport.cpp; every row translated in each shipped language.
namespace Msg {
} // namespace Msg
