/*
 * Shows a dialog's failing checks as a list under a red title that counts them, and hides itself
 * while the list is empty. setEntries replaces the list, and check fills it from the function the
 * dialog supplies. watch ties a model's stepApplied to a deferred recheck that runs only while the
 * panel shows. Lines are added in entry order, so a clicked line's row indexes m_entries directly.
 */
#include "tables/ErrorPanel.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/AccessTableModel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int VisibleLines = 4;

} // namespace

ErrorPanel::ErrorPanel(const MessageTable &messages, QWidget *parent) : QWidget(parent), m_messages(messages)
{
    setObjectName(QStringLiteral("errorPanel"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("errorPanelTitle"));
    QPalette p = m_title->palette();
    p.setColor(QPalette::WindowText, QColor(192, 0, 0));
    m_title->setPalette(p);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("closeErrorPanel"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("errorList"));
    m_list->setUniformItemSizes(true); // thousands of lines are measured once

    auto *top = new QHBoxLayout;
    top->addWidget(m_title, 1);
    top->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(m_list);

    connect(m_list, &QListWidget::itemClicked, this, &ErrorPanel::activate);
    connect(m_list, &QListWidget::itemActivated, this, &ErrorPanel::activate);
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
    hide();
    setLang();
}

void ErrorPanel::setEntries(QList<FailureEntry> entries)
{
    m_entries = std::move(entries);
    m_list->clear();
    QStringList lines;
    lines.reserve(m_entries.size());
    for (const FailureEntry &e : m_entries)
        lines << e.text;
    m_list->addItems(lines);
    // The list is sized to four rows of the style's row height, plus its frame on both sides.
    if (!m_entries.isEmpty()) // lines are as high as the style makes them
        m_list->setFixedHeight(m_list->sizeHintForRow(0) * VisibleLines + 2 * m_list->frameWidth());
    // The title carries the count, so it is redone for every new list.
    setLang();
    setVisible(!m_entries.isEmpty());
}

void ErrorPanel::check()
{
    // With no check set the list empties and the panel hides.
    setEntries(m_check ? m_check() : QList<FailureEntry>());
}

void ErrorPanel::watch(AccessTableModel *model)
{
    connect(model, &AccessTableModel::stepApplied, this, &ErrorPanel::recheckSoon);
}

void ErrorPanel::recheckSoon()
{
    // A paste and its fills arrive as several steps: check once, after them.
    if (!isVisible() || m_recheckPending)
        return;
    // The flag is cleared before checking so later changes can schedule again; the panel may have
    // been closed while the timer waited, hence the second visibility test.
    m_recheckPending = true;
    QTimer::singleShot(0, this, [this] {
        m_recheckPending = false;
        if (isVisible())
            check();
    });
}

void ErrorPanel::setLang()
{
    m_title->setText(m_messages[Msg::ErrorPanelTitle].arg(m_entries.size()));
    m_close->setToolTip(m_messages[Msg::CloseBar]);
}

void ErrorPanel::activate(QListWidgetItem *item)
{
    const int i = m_list->row(item);
    if (i >= 0 && i < m_entries.size())
        emit cellRequested(m_entries[i].table, m_entries[i].row, m_entries[i].column);
}
