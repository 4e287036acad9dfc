#pragma once

// Rows 2000-2099 of the message table: the table grids and their questions.
// Built-in English in MessagesGrid.cpp; every row translated in each shipped language.
namespace Msg {
inline constexpr int GridTools = 2000;          // the caption of the button bar's tool menu
inline constexpr int DeleteRowsQuestion = 2001; // "%1": how many selected rows are deleted
inline constexpr int NotAnItem = 2002;          // "%1": the typed text a drop-down column refused
inline constexpr int PasteClipped = 2003;       // "%1": cells beyond the table's edge
inline constexpr int PasteRefused = 2004;       // "%1": cells whose text a column refused
inline constexpr int EditCell = 2005;           // undo step: a cell typed or ticked
inline constexpr int InsertRows = 2006;         // undo step and menu entry
inline constexpr int DeleteRows = 2007;         // undo step and menu entry
inline constexpr int CopyRows = 2008;           // menu entry
inline constexpr int PasteRows = 2009;          // undo step and menu entry
inline constexpr int Cut = 2010;                // undo step and menu entry
inline constexpr int Copy = 2011;               // menu entry
inline constexpr int Paste = 2012;              // undo step and menu entry
inline constexpr int Clear = 2013;              // undo step and menu entry
inline constexpr int FillDown = 2014;           // undo step and menu entry
inline constexpr int Undo = 2015;               // menu entry, followed by the step's text
inline constexpr int Redo = 2016;               // menu entry, followed by the step's text

// 2050-2099: find and replace, go to row, the error panel and the save questions.

// Saving would drop rows below the end of a table (%1 the end row, %2 the rows).
inline constexpr int RowsBelowEndOne = 2050;  // "Row %1 has no address ... 1 row below row %1 will be removed..."
inline constexpr int RowsBelowEndMany = 2051; // "Row %1 has no address ... %2 rows below row %1 will be removed..."

// The find bar over a grid (Ctrl+F, Ctrl+H) and its go-to-row field (Ctrl+G).
inline constexpr int FindLabel = 2052; // "Find:"
inline constexpr int ReplaceLabel = 2053; // "Replace with:"
inline constexpr int FindScopeLabel = 2054; // "In:"
inline constexpr int ScopeAllColumns = 2055; // "All columns"
inline constexpr int ScopeSelection = 2056; // "Selected cells"
inline constexpr int MatchCase = 2057; // "Match case"
inline constexpr int WholeCell = 2058; // "Whole cell"
inline constexpr int FindPrevious = 2059; // "Previous"
inline constexpr int FindNext = 2060; // "Next"
inline constexpr int ReplaceOne = 2061; // "Replace"
inline constexpr int ReplaceAll = 2062; // "Replace All"
inline constexpr int GoToRowLabel = 2063; // "Go to row:"
inline constexpr int GoToRow = 2064; // "Go"
inline constexpr int CloseBar = 2065; // "Close"
inline constexpr int NotFound = 2066; // "Not found"
inline constexpr int Matches = 2067; // "Matching cells: %1"
inline constexpr int SearchWrapped = 2068; // "Went round the table."
inline constexpr int Replaced = 2069; // "Cells replaced: %1"
inline constexpr int RowOutOfRange = 2070; // "Type a row number from 1 to %1"

// The error panel below a grid: every failing check of the rows in use.
inline constexpr int ErrorPanelTitle = 2071; // "Errors found: %1. Click one to go to its cell."
inline constexpr int ErrorRow = 2072; // "Row %1"
inline constexpr int ErrorRowShown = 2073; // "Row %1 (number %2 in the grid)"
inline constexpr int PasteClippedOne = 2074;    // PasteClipped for one cell
inline constexpr int PasteRefusedOne = 2075;    // PasteRefused for one cell

} // namespace Msg
