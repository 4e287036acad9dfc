#pragma once

#include <QString>
#include <QStringList>
#include <array>

class ButtonBar;
class AccessGrid;
class QBoxLayout;
class QDialog;
class QLabel;
class QWidget;
class PictureButton;
class MessageTable;
class Prompter;
class Table;

// The parts both access dialogs share: the title panel, the button panel, the
// Position items and the question before saving drops rows.

// P_Title, 69 high: L_SW_Code and L_SW_Desc.
struct TitlePanel
{
    QLabel *L_SW_Code;
    QLabel *L_SW_Desc;
};
TitlePanel addTitlePanel(QDialog *dialog, QBoxLayout *layout, const QString &swCode);

// P_Button, 40 high: six buttons 110 x 28 at top 6 and the given lefts, in
// the order OK, Cancel, Delete Row, Insert Row, Copy Row, Paste Row; later
// buttons and the tool menu follow them on the bar.
struct AccessButtons
{
    ButtonBar *bar;
    PictureButton *Btn_OK;
    PictureButton *Btn_Cancel;
    PictureButton *Btn_DelRow;
    PictureButton *Btn_InsRow;
    PictureButton *Btn_CopyRow;
    PictureButton *Btn_PasteRow;
};
AccessButtons addButtonPanel(QDialog *dialog, QBoxLayout *layout, const std::array<int, 6> &lefts);

// The client height of a table dialog that shows about 20 grid rows: at least
// minimum, at most what the screen offers. chrome: the height of what the
// dialog holds besides its title panel, button panel and grid (a tab bar).
int gridDialogHeight(const QWidget *dialog, int minimum, int chrome = 0);

// The items of a Position column: "0" to memorySize - 1.
const QStringList &positionItems(int memorySize);

// When rows below the end of the table still hold data, asks whether to save
// anyway (tableName, if any, names the table in the question). True when there
// is nothing to lose or the answer is Yes.
bool confirmRowsBelowEnd(const Table &table, const MessageTable &messages, Prompter &prompter,
                            const QString &tableName = {});

// Keeps at least `rows` rows of the grid in view: when the find bar or the error
// panel joins the grid in its dialog, the dialog grows instead of the grid shrinking.
void keepRowsInView(AccessGrid *grid, int rows);
