#include "store/UNew_Project.h"

#include "shell/Application.h"
#include "shell/Msg.h"
#include "ui/Look.h"
#include "ui/Pictures.h"
#include "platform/Prompter.h"
#include "store/ConfFolders.h"

#include <QLabel>
#include <QLineEdit>

TFNew_Project::TFNew_Project(Application &app, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_app(app), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TFNew_Project"));
    Look::codeLabel(this, app.State.SW_Code);
    L_SW_Desc = Look::descLabel(this, QStringLiteral("L_SW_Desc"));
    Label1 = Look::label(this, QStringLiteral("Label1"), 16, 74);

    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName(QStringLiteral("E_New_Proj"));
    E_New_Proj->setGeometry(16, 92, 299, 22);

    Btn_OK = new PictureButton(this, QStringLiteral("Btn_OK"), Pictures::ok());
    Btn_OK->setGeometry(144, 126, 82, 26);
    Btn_Cancel = new PictureButton(this, QStringLiteral("Btn_Cancel"), Pictures::cancel());
    Btn_Cancel->setGeometry(233, 126, 82, 26);

    // Enter in the name field confirms, like the OK button. No button is a default
    // one: the dialog would press it too with the same Enter, a second error box.
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);
    connect(E_New_Proj, &QLineEdit::returnPressed, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Look::fixClientSize(this, 331, 162);
    Set_Lang();
}

void TFNew_Project::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    setWindowTitle(m[Msg::NewConfTitle]);
    L_SW_Desc->setText(m[Msg::NewConfDescription]);
    L_SW_Desc->adjustSize();
    Label1->setText(m[Msg::NewConfNameLabel]);
    Label1->adjustSize();
    Btn_OK->setText(m[Msg::NewConfOk]);
    Btn_Cancel->setText(m[Msg::NewConfCancel]);
}

void TFNew_Project::FormShow()
{
    E_New_Proj->clear();
    E_New_Proj->setFocus();
}

int TFNew_Project::exec()
{
    FormShow();
    return QDialog::exec();
}

void TFNew_Project::Btn_OKClick()
{
    // The name goes to the folder rules exactly as typed; an error leaves it in
    // the field so the user can correct it.
    const int message = createConfiguration(m_app.State, E_New_Proj->text());
    if (message != 0) {
        m_prompter.error(m_app.Messages[message]);
        return;
    }
    accept();
}
