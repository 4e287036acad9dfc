#pragma once

#include "platform/GatewrightError.h"
#include "platform/Prompter.h"

#include <exception>

// Runs a handler that calls the core. An error it raises ends the handler and is
// shown in the general error box; the program goes on. Qt never sees an exception.
// Returns true when the handler ran to its end.
template <typename F>
bool guarded(Prompter &prompter, F &&handler)
{
    try {
        handler();
        return true;
    } catch (const GatewrightError &e) {
        prompter.error(e.text());
    } catch (const std::exception &e) {
        prompter.error(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
