#pragma once

#include <QDialog>
#include <QStringList>

struct Application;
class QLabel;
class QListWidget;
class QPushButton;

// Open configuration dialog: lists the configuration folders and lets the user
// choose one. The choice, Name_Conf, is kept from one showing to the next.
class TFOpenConf : public QDialog
{
    Q_OBJECT
public:
    explicit TFOpenConf(Application &app, QWidget *parent = nullptr);

    void Set_Lang();
    void FormShow();
    int exec() override;

    QString Name_Conf;

private:
    void ListBox1Click(int row);

    Application &m_app;
    QStringList SL;
    QLabel *L_SW_Desc;
    QLabel *Label1;
    QListWidget *ListBox1;
    QPushButton *Btn_OK;
    QPushButton *Btn_Cancel;
};
