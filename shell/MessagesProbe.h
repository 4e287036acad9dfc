#pragma once

// Rows 2300-2399 of the message table: the Modbus probe.
// Built-in English in MessagesProbe.cpp; every row translated in each shipped language.
namespace Msg {
} // namespace Msg
