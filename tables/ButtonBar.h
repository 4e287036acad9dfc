#pragma once

#include <QWidget>

#include <vector>

class MessageTable;
class PictureButton;
class QAction;
class QHBoxLayout;
class QMenu;
class QToolButton;

// The button panel of the table dialogs (P_Button, 40 high): picture buttons
// 110 x 28 at top 6, left to right, then a tool button whose menu holds the
// extra tools, so a new tool never widens the dialog.
class ButtonBar : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonBar(QWidget *parent);

    static constexpr int ButtonWidth = 110;
    static constexpr int DefaultGap = 8;

    // A button gap pixels right of the last one (of the left edge for the
    // first one); the caller sets its text.
    PictureButton *addButton(const QString &objectName, int gap = DefaultGap);

    // A menu entry of the tool button, its text the given message row; the
    // tool button shows once it has an entry. Connect to the action's triggered().
    QAction *addTool(int message);

    // Texts of the tool button and of every tool from the message table.
    void setTexts(const MessageTable &messages);

    QToolButton *toolButton() const { return m_tools; }

private:
    QHBoxLayout *m_layout;
    QToolButton *m_tools;
    QMenu *m_menu;
    std::vector<std::pair<QAction *, int>> m_toolTexts;
};
