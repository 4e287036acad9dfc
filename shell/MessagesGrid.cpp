#include "shell/DefaultMessages.h"
#include "shell/MessagesGrid.h"

namespace {

const DefaultMessage Rows[] = {
    {-1, nullptr}, // keeps the list non-empty; skipped by the table
    {Msg::RowsBelowEndOne,
     u"Row %1 has no address and ends the table: 1 row below row %1 will be removed. Do you want to save anyway?"},
    {Msg::RowsBelowEndMany,
     u"Row %1 has no address and ends the table: %2 rows below row %1 will be removed. Do you want to save anyway?"},
};

} // namespace

std::span<const DefaultMessage> gridMessages()
{
    return std::span(Rows).subspan(1);
}
