#include "tables/RowFailure.h"

#include "shell/MessageTable.h"

QString Failure_Message(const Row_Failure &f, const MessageTable &messages)
{
    QString text = messages[f.Message];
    if (f.Number)
        text += QString::number(*f.Number);
    return text;
}

QString Failure_Text(const Row_Failure &f, int errorRowMessage, const MessageTable &messages)
{
    return messages[errorRowMessage] + QString::number(f.Row) + Failure_Message(f, messages);
}
