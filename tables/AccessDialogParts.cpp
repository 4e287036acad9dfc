/*
 * Builds what the access table dialogs have in common. Fixed-height panels are stacked in the
 * dialog's box layout, and the button bar places its buttons by absolute left positions. It also
 * sizes the grid height to fit the screen, caches a list of position numbers and asks a guard
 * question before saving.
 */
#include "tables/AccessDialogParts.h"

#include "tables/ButtonBar.h"
#include "ui/Look.h"
#include "tables/AccessGrid.h"
#include "tables/RowsBelowEndText.h"
#include "platform/Prompter.h"
#include "tables/Table.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int TitleHeight = 69;

QWidget *addPanel(QDialog *dialog, QBoxLayout *layout, const QString &name, int height)
{
    auto *panel = new QWidget(dialog);
    panel->setObjectName(name);
    panel->setFixedHeight(height);
    layout->addWidget(panel);
    return panel;
}

} // namespace

TitlePanel addTitlePanel(QDialog *dialog, QBoxLayout *layout, const QString &swCode)
{
    QWidget *panel = addPanel(dialog, layout, QStringLiteral("P_Title"), TitleHeight);
    return {Look::codeLabel(panel, swCode), Look::descLabel(panel, QStringLiteral("L_SW_Desc"))};
}

AccessButtons addButtonPanel(QDialog *dialog, QBoxLayout *layout, const std::array<int, 6> &lefts)
{
    auto *bar = new ButtonBar(dialog);
    layout->addWidget(bar);
    static const char *const names[] = {"Btn_OK",     "Btn_Cancel",  "Btn_DelRow",
                                        "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"};
    std::array<PictureButton *, 6> b{};
    int right = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // addButton takes the gap from the previous button's right edge, so each left becomes a
        // spacing: with lefts 8 and 126 and a button width of 110, the second gap is 126 - 118 =
        // 8.
        b[i] = bar->addButton(QLatin1String(names[i]), lefts[i] - right);
        right = lefts[i] + ButtonBar::ButtonWidth;
    }
    return {bar, b[0], b[1], b[2], b[3], b[4], b[5]};
}

int gridDialogHeight(const QWidget *dialog, int minimum, int chrome)
{
    constexpr int Rows = 20;
    constexpr int RowHeight = 20;
    constexpr int HeaderAndFrame = 22 + 4;
    constexpr int ButtonPanelHeight = 40;
    constexpr int WindowFrame = 60; // title bar and borders the screen must also hold
    // For 20 rows: 69 + 26 + 400 + 40 = 535 pixels, plus chrome.
    const int wanted = TitleHeight + HeaderAndFrame + Rows * RowHeight + ButtonPanelHeight + chrome;
    const QScreen *screen = dialog->screen();
    // Without a screen the wanted height stands; the result is never below minimum, even on a
    // smaller screen.
    const int room = screen ? screen->availableGeometry().height() - WindowFrame : wanted;
    return std::max(minimum, std::min(wanted, room));
}

const QStringList &positionItems(int memorySize)
{
    // Every showing refills the Position lists with the same texts: build them once.
    static QStringList items;
    // The cache is rebuilt only when the size changes; the returned reference stays valid, but its
    // contents change when another memorySize is asked for.
    if (items.size() != memorySize) {
        items.clear();
        items.reserve(memorySize);
        for (int i = 0; i < memorySize; ++i)
            items.append(QString::number(i));
    }
    return items;
}

bool confirmRowsBelowEnd(const Table &table, const MessageTable &messages, Prompter &prompter,
                            const QString &tableName)
{
    const TableEnd end = rowsBelowEndWithData(table);
    return end.rowsWithDataBelow == 0
        || prompter.ask(rowsBelowEndQuestion(messages, end.rowsWithDataBelow, end.endRow, tableName));
}

void keepRowsInView(AccessGrid *grid, int rows)
{
    grid->setMinimumHeight(grid->horizontalHeader()->height() + rows * grid->verticalHeader()->defaultSectionSize()
                           + 2 * grid->frameWidth());
}
