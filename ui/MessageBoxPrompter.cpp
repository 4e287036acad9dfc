/*
 * Shows the prompter's errors and yes/no questions as modal boxes titled with the application name
 * and parented to the active window. showBox gives each push button the program's button look
 * before running the box, and every button text comes from the message table rather than from the
 * style's own wording.
 */
#include "ui/MessageBoxPrompter.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "ui/Look.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

int showBox(QMessageBox &box)
{
    for (QAbstractButton *b : box.buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(b))
            Look::styleButton(push);
    }
    return box.exec();
}

} // namespace

void MessageBoxPrompter::error(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(m_messages[Msg::BoxOk]);
    showBox(box);
}

bool MessageBoxPrompter::ask(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(m_messages[Msg::BoxYes]);
    box.button(QMessageBox::No)->setText(m_messages[Msg::BoxNo]);
    // No is the default, so Enter or an unthinking click declines the question.
    box.setDefaultButton(QMessageBox::No);
    return showBox(box) == QMessageBox::Yes;
}
