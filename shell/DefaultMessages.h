#pragma once

#include <array>
#include <span>

struct DefaultMessage
{
    int index;
    const char16_t *text;
};

// The built-in English texts, one list per block of rows. Rows 0-1899 are the
// family's own (rows not cited by this program belong to other panels of the
// family and stay blank); our own texts live from 2000 on, one block of 100 rows
// per feature, each in its own file beside its named constants (MessagesXxx.h).
std::span<const DefaultMessage> familyMessages();      // 0-1899
std::span<const DefaultMessage> gridMessages();        // 2000-2099 grids and their questions
std::span<const DefaultMessage> importMessages();      // 2100-2199 import and export
std::span<const DefaultMessage> memoryMessages();      // 2200-2299 memory map and pre-flight
std::span<const DefaultMessage> probeMessages();       // 2300-2399 Modbus probe
std::span<const DefaultMessage> otherMessages();       // 2400-2499 update dialog, packaging and the rest

// Every block above, in row order.
std::array<std::span<const DefaultMessage>, 6> defaultMessageBlocks();
