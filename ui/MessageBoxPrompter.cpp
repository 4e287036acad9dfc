#include "ui/MessageBoxPrompter.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void MessageBoxPrompter::error(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(m_messages[Msg::BoxOk]);
    box.exec();
}

bool MessageBoxPrompter::ask(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(m_messages[Msg::BoxYes]);
    box.button(QMessageBox::No)->setText(m_messages[Msg::BoxNo]);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
