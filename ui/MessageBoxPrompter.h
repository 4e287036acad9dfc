#pragma once

#include "platform/Prompter.h"

class MessageTable;

// The program's prompter: modal message boxes over the active window, their
// buttons named from the message table in the language showing.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(const MessageTable &messages) : m_messages(messages) {}

    void error(const QString &text) override;
    bool ask(const QString &text) override;

private:
    const MessageTable &m_messages;
};
