#pragma once

#include <QString>

// Every error box and Yes/No question goes through this interface: the program
// shows message boxes, tests use a scripted fake that records the texts.
class Prompter
{
public:
    virtual ~Prompter() = default;
    // Modal error box with an OK button.
    virtual void error(const QString &text) = 0;
    // Modal question with Yes and No; true for Yes.
    virtual bool ask(const QString &text) = 0;
};
