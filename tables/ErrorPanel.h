#pragma once

#include "tables/FailureEntries.h"

#include <QWidget>

#include <functional>

class AccessTableModel;
class MessageTable;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The panel below a table dialog's grid that lists every failing check of the
// rows in use, one line each (row, column, message). Clicking a line (or Enter on
// it) asks for its cell. Hidden while it has nothing to list; while it shows, it
// checks again after every change of the tables it watches, so it empties as the
// user mends the rows and hides when they are valid.
class ErrorPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorPanel(const MessageTable &messages, QWidget *parent = nullptr);

    // Lists the entries and shows the panel, or hides it when there is none.
    void setEntries(QList<FailureEntry> entries);

    // The dialog's check: every failing check of its tables, as entries.
    void setCheck(std::function<QList<FailureEntry>()> check) { m_check = std::move(check); }
    // Runs the check and lists what it finds.
    void check();
    // Checks again after the model's changes, undo and redo, while the panel shows.
    void watch(AccessTableModel *model);
    const QList<FailureEntry> &entries() const { return m_entries; }

    // Texts from the message table.
    void setLang();

signals:
    // The user chose the entry about this cell (table as in FailureEntry).
    void cellRequested(int table, int row, int column);

private:
    void activate(QListWidgetItem *item);
    void recheckSoon();

    const MessageTable &m_messages;
    QList<FailureEntry> m_entries;
    std::function<QList<FailureEntry>()> m_check;
    bool m_recheckPending = false;
    QLabel *m_title;
    QToolButton *m_close;
    QListWidget *m_list;
};
