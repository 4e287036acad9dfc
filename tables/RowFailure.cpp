#include "tables/RowFailure.h"

#include "shell/MessageTable.h"

QString failureMessage(const RowFailure &f, const MessageTable &messages)
{
    QString text = messages[f.Message];
    if (f.Number)
        text += QString::number(*f.Number);
    return text;
}

QString failureText(const RowFailure &f, int errorRowMessage, const MessageTable &messages)
{
    return messages[errorRowMessage] + QString::number(f.Row) + failureMessage(f, messages);
}
