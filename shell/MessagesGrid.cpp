/*
 * Holds the built-in English text of the grid rows, from the tool menu and undo step names to the
 * find bar, the error panel and the save questions, and hands them out through gridMessages. Each
 * entry pairs a Msg row number with its text. %1 and %2 mark where the caller puts its values.
 * Rows ending in One are the singular of a plural row, so the caller picks one by the count.
 */
#include "shell/DefaultMessages.h"
#include "shell/MessagesGrid.h"

namespace {

// The entries follow the numeric order of their Msg constants. Past the sentinel there are 43 of
// them, one for each constant in 2000-2016 and 2050-2075.
const DefaultMessage Rows[] = {
    {-1, nullptr}, // keeps the list non-empty; skipped by the table
    {Msg::GridTools, u"Tools"},
    {Msg::DeleteRowsQuestion, u"Are you sure to delete the %1 selected rows?"},
    {Msg::NotAnItem, u"\"%1\" is not one of the values of this column: the cell keeps its value."},
    {Msg::PasteClipped, u"%1 cells did not fit in the table and were not pasted."},
    {Msg::PasteRefused, u"%1 cells were not pasted: the column does not take their text."},
    {Msg::EditCell, u"Edit Cell"},
    {Msg::InsertRows, u"Insert Row"},
    {Msg::DeleteRows, u"Delete Row"},
    {Msg::CopyRows, u"Copy Row"},
    {Msg::PasteRows, u"Paste Row"},
    {Msg::Cut, u"Cut"},
    {Msg::Copy, u"Copy"},
    {Msg::Paste, u"Paste"},
    {Msg::Clear, u"Clear"},
    {Msg::FillDown, u"Fill Down"},
    {Msg::Undo, u"Undo"},
    {Msg::Redo, u"Redo"},
    {Msg::RowsBelowEndOne,
     u"Row %1 has no address and ends the table: 1 row below row %1 will be removed. Do you want to save anyway?"},
    {Msg::RowsBelowEndMany,
     u"Row %1 has no address and ends the table: %2 rows below row %1 will be removed. Do you want to save anyway?"},
    {Msg::FindLabel, u"Find:"},
    {Msg::ReplaceLabel, u"Replace with:"},
    {Msg::FindScopeLabel, u"In:"},
    {Msg::ScopeAllColumns, u"All columns"},
    {Msg::ScopeSelection, u"Selected cells"},
    {Msg::MatchCase, u"Match case"},
    {Msg::WholeCell, u"Whole cell"},
    {Msg::FindPrevious, u"Previous"},
    {Msg::FindNext, u"Next"},
    {Msg::ReplaceOne, u"Replace"},
    {Msg::ReplaceAll, u"Replace All"},
    {Msg::GoToRowLabel, u"Go to row:"},
    {Msg::GoToRow, u"Go"},
    {Msg::CloseBar, u"Close"},
    {Msg::NotFound, u"Not found"},
    {Msg::Matches, u"Matching cells: %1"},
    {Msg::SearchWrapped, u"Went round the table."},
    {Msg::Replaced, u"Cells replaced: %1"},
    {Msg::RowOutOfRange, u"Type a row number from 1 to %1"},
    {Msg::ErrorPanelTitle, u"Errors found: %1. Click one to go to its cell."},
    {Msg::ErrorRow, u"Row %1"},
    {Msg::ErrorRowShown, u"Row %1 (number %2 in the grid)"},
    {Msg::PasteClippedOne, u"%1 cell did not fit in the table and was not pasted."},
    {Msg::PasteRefusedOne, u"%1 cell was not pasted: the column does not take its text."},
};

} // namespace

std::span<const DefaultMessage> gridMessages()
{
    // subspan(1) is what drops the sentinel, so callers see the 43 real rows. The span views this
    // namespace-scope array, which lives for the whole program, so it stays valid after the call.
    return std::span(Rows).subspan(1);
}
