#pragma once

#include <span>

struct TableLayout;

// The message row of each column's header in the table's grid (columns 1..n, in
// table order), for the KNX, Modbus read and Modbus write layouts.
std::span<const int> gridHeaderMessages(const TableLayout &layout);
