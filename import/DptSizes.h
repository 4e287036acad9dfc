#pragma once

#include <QStringView>
#include <optional>

// The size of a KNX datapoint type's value, by its main type.
struct DptSize
{
    bool bits;  // true: Length counts bits (bit mode); false: bytes
    int length;

    bool operator==(const DptSize &) const = default;
};

// nullopt for a main type whose size is not fixed or not known here.
std::optional<DptSize> dptSize(int mainType);

// A datapoint type as ETS writes it: "DPST-9-1", "DPT-9", or the older "9.001";
// a list separated by commas counts by its last entry. Main and sub type (sub 0
// when absent); nullopt for an empty or unreadable text.
struct DptId
{
    int main;
    int sub;
};
std::optional<DptId> parseDpt(QStringView text);

// The entry parseDpt reads: the last of a comma-separated list, stripped.
QStringView lastDptEntry(QStringView text);
