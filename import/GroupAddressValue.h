#pragma once

#include <QStringView>
#include <optional>

// The 16-bit value of a KNX group address in any of its forms: main/middle/sub
// (5/3/8 bits), main/sub (5/11 bits) or the plain number, so that 1/2/3, 1/515 and
// 2563 are the same group. nullopt when the text is no valid group address for the
// KNX table (Check_KNX_Address in the group form).
std::optional<int> groupAddressValue(QStringView text);
