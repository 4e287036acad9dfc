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

bool Confirm_Rows_Below_End(const Table &table, const MessageTable &messages, Prompter &prompter,
                            const QString &tableName)
{
    const Table_End end = Rows_Below_End_With_Data(table);
    return end.Rows_With_Data_Below == 0
        || prompter.ask(Rows_Below_End_Question(messages, end.Rows_With_Data_Below, end.End_Row, tableName));
}

void keepRowsInView(AccessGrid *grid, int rows)
{
    grid->setMinimumHeight(grid->horizontalHeader()->height() + rows * grid->verticalHeader()->defaultSectionSize()
                           + 2 * grid->frameWidth());
}
