#pragma once

#include "tables/CellChange.h"
#include "tables/TableSearch.h"

#include <QList>
#include <QWidget>

#include <vector>

class AccessGrid;
class MessageTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The bar over a table dialog's grid that finds text in the cells of the table
// showing (all columns, one column or the cells selected when it opened), next or
// previous, going round; replaces one match or all of them; and goes to a row by
// its index. It changes nothing itself: it asks for cells to be selected and for
// changes to be applied, which the dialog does through its grid.
class FindBar : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Find, Replace, GoToRow };

    explicit FindBar(const MessageTable &messages, QWidget *parent = nullptr);

    // The grid whose table is searched (the one showing); the bar follows it.
    void setGrid(AccessGrid *grid);
    AccessGrid *grid() const { return m_grid; }

    // Shows the bar in a mode with the input focus in its field. Opening takes the
    // grid's selection as the "selected cells" the search may keep to.
    void open(Mode mode);
    Mode mode() const { return m_mode; }

    // Ctrl+F, Ctrl+H and Ctrl+G anywhere in window open the bar.
    void installShortcuts(QWidget *window);

    // Texts from the message table.
    void setLang();

    void findNext();
    void findPrevious();
    void replaceOne();
    void replaceAll();
    void goToRow();

signals:
    // Select this cell of the grid (table row and column) and scroll it into view.
    void cellRequested(int row, int column);
    // Apply these changes to the grid's table as one step the user can undo.
    void changesRequested(const std::vector<CellChange> &changes, const QString &undoText);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void find(SearchDirection direction);
    SearchQuery query() const;
    SearchScope scope() const;
    std::optional<CellRef> currentCell() const;
    void fillScopes();
    void showStatus(const QString &text);
    void closeBar();

    const MessageTable &m_messages;
    AccessGrid *m_grid = nullptr;
    Mode m_mode = Mode::Find;
    QList<CellRef> m_selection;

    QLabel *m_findLabel;
    QLineEdit *m_findText;
    QLabel *m_scopeLabel;
    QComboBox *m_scope;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeCell;
    QPushButton *m_previous;
    QPushButton *m_next;
    QLabel *m_goToLabel;
    QLineEdit *m_goToText;
    QPushButton *m_goTo;
    QLabel *m_status;
    QToolButton *m_close;
    QLabel *m_replaceLabel;
    QLineEdit *m_replaceText;
    QPushButton *m_replace;
    QPushButton *m_replaceAll;
};
