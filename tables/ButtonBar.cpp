/*
 * Builds a fixed-height row of picture buttons, followed by a hidden tool button and a stretch
 * that keeps them all at the left. addButton inserts each new button, after its gap, just before
 * the tool button. addTool adds a menu entry, shows the tool button and remembers the entry's
 * message number, so setTexts can fill every text later.
 */
#include "tables/ButtonBar.h"

#include "shell/MessageTable.h"
#include "shell/MessagesGrid.h"
#include "ui/Look.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

constexpr int BarHeight = 40;
constexpr int ButtonTop = 6;
constexpr int ButtonHeight = 28;

} // namespace

ButtonBar::ButtonBar(QWidget *parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_tools(new QToolButton(this)), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("P_Button"));
    setFixedHeight(BarHeight);
    // Top margin 6 and bottom margin 40 - 6 - 28 = 6 centre the 28-high buttons in the 40-high
    // bar.
    m_layout->setContentsMargins(0, ButtonTop, 0, BarHeight - ButtonTop - ButtonHeight);
    m_layout->setSpacing(0);
    m_tools->setObjectName(QStringLiteral("Btn_Tools"));
    m_tools->setMenu(m_menu);
    m_tools->setPopupMode(QToolButton::InstantPopup);
    m_tools->setFixedHeight(ButtonHeight);
    m_tools->setMinimumWidth(ButtonWidth);
    m_tools->hide();
    m_layout->addWidget(m_tools);
    m_layout->addStretch(1);
}

PictureButton *ButtonBar::addButton(const QString &objectName, int gap)
{
    auto *button = new PictureButton(this, objectName);
    button->setFixedSize(ButtonWidth, ButtonHeight);
    // Enter in the grid edits a cell; it must never press a button.
    button->setAutoDefault(false);
    // Each button sits before the tool button and the closing stretch.
    const int at = m_layout->indexOf(m_tools);
    m_layout->insertSpacing(at, gap);
    m_layout->insertWidget(at + 1, button);
    return button;
}

QAction *ButtonBar::addTool(int message)
{
    // The first tool puts a default gap between the last picture button and the tool button.
    if (m_toolTexts.empty())
        m_layout->insertSpacing(m_layout->indexOf(m_tools), DefaultGap);
    // The text stays empty until setTexts.
    QAction *action = m_menu->addAction(QString());
    action->setObjectName(QStringLiteral("Tool_%1").arg(message));
    m_toolTexts.emplace_back(action, message);
    m_tools->show();
    return action;
}

void ButtonBar::setTexts(const MessageTable &messages)
{
    m_tools->setText(messages[Msg::GridTools]);
    for (const auto &[action, message] : m_toolTexts)
        action->setText(messages[message]);
}
