/*
 * Checks the ErrorPanel widget in a real window, with only a MessageTable behind it. setEntries
 * fills its list, takes a title that counts the lines, and shows the panel, or hides it when the
 * list is empty. Each entry holds a table index, a row, a column and a text. Activating a line, by
 * mouse click or by Return, sends cellRequested with that entry's table, row and column.
 */
#include "shell/MessageTable.h"
#include "tables/ErrorPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The error panel as the user sees it: its lines, its title, a click on a line.
class TestErrorPanel : public QObject
{
    Q_OBJECT
private slots:
    void clickingALineAsksForItsCell();
};

void TestErrorPanel::clickingALineAsksForItsCell()
{
    MessageTable messages;
    QWidget window;
    // The panel is a child of the window, so it needs no delete of its own.
    auto *panel = new ErrorPanel(messages, &window);
    panel->resize(600, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Even in a shown window the panel starts hidden, with nothing to list.
    QVERIFY(!panel->isVisible());

    panel->setEntries({{0, 3, 16, QStringLiteral("Row 3, Length: too long")},
                       {1, 900, 14, QStringLiteral("Row 900, Position: out of memory")}});
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("errorPanelTitle"))->text(),
             QStringLiteral("Errors found: 2. Click one to go to its cell."));
    auto *list = panel->findChild<QListWidget *>(QStringLiteral("errorList"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Row 900, Position: out of memory"));

    QSignalSpy requested(panel, &ErrorPanel::cellRequested);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first(), QVariantList({1, 900, 14}));
    // The keyboard reaches the same line.
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(requested.size(), 2);
    // Return on the current row 0 requests the first entry's cell.
    QCOMPARE(requested.last(), QVariantList({0, 3, 16}));

    // Nothing to list: hidden; closing by hand hides it too.
    panel->setEntries({});
    // Setting an empty list hides the panel again.
    QVERIFY(!panel->isVisible());
    panel->setEntries({{0, 1, 2, QStringLiteral("Row 1, Source Add: bad")}});
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("errorPanelTitle"))->text(),
             QStringLiteral("Errors found: 1. Click one to go to its cell."));
    // The close button hides the panel while it still has an entry.
    panel->findChild<QToolButton *>(QStringLiteral("closeErrorPanel"))->click();
    QVERIFY(!panel->isVisible());
}

QTEST_MAIN(TestErrorPanel)
#include "TestErrorPanel.moc"
