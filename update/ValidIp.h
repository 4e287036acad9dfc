#pragma once

#include <QString>
#include <array>
#include <optional>

// The four parts of a dotted IPv4 address text, each trimmed; nullopt when the text
// does not have four parts separated by "." or a part is not an integer from 0 to 255.
// The fourth part is everything after the third "." (so "1.2.3.4.5" is refused).
std::optional<std::array<QString, 4>> Valid_IP(const QString &text);
