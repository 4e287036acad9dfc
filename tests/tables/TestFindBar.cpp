/*
 * Tests the find bar placed above an AccessGrid in a dialog, mostly by keys and clicks. init
 * builds a fresh Table with "1.1.5" in three cells and "1.1.50" in a fourth, and wraps it in an
 * AccessTableModel and a grid. It connects the bar's cellRequested signal to moving the grid's
 * current cell. It connects changesRequested to recording each change list and undo text before
 * handing them to the model, so tests can read both what was asked and what the table now holds.
 * Each test checks where the current cell lands and what the status label says. cleanup destroys
 * the dialog, so every test starts from the same five cells.
 */
#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/FindBar.h"
#include "tables/KnxAccessFile.h"
#include "GuiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Grid columns 0..18 of a KNX grid with their real headers.
std::array<GridColumn, 19> Columns()
{
    // Message ids in grid column order; each column gets width 60 and a default-constructed
    // QColor.
    const int headers[19] = {
        Msg::KnxHeaderNumber, Msg::KnxHeaderEnable, Msg::KnxHeaderSource, Msg::KnxHeaderDestination,
        Msg::KnxHeaderApci, Msg::KnxHeaderPriority, Msg::KnxHeaderFormat, Msg::KnxHeaderMulFactor,
        Msg::KnxHeaderExtended, Msg::KnxHeaderReTest, Msg::KnxHeaderOnCmd, Msg::KnxHeaderOnChange,
        Msg::KnxHeaderOnTimer, Msg::KnxHeaderPollTime, Msg::KnxHeaderPosition, Msg::KnxHeaderBitMode,
        Msg::KnxHeaderLength, Msg::KnxHeaderTimeOut, Msg::KnxHeaderMnemonic};
    std::array<GridColumn, 19> columns;
    for (int i = 0; i < 19; ++i)
        columns[size_t(i)] = {headers[i], 60, QColor()};
    return columns;
}

} // namespace

// The find bar over a KNX grid in a dialog, driven with the keys.
class TestFindBar : public QObject
{
    Q_OBJECT

private:
    MessageTable m_messages;
    std::array<GridColumn, 19> m_columns = Columns();
    // Owned here, not by the dialog; init replaces it with a fresh table only after cleanup has
    // destroyed the previous dialog.
    std::unique_ptr<Table> m_table;
    std::unique_ptr<QDialog> m_dialog;
    // These three are children of m_dialog and are deleted with it in cleanup; init sets them
    // again before any test uses them.
    AccessTableModel *m_model = nullptr;
    AccessGrid *m_grid = nullptr;
    FindBar *m_bar = nullptr;
    // Filled in step with m_undoTexts, one entry per changesRequested emission, so a size tells
    // how many requests the bar sent.
    QList<std::vector<CellChange>> m_requests;
    QStringList m_undoTexts;

    template <typename T> T *find(const char *name) const { return Gui::child<T>(m_bar, QLatin1String(name)); }
    // Turns the grid's 0-based model row into the table's 1-based row: model index (3, col) reads
    // as CellRef{4, col}. Columns are not shifted.
    CellRef current() const { return {m_grid->currentIndex().row() + 1, m_grid->currentIndex().column()}; }
    void go(int row, int col) { Gui::goTo(m_grid, row, col); }
    void typeInto(const char *field, const QString &text, Qt::KeyboardModifiers enter = Qt::NoModifier)
    {
        Gui::typeInto(find<QLineEdit>(field), text, enter);
    }
    void press(Qt::KeyboardModifiers enter = Qt::NoModifier)
    {
        // Return in the find field searches forward; with Shift it searches backward, as
        // findWithEnterGoesRoundTheTable shows.
        QTest::keyClick(find<QLineEdit>("findText"), Qt::Key_Return, enter);
    }

private slots:
    void init()
    {
        // Reloaded every test because textsFollowTheLanguage loads Italian into this same member,
        // and later tests expect English texts.
        m_messages.Load_Default_Messages();
        m_table = std::make_unique<Table>(Knx::Layout);
        // "1.1.5" in Source Add of rows 1 and 4 and in the Mnemonic of row 4.
        m_table->setCell(1, Knx::Source_Address, QStringLiteral("1.1.5"));
        // A near miss that must never match "1.1.5".
        m_table->setCell(2, Knx::Source_Address, QStringLiteral("1.1.6"));
        m_table->setCell(4, Knx::Source_Address, QStringLiteral("1.1.5"));
        m_table->setCell(4, Knx::Mnemonic, QStringLiteral("from 1.1.5"));
        // Contains "1.1.5" as a substring, so it matches unless whole cells are asked for.
        m_table->setCell(6, Knx::Source_Address, QStringLiteral("1.1.50"));
        m_dialog = std::make_unique<QDialog>();
        auto *layout = new QVBoxLayout(m_dialog.get());
        m_model = new AccessTableModel(*m_table, m_messages, m_columns, m_dialog.get());
        m_grid = new AccessGrid(m_model, QStringLiteral("grid"), m_dialog.get());
        m_bar = new FindBar(m_messages, m_dialog.get());
        layout->addWidget(m_bar);
        layout->addWidget(m_grid);
        m_bar->setGrid(m_grid);
        // Installed on the dialog so Ctrl+F, Ctrl+H and Ctrl+G pressed while the grid has focus
        // reach the bar.
        m_bar->installShortcuts(m_dialog.get());
        // Rows arrive 1-based, as go takes them, so current() reads back the same numbers.
        connect(m_bar, &FindBar::cellRequested, m_grid, [this](int row, int col) { go(row, col); });
        // The test object lives across tests, so the lists are emptied here.
        m_requests.clear();
        m_undoTexts.clear();
        connect(m_bar, &FindBar::changesRequested, m_grid, [this](const std::vector<CellChange> &changes, const QString &undo) {
            m_requests << changes;
            m_undoTexts << undo;
            // Applying the changes makes m_table hold the replaced texts that
            // replaceOneThenAllAsOneRequest reads back.
            m_model->setCells(changes, undo);
        });
        m_dialog->resize(1300, 500);
        m_dialog->show();
        // Key clicks and focus checks need an active window.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        // Starts on a cell that does not match, so the first search moves forward to row 1's
        // Source Address.
        go(1, Knx::Enable);
        m_grid->setFocus();
    }

    void cleanup() { m_dialog.reset(); }

    // Ctrl+F shows only the find row. Typing searches at once, and Enter steps through the four
    // matches in row order and wraps with a note. Shift+Enter and Find Previous step back.
    void findWithEnterGoesRoundTheTable()
    {
        QVERIFY(!m_bar->isVisible());
        QTest::keyClick(m_grid, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(m_bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("findText"));
        QVERIFY(!find<QLineEdit>("replaceText")->isVisible());

        typeInto("findText", QStringLiteral("1.1.5"));
        // Four matches: Source Address in rows 1, 4 and 6 ("1.1.50"), and row 4's Mnemonic.
        QCOMPARE(current(), (CellRef{1, Knx::Source_Address}));
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Matching cells: 4"));
        press();
        QCOMPARE(current(), (CellRef{4, Knx::Source_Address}));
        press();
        QCOMPARE(current(), (CellRef{4, Knx::Mnemonic}));
        press();
        QCOMPARE(current(), (CellRef{6, Knx::Source_Address}));
        press();
        QCOMPARE(current(), (CellRef{1, Knx::Source_Address}));
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Matching cells: 4 Went round the table."));
        // Backward from the first match wraps to the last one, row 6.
        press(Qt::ShiftModifier);
        QCOMPARE(current(), (CellRef{6, Knx::Source_Address}));
        find<QPushButton>("findPrevious")->click();
        QCOMPARE(current(), (CellRef{4, Knx::Mnemonic}));

        // Whole cells only: 1.1.50 and "from 1.1.5" no longer match.
        find<QCheckBox>("wholeCell")->setChecked(true);
        // From (4, Mnemonic) the only whole-cell matches are the Source Address cells of rows 1
        // and 4, so the next one wraps to row 1.
        press();
        QCOMPARE(current(), (CellRef{1, Knx::Source_Address}));
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Matching cells: 2 Went round the table."));

        typeInto("findText", QStringLiteral("absent"));
        // With no match the current cell stays where it was.
        QCOMPARE(current(), (CellRef{1, Knx::Source_Address}));
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Not found"));
    }

    void scopes()
    {
        // One column: the scope list names the columns as the grid's header does.
        auto *scope = find<QComboBox>("findScope");
        // The two fixed entries come first and the columns follow them.
        m_bar->open(FindBar::Mode::Find);
        QCOMPARE(scope->itemText(0), QStringLiteral("All columns"));
        QCOMPARE(scope->itemText(1), QStringLiteral("Selected cells"));
        QVERIFY(scope->findText(QStringLiteral("Mnemonic")) > 1);
        QCOMPARE(scope->findText(QStringLiteral("Extended")), -1); // a check-box column
        // Limited to Mnemonic, only row 4's "from 1.1.5" counts.
        scope->setCurrentIndex(scope->findText(QStringLiteral("Mnemonic")));
        typeInto("findText", QStringLiteral("1.1.5"));
        QCOMPARE(current(), (CellRef{4, Knx::Mnemonic}));
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Matching cells: 1"));

        // The cells selected when the bar opened, also after the search moved the selection.
        m_grid->setCurrentIndex(m_model->index(3, Knx::Source_Address));
        // Model rows 3..6 are table rows 4..7 of Source Address. They hold matches only in rows 4
        // and 6.
        m_grid->selectionModel()->select(QItemSelection(m_model->index(3, Knx::Source_Address),
                                                        m_model->index(6, Knx::Source_Address)),
                                         QItemSelectionModel::ClearAndSelect);
        // The scope is taken from the selection present at this call.
        m_bar->open(FindBar::Mode::Find);
        scope->setCurrentIndex(1);
        // Moving the current cell clears the selection, yet the next searches stay within rows
        // 4..7.
        go(1, Knx::Enable);
        press();
        QCOMPARE(current(), (CellRef{4, Knx::Source_Address}));
        press();
        QCOMPARE(current(), (CellRef{6, Knx::Source_Address}));
        press();
        // Wraps inside the scope, from row 6 back to row 4, never to row 1.
        QCOMPARE(current(), (CellRef{4, Knx::Source_Address}));
    }

    void replaceOneThenAllAsOneRequest()
    {
        // Ctrl+H shows the replace row too, but focus goes to the find field.
        QTest::keyClick(m_grid, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(find<QLineEdit>("replaceText")->isVisible());
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("findText"));
        QTest::keyClicks(find<QLineEdit>("findText"), QStringLiteral("1.1.5"));
        QTest::keyClicks(find<QLineEdit>("replaceText"), QStringLiteral("2.2.9"));

        // Replace on a cell that does not match only finds the next match.
        find<QPushButton>("replaceOne")->click();
        QVERIFY(m_requests.isEmpty());
        QCOMPARE(current(), (CellRef{1, Knx::Source_Address}));
        // On a match it replaces that cell and moves on.
        QTest::keyClick(find<QLineEdit>("replaceText"), Qt::Key_Return);
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests[0].size(), size_t(1));
        QCOMPARE(m_requests[0][0].row, 1);
        QCOMPARE(m_requests[0][0].text, QStringLiteral("2.2.9"));
        QCOMPARE(m_undoTexts, QStringList{"Replace"});
        QCOMPARE(current(), (CellRef{4, Knx::Source_Address}));

        // Replace All: every match of the scope in one request, one step to undo.
        find<QPushButton>("replaceAll")->click();
        QCOMPARE(m_requests.size(), 2);
        QCOMPARE(m_undoTexts[1], QStringLiteral("Replace All"));
        // The three remaining matches: (4, Source), (4, Mnemonic) and (6, Source). Only the
        // matched part is replaced, so "1.1.50" becomes "2.2.90".
        QCOMPARE(m_requests[1].size(), size_t(3));
        QCOMPARE(m_table->cell(4, Knx::Source_Address), QStringLiteral("2.2.9"));
        QCOMPARE(m_table->cell(4, Knx::Mnemonic), QStringLiteral("from 2.2.9"));
        QCOMPARE(m_table->cell(6, Knx::Source_Address), QStringLiteral("2.2.90"));
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Cells replaced: 3"));
        // Nothing matches any more, so no request is sent and the count stays 2.
        find<QPushButton>("replaceAll")->click();
        QCOMPARE(m_requests.size(), 2);
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Not found"));
    }

    void goToRowByItsIndex()
    {
        // Go to row keeps the current column, Position here.
        go(2, Knx::Position);
        QTest::keyClick(m_grid, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("goToRowText"));
        QVERIFY(!find<QLineEdit>("findText")->isVisible());
        // Row 900 lies far below the visible rows, so the check after it also proves the grid
        // scrolled to the cell.
        typeInto("goToRowText", QStringLiteral("900"));
        QCOMPARE(current(), (CellRef{900, Knx::Position}));
        QVERIFY(m_grid->viewport()->rect().intersects(m_grid->visualRect(m_grid->currentIndex())));
        // 1025 is past the last row: the current cell stays on 900 and the status names the valid
        // range.
        typeInto("goToRowText", QStringLiteral("1025"));
        QCOMPARE(current(), (CellRef{900, Knx::Position}));
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Type a row number from 1 to 1024"));
        typeInto("goToRowText", QStringLiteral("1024"));
        QCOMPARE(current(), (CellRef{1024, Knx::Position}));
    }

    void escapeClosesTheBarOnly()
    {
        // Escape is pressed in the replace field to show that it closes the bar from any of its
        // fields, not the dialog.
        m_bar->open(FindBar::Mode::Replace);
        QTest::keyClick(find<QLineEdit>("replaceText"), Qt::Key_Escape);
        QVERIFY(!m_bar->isVisible());
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), m_grid);
    }

    void textsFollowTheLanguage()
    {
        // DIST_LANGUAGE_DIR points to the language files that ship with the program; init reloads
        // the defaults afterwards.
        QVERIFY(m_messages.Load_Lng_File(QStringLiteral(DIST_LANGUAGE_DIR "/Italiano.lng")));
        // Labels and scope items are set again only when setLang is called.
        m_bar->setLang();
        QCOMPARE(find<QPushButton>("findNext")->text(), QStringLiteral("Successivo"));
        QCOMPARE(find<QComboBox>("findScope")->itemText(0), QStringLiteral("Tutte le colonne"));
        m_bar->open(FindBar::Mode::Find);
        typeInto("findText", QStringLiteral("absent"));
        // Status texts made later, after a search, also come from the loaded language.
        QCOMPARE(find<QLabel>("findStatus")->text(), QStringLiteral("Non trovato"));
    }
};

QTEST_MAIN(TestFindBar)
#include "TestFindBar.moc"
