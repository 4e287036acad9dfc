#pragma once

#include "platform/Prompter.h"

class QWidget;

// The program's prompter: modal message boxes over the active window.
class MessageBoxPrompter : public Prompter
{
public:
    void error(const QString &text) override;
    bool ask(const QString &text) override;
};
