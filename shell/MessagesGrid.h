#pragma once

// Rows 2000-2099 of the message table: the table grids and their questions.
// Built-in English in MessagesGrid.cpp; every row translated in each shipped language.
namespace Msg {
} // namespace Msg
