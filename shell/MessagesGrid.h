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
inline constexpr int NoRowsToPaste = 2017;      // the clipboard holds no whole rows of this table
} // namespace Msg
