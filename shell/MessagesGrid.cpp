#include "shell/DefaultMessages.h"
#include "shell/MessagesGrid.h"

namespace {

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
    {Msg::NoRowsToPaste, u"The clipboard holds no whole rows of this table: copy rows first."},
};

} // namespace

std::span<const DefaultMessage> gridMessages()
{
    return std::span(Rows).subspan(1);
}
