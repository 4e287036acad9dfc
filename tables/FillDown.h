#pragma once

#include "tables/CellChange.h"

#include <vector>

class Table;

// Fill down over rows top..bottom (1-based) of the given table columns: each
// column's top cell is copied down, except where its top two cells end in
// integers after the same beginning (Position 0, 2; address 1/1/1, 1/1/2):
// there the series goes on with their difference (4, 6; 1/1/3, ...).
std::vector<CellChange> fillDown(const Table &table, int top, int bottom, const std::vector<int> &columns);
