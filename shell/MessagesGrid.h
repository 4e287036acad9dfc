#pragma once

// Rows 2000-2099 of the message table: the table grids and their questions.
// Built-in English in MessagesGrid.cpp; every row translated in each shipped language.
namespace Msg {

// 2050-2099: find and replace, go to row, the error panel and the save questions.

// Saving would drop rows below the end of a table (%1 the end row, %2 the rows).
inline constexpr int RowsBelowEndOne = 2050;  // "Row %1 has no address ... 1 row below row %1 will be removed..."
inline constexpr int RowsBelowEndMany = 2051; // "Row %1 has no address ... %2 rows below row %1 will be removed..."

} // namespace Msg
