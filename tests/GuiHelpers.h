#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// Helpers shared by the window tests: finding controls by object name, clicking,
// typing, and reaching the cells of a grid. Grid rows are counted as the tables
// count them (from 1); grid columns as the view shows them.
namespace Gui {

// The named control below parent. A missing one stops the test program at once,
// naming the control, instead of failing later on a null pointer.
template <typename T> T *child(const QObject *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Clicks the named button as a program does (QAbstractButton::click).
inline void click(const QObject *parent, const QString &button)
{
    child<QAbstractButton>(parent, button)->click();
}

// Clicks the named control with the mouse, as the user does.
inline void mouseClick(const QObject *parent, const QString &name)
{
    QTest::mouseClick(child<QWidget>(parent, name), Qt::LeftButton);
}

// Scrolls the item of the view into sight and clicks its middle.
inline void clickIndex(QAbstractItemView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Replaces the field's text by typing, then presses Enter with the given modifiers.
inline void typeInto(QLineEdit *field, const QString &text, Qt::KeyboardModifiers enter = Qt::NoModifier)
{
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return, enter);
}

// Types the text key by key into whatever has the focus.
inline void typeKeys(const QString &keys)
{
    for (QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// The shown text of a grid cell.
inline QString cell(const QAbstractItemView *grid, int row, int col)
{
    return grid->model()->index(row - 1, col).data().toString();
}

// The middle of a grid cell, in viewport coordinates.
inline QPoint centre(const QAbstractItemView *grid, int row, int col)
{
    return grid->visualRect(grid->model()->index(row - 1, col)).center();
}

// Makes the cell the grid's current one.
inline void goTo(QAbstractItemView *grid, int row, int col)
{
    grid->setCurrentIndex(grid->model()->index(row - 1, col));
}

} // namespace Gui
