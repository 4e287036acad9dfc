#pragma once

#include <QDialog>

struct Application;
class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;

// New configuration dialog: creates the folder of a named configuration and
// makes it the active one.
class TFNew_Project : public QDialog
{
    Q_OBJECT
public:
    TFNew_Project(Application &app, Prompter &prompter, QWidget *parent = nullptr);

    void Set_Lang();
    void FormShow();
    int exec() override;

    void Btn_OKClick();

private:
    Application &m_app;
    Prompter &m_prompter;
    QLabel *L_SW_Desc;
    QLabel *Label1;
    QLineEdit *E_New_Proj;
    QPushButton *Btn_OK;
    QPushButton *Btn_Cancel;
};
