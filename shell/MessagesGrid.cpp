#include "shell/DefaultMessages.h"
#include "shell/MessagesGrid.h"

namespace {

const DefaultMessage Rows[] = {
    {-1, nullptr}, // keeps the list non-empty; skipped by the table
};

} // namespace

std::span<const DefaultMessage> gridMessages()
{
    return std::span(Rows).subspan(1);
}
