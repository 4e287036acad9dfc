/*
 * Supplies the built-in English text of the update dialog, the message box buttons and the
 * firmware question, returned by otherMessages as a span of Msg rows.
 */
#include "shell/DefaultMessages.h"
#include "shell/MessagesOther.h"

namespace {

// Texts ending in a space or a colon take a path, a status or a time appended after them; the rest
// stand alone.
const DefaultMessage Rows[] = {
    {-1, nullptr}, // keeps the list non-empty; skipped by the table
    {Msg::UpdaterMissing, u"Error! The update program was not found: "},
    {Msg::UpdaterNotStarted, u"Error! The update program could not be started: "},
    {Msg::UpdaterWaiting, u"Waiting for the update program to end... "},
    {Msg::BoxOk, u"OK"},
    {Msg::BoxYes, u"Yes"},
    {Msg::BoxNo, u"No"},
    {Msg::UpdaterSucceeded, u"The update program ended with status 0: done"},
    {Msg::UpdaterEndedStatus, u"The update program ended with status "},
    {Msg::UpdaterEnded, u"The update program ended"},
    {Msg::UpdaterStillRunning, u"The update program is still running after "},
    {Msg::FirmwareMissing, u"The firmware image is missing: "},
    {Msg::ConfigurationAlone, u"Do you want to go on with the configuration alone?"},
};

} // namespace

std::span<const DefaultMessage> otherMessages()
{
    return std::span(Rows).subspan(1);
}
