#pragma once

#include "platform/Prompter.h"

#include <QQueue>
#include <QStringList>

// A scripted prompter for window tests: records every error and question text and
// answers questions from a queue, then with the default answer.
class FakePrompter : public Prompter
{
public:
    QStringList errors;
    QStringList questions;
    QQueue<bool> answers;
    bool defaultAnswer = true;

    void error(const QString &text) override { errors << text; }

    bool ask(const QString &text) override
    {
        questions << text;
        return answers.isEmpty() ? defaultAnswer : answers.dequeue();
    }
};
