#include "shell/DefaultMessages.h"
#include "shell/MessagesOther.h"

namespace {

const DefaultMessage Rows[] = {
    {-1, nullptr}, // keeps the list non-empty; skipped by the table
    {Msg::UpdaterMissing, u"Error! The update program was not found: "},
    {Msg::UpdaterNotStarted, u"Error! The update program could not be started: "},
    {Msg::UpdaterWaiting, u"Waiting for the update program to end... "},
};

} // namespace

std::span<const DefaultMessage> otherMessages()
{
    return std::span(Rows).subspan(1);
}
