#pragma once

#include "tables/FailureEntries.h"

#include <QWidget>

class MessageTable;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The panel below a table dialog's grid that lists every failing check of the
// rows in use, one line each (row, column, message). Clicking a line (or Enter on
// it) asks for its cell. Hidden while it has nothing to list.
class ErrorPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorPanel(const MessageTable &messages, QWidget *parent = nullptr);

    // Lists the entries and shows the panel, or hides it when there is none.
    void setEntries(QList<FailureEntry> entries);
    const QList<FailureEntry> &entries() const { return m_entries; }

    // Texts from the message table.
    void setLang();

signals:
    // The user chose the entry about this cell (table as in FailureEntry).
    void cellRequested(int table, int row, int column);

private:
    void activate(QListWidgetItem *item);

    const MessageTable &m_messages;
    QList<FailureEntry> m_entries;
    QLabel *m_title;
    QToolButton *m_close;
    QListWidget *m_list;
};
