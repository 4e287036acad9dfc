/*
 * Lists the folders of Projects_Dir and keeps the chosen name in Name_Conf. exec always refreshes
 * the list through FormShow before the dialog runs, so folders made since the last showing appear.
 * The row-change signal keeps Name_Conf in step with the list. OK and Cancel only close the
 * dialog, so the caller reads Name_Conf after an accepted exec.
 */
#include "store/UOpenConf.h"

#include "shell/Application.h"
#include "shell/Msg.h"
#include "ui/Look.h"
#include "ui/Pictures.h"
#include "store/ConfFolders.h"

#include <QLabel>
#include <QListWidget>

TFOpenConf::TFOpenConf(Application &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("TFOpenConf"));
    Look::codeLabel(this, app.State.SW_Code);
    L_SW_Desc = Look::descLabel(this, QStringLiteral("L_SW_Desc"));
    Label1 = Look::label(this, QStringLiteral("Label1"), 16, 74);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(16, 92, 345, 210);

    Btn_OK = new PictureButton(this, QStringLiteral("Btn_OK"), Pictures::ok());
    Btn_OK->setGeometry(190, 314, 82, 26);
    Btn_Cancel = new PictureButton(this, QStringLiteral("Btn_Cancel"), Pictures::cancel());
    Btn_Cancel->setGeometry(279, 314, 82, 26);

    // ListBox1Click ignores rows outside SL, such as the -1 the list reports when it has no
    // current row.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Look::fixClientSize(this, 377, 351);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    setWindowTitle(m[Msg::OpenConfTitle]);
    L_SW_Desc->setText(m[Msg::OpenConfDescription]);
    L_SW_Desc->adjustSize();
    Label1->setText(m[Msg::OpenConfListLabel]);
    Label1->adjustSize();
    Btn_OK->setText(m[Msg::OpenConfOk]);
    Btn_Cancel->setText(m[Msg::OpenConfCancel]);
}

void TFOpenConf::FormShow()
{
    // SL and the list rows come from the same list in the same order, so a list row number indexes
    // SL directly.
    SL = Load_Existing_Configuration(m_app.State.Projects_Dir);
    ListBox1->clear();
    ListBox1->addItems(SL);
    // The active configuration is chosen again, else the first entry; with an
    // empty list the previous choice stays.
    int row = Search_Open_Conf(SL, activeFolderName(m_app.State));
    // For example, with folders A and B and no active configuration, Search_Open_Conf returns -1
    // and row 0 chooses A.
    if (row < 0 && !SL.isEmpty())
        row = 0;
    if (row >= 0) {
        ListBox1->setCurrentRow(row);
        Name_Conf = SL[row];
    }
    ListBox1->setFocus();
}

int TFOpenConf::exec()
{
    FormShow();
    return QDialog::exec();
}

void TFOpenConf::ListBox1Click(int row)
{
    if (row >= 0 && row < SL.size())
        Name_Conf = SL[row];
}
