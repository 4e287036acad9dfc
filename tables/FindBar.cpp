/*
 * Provides a bar under a grid with three modes, find, replace and go to row. It reads the grid's
 * table but never writes it: targets go out as cellRequested, and replacements go out as
 * changesRequested with an undo text. open sets the mode, shows only that mode's widgets and
 * snapshots the grid's selection for the selected-cells scope. Searching, counting and row parsing
 * are done by free functions on the table, given the query and scope read from the widgets. An
 * event filter on the three fields handles the keys: Enter acts, Shift+Enter searches backwards,
 * and Escape stays with the bar.
 */
#include "tables/FindBar.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "ui/Look.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// Item data of the scope list; any other value is a table column.
constexpr int AllColumns = -1;
constexpr int SelectedCells = -2;

QPushButton *Button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false); // Enter in a field of the bar must not press a dialog button
    Look::styleButton(b);
    return b;
}

QLineEdit *Field(QWidget *parent, const char *name, int width)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(width);
    return e;
}

QLabel *Label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Main Return and keypad Enter count alike.
bool isEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

FindBar::FindBar(const MessageTable &messages, QWidget *parent) : QWidget(parent), m_messages(messages)
{
    setObjectName(QStringLiteral("findBar"));
    m_findLabel = Label(this, "findLabel");
    m_findText = Field(this, "findText", 160);
    m_scopeLabel = Label(this, "findScopeLabel");
    m_scope = new QComboBox(this);
    m_scope->setObjectName(QStringLiteral("findScope"));
    m_scope->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_matchCase = new QCheckBox(this);
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_wholeCell = new QCheckBox(this);
    m_wholeCell->setObjectName(QStringLiteral("wholeCell"));
    m_previous = Button(this, "findPrevious");
    m_next = Button(this, "findNext");
    m_goToLabel = Label(this, "goToRowLabel");
    m_goToText = Field(this, "goToRowText", 60);
    m_goTo = Button(this, "goToRow");
    m_status = Label(this, "findStatus");
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("closeFindBar"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_replaceLabel = Label(this, "replaceLabel");
    m_replaceText = Field(this, "replaceText", 160);
    m_replace = Button(this, "replaceOne");
    m_replaceAll = Button(this, "replaceAll");

    auto *top = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{m_findLabel, m_findText, m_scopeLabel, m_scope, m_matchCase,
                                                        m_wholeCell, m_previous, m_next, m_goToLabel, m_goToText,
                                                        m_goTo})
        top->addWidget(w);
    top->addWidget(m_status, 1);
    top->addWidget(m_close);
    auto *bottom = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{m_replaceLabel, m_replaceText, m_replace, m_replaceAll})
        bottom->addWidget(w);
    bottom->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // The filter lets eventFilter see Enter and Escape in these fields before the fields do.
    for (QLineEdit *e : {m_findText, m_replaceText, m_goToText})
        e->installEventFilter(this);
    connect(m_next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(m_previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(m_replace, &QPushButton::clicked, this, &FindBar::replaceOne);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindBar::replaceAll);
    connect(m_goTo, &QPushButton::clicked, this, &FindBar::goToRow);
    connect(m_close, &QToolButton::clicked, this, &FindBar::closeBar);
    // The status describes the last search, so it is stale as soon as the search text changes.
    connect(m_findText, &QLineEdit::textChanged, this, [this] { m_status->clear(); });

    hide();
    setLang();
}

void FindBar::setGrid(AccessGrid *grid)
{
    // The saved selection belonged to the previous grid; the scope list is rebuilt from the new
    // table's columns.
    m_grid = grid;
    m_selection.clear();
    m_status->clear();
    fillScopes();
}

void FindBar::fillScopes()
{
    const QVariant chosen = m_scope->currentData();
    m_scope->clear();
    m_scope->addItem(m_messages[Msg::ScopeAllColumns], AllColumns);
    m_scope->addItem(m_messages[Msg::ScopeSelection], SelectedCells);
    if (m_grid) {
        const Table &table = m_grid->accessModel()->table();
        for (int col = 1; col <= table.columnCount(); ++col) {
            // Check-box columns are not offered as a scope; each other column is listed under its
            // trimmed header, with its table column as item data.
            if (table.column(col).kind != ColumnKind::CheckBox)
                m_scope->addItem(m_grid->accessModel()->headerData(col, Qt::Horizontal).toString().trimmed(), col);
        }
    }
    // The same grid keeps the scope chosen; another grid keeps all or selection.
    m_scope->setCurrentIndex(std::max(0, m_scope->findData(chosen)));
}

void FindBar::setLang()
{
    const MessageTable &m = m_messages;
    m_findLabel->setText(m[Msg::FindLabel]);
    m_replaceLabel->setText(m[Msg::ReplaceLabel]);
    m_scopeLabel->setText(m[Msg::FindScopeLabel]);
    m_matchCase->setText(m[Msg::MatchCase]);
    m_wholeCell->setText(m[Msg::WholeCell]);
    m_previous->setText(m[Msg::FindPrevious]);
    m_next->setText(m[Msg::FindNext]);
    m_replace->setText(m[Msg::ReplaceOne]);
    m_replaceAll->setText(m[Msg::ReplaceAll]);
    m_goToLabel->setText(m[Msg::GoToRowLabel]);
    m_goTo->setText(m[Msg::GoToRow]);
    m_close->setToolTip(m[Msg::CloseBar]);
    // The status is in the old language, and the scope list is rebuilt below because its entries
    // are message texts too.
    m_status->clear();
    // The two fields start at the same place whichever label is longer.
    const int labelWidth = std::max(m_findLabel->sizeHint().width(), m_replaceLabel->sizeHint().width());
    m_findLabel->setMinimumWidth(labelWidth);
    m_replaceLabel->setMinimumWidth(labelWidth);
    fillScopes();
}

void FindBar::open(Mode mode)
{
    m_mode = mode;
    m_selection.clear();
    // The selection is taken once, when the bar opens, with 1-based rows; later selection changes
    // leave the selected-cells scope alone until the next open.
    if (m_grid) {
        for (const QModelIndex &i : m_grid->selectionModel()->selectedIndexes())
            m_selection.append({i.row() + 1, i.column()});
    }
    // Go to row hides the find widgets and shows its own; the replace row shows only in Replace
    // mode.
    const bool finding = mode != Mode::GoToRow;
    for (QWidget *w : std::initializer_list<QWidget *>{m_findLabel, m_findText, m_scopeLabel, m_scope, m_matchCase,
                                                        m_wholeCell, m_previous, m_next})
        w->setVisible(finding);
    for (QWidget *w : std::initializer_list<QWidget *>{m_goToLabel, m_goToText, m_goTo})
        w->setVisible(!finding);
    for (QWidget *w : std::initializer_list<QWidget *>{m_replaceLabel, m_replaceText, m_replace, m_replaceAll})
        w->setVisible(mode == Mode::Replace);
    m_status->clear();
    show();
    QLineEdit *field = finding ? m_findText : m_goToText;
    // Selecting the old text lets the user type over it at once.
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
}

void FindBar::installShortcuts(QWidget *window)
{
    const struct
    {
        QKeySequence keys;
        Mode mode;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_F), Mode::Find},
        {QKeySequence(Qt::CTRL | Qt::Key_H), Mode::Replace},
        {QKeySequence(Qt::CTRL | Qt::Key_G), Mode::GoToRow},
    };
    for (const auto &s : shortcuts) {
        auto *shortcut = new QShortcut(s.keys, window);
        // The shortcuts fire only while focus is in the window or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, mode = s.mode] { open(mode); });
    }
}

SearchQuery FindBar::query() const
{
    return {m_findText->text(), m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive,
            m_wholeCell->isChecked()};
}

SearchScope FindBar::scope() const
{
    const int chosen = m_scope->currentData().toInt();
    if (chosen == AllColumns)
        return SearchScope::wholeTable();
    if (chosen == SelectedCells)
        return SearchScope::someCells(m_selection);
    return SearchScope::oneColumn(chosen);
}

std::optional<CellRef> FindBar::currentCell() const
{
    // The column is the grid column, which can be 0, the number column.
    const QModelIndex current = m_grid ? m_grid->currentIndex() : QModelIndex();
    if (!current.isValid())
        return std::nullopt;
    return CellRef{current.row() + 1, current.column()};
}

void FindBar::showStatus(const QString &text)
{
    m_status->setText(text);
}

void FindBar::findNext()
{
    find(SearchDirection::Next);
}

void FindBar::findPrevious()
{
    find(SearchDirection::Previous);
}

void FindBar::find(SearchDirection direction)
{
    // An empty search text does nothing.
    if (!m_grid || m_findText->text().isEmpty())
        return;
    const Table &table = m_grid->accessModel()->table();
    const SearchScope where = scope();
    // The search starts from the current cell, if any. On a hit the status shows the count of all
    // matches in the scope, with a note when the search wrapped around.
    const std::optional<SearchHit> hit = findCell(table, query(), where, currentCell(), direction);
    if (!hit) {
        showStatus(m_messages[Msg::NotFound]);
        return;
    }
    emit cellRequested(hit->cell.row, hit->cell.column);
    QString status = m_messages[Msg::Matches].arg(countMatches(table, query(), where));
    if (hit->wrapped)
        status += u' ' + m_messages[Msg::SearchWrapped];
    showStatus(status);
}

void FindBar::replaceOne()
{
    if (!m_grid || m_findText->text().isEmpty())
        return;
    // The match the user is on is replaced; then the search moves to the next one.
    const Table &table = m_grid->accessModel()->table();
    const SearchQuery q = query();
    // The current cell is replaced only if it lies in the scope and matches; the binary search
    // needs searchCells to return its cells sorted. A cell outside the scope is tested as an empty
    // text.
    if (const std::optional<CellRef> c = currentCell()) {
        const std::vector<CellRef> cells = searchCells(table, scope());
        const QString &text = std::ranges::binary_search(cells, *c) ? table.cell(c->row, c->column) : QString();
        if (cellMatches(text, q)) {
            const QString replaced = replacedText(text, q, m_replaceText->text());
            // A replacement that changes nothing sends no request.
            if (replaced != text)
                emit changesRequested({CellChange{c->row, c->column, replaced}}, m_messages[Msg::ReplaceOne]);
        }
    }
    // findNext runs either way, so a press on a non-matching cell only moves on to the next match.
    findNext();
}

void FindBar::replaceAll()
{
    if (!m_grid || m_findText->text().isEmpty())
        return;
    // All replacements go out in one request under the ReplaceAll text, and the status reports how
    // many cells changed.
    const std::vector<CellChange> changes =
        replaceAllChanges(m_grid->accessModel()->table(), query(), scope(), m_replaceText->text());
    if (changes.empty()) {
        showStatus(m_messages[Msg::NotFound]);
        return;
    }
    emit changesRequested(changes, m_messages[Msg::ReplaceAll]);
    showStatus(m_messages[Msg::Replaced].arg(changes.size()));
}

void FindBar::goToRow()
{
    if (!m_grid)
        return;
    const int rowCount = m_grid->accessModel()->table().rowCount();
    // A text that parseRowNumber rejects shows the table's row count in the status.
    const std::optional<int> row = parseRowNumber(m_goToText->text(), rowCount);
    if (!row) {
        showStatus(m_messages[Msg::RowOutOfRange].arg(rowCount));
        return;
    }
    const std::optional<CellRef> c = currentCell();
    m_status->clear();
    // The current column is kept; with no current cell, or with the number column current, the
    // jump lands in column 1.
    emit cellRequested(*row, c && c->column >= 1 ? c->column : 1);
}

void FindBar::closeBar()
{
    hide();
    // Focus goes back to the grid so the keyboard keeps working there once the bar hides.
    if (m_grid)
        m_grid->setFocus();
}

void FindBar::keyPressEvent(QKeyEvent *e)
{
    // Escape that reaches the bar itself closes it and returns focus to the grid.
    if (e->key() == Qt::Key_Escape) {
        closeBar();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FindBar::eventFilter(QObject *watched, QEvent *e)
{
    // Escape belongs to the bar while the user types in it, not to a shortcut of the
    // dialog (which could close it).
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        // Accepting the override keeps any dialog shortcut on Escape from firing, and returning
        // true keeps the event from the field.
        e->accept();
        return true;
    }
    // Enter is consumed in every watched field, so it never reaches the field or a default button.
    // The find field searches forwards, or backwards with Shift, the replace field replaces the
    // current match, and the row field jumps.
    if (e->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(e))) {
        const bool shift = static_cast<QKeyEvent *>(e)->modifiers() & Qt::ShiftModifier;
        if (watched == m_findText)
            shift ? findPrevious() : findNext();
        else if (watched == m_replaceText)
            replaceOne();
        else if (watched == m_goToText)
            goToRow();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
