#include "tables/AccessDialogParts.h"

#include "tables/ButtonBar.h"
#include "ui/Look.h"
#include "tables/RowsBelowEndText.h"
#include "platform/Prompter.h"
#include "tables/Table.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int Title_Height = 69;

QWidget *Panel(QDialog *dialog, QBoxLayout *layout, const QString &name, int height)
{
    auto *panel = new QWidget(dialog);
    panel->setObjectName(name);
    panel->setFixedHeight(height);
    layout->addWidget(panel);
    return panel;
}

} // namespace

Title_Panel Add_Title_Panel(QDialog *dialog, QBoxLayout *layout, const QString &swCode)
{
    QWidget *panel = Panel(dialog, layout, QStringLiteral("P_Title"), Title_Height);
    return {Look::Code_Label(panel, swCode), Look::Desc_Label(panel, QStringLiteral("L_SW_Desc"))};
}

Access_Buttons Add_Button_Panel(QDialog *dialog, QBoxLayout *layout, const std::array<int, 6> &lefts)
{
    auto *bar = new ButtonBar(dialog);
    layout->addWidget(bar);
    static const char *const names[] = {"Btn_OK",     "Btn_Cancel",  "Btn_DelRow",
                                        "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"};
    std::array<PictureButton *, 6> b{};
    int right = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        b[i] = bar->addButton(QLatin1String(names[i]), lefts[i] - right);
        right = lefts[i] + ButtonBar::Button_Width;
    }
    return {bar, b[0], b[1], b[2], b[3], b[4], b[5]};
}

int Grid_Dialog_Height(const QWidget *dialog, int minimum, int chrome)
{
    constexpr int Rows = 20;
    constexpr int Row_Height = 20;
    constexpr int Header_And_Frame = 22 + 4;
    constexpr int Button_Panel_Height = 40;
    constexpr int Window_Frame = 60; // title bar and borders the screen must also hold
    const int wanted = Title_Height + Header_And_Frame + Rows * Row_Height + Button_Panel_Height + chrome;
    const QScreen *screen = dialog->screen();
    const int room = screen ? screen->availableGeometry().height() - Window_Frame : wanted;
    return std::max(minimum, std::min(wanted, room));
}

const QStringList &Position_Items(int memorySize)
{
    // Every showing refills the Position lists with the same texts: build them once.
    static QStringList items;
    if (items.size() != memorySize) {
        items.clear();
        items.reserve(memorySize);
        for (int i = 0; i < memorySize; ++i)
            items.append(QString::number(i));
    }
    return items;
}

bool Confirm_Rows_Below_End(const Table &table, Prompter &prompter, const QString &tableName)
{
    const Table_End end = Rows_Below_End_With_Data(table);
    return end.Rows_With_Data_Below == 0
        || prompter.ask(Rows_Below_End_Question(end.Rows_With_Data_Below, end.End_Row, tableName));
}
