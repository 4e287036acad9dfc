#pragma once

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

struct Application;
class ClickLabel;
class Prompter;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// Software options: the language chosen from the language files, the two
// internet switches and a version check by hand.
class TFSoftOptions : public QDialog
{
    Q_OBJECT
public:
    // checkVersion asks the maker's server whether a newer version exists.
    TFSoftOptions(Application &app, Prompter &prompter, std::function<bool()> checkVersion,
                  QWidget *parent = nullptr);

    // Set by the main window: re-reads the texts of every window.
    std::function<void()> Change_Language;

    void Set_Lang();
    void FormShow();
    int exec() override;

    void Create_Lang_List();
    void Update_Lang_Page(int Num_Page);
    void Btn_NextClick(QObject *Sender);
    void LangClick(int slot);
    void Update_CheckBox();
    void Btn_Check_UpdateClick();
    void Btn_OKClick();

    QString Language_In_Use;
    int Show_Page = 1;

private:
    void buildLanguageTab(QWidget *tab);
    void buildConnectionTab(QWidget *tab);
    void showPageLabels();

    Application &m_app;
    Prompter &m_prompter;
    std::function<bool()> m_checkVersion;
    QStringList SL_Languages;
    int m_pageCount = 1; // page 1 of 1 until the list is first built

    QLabel *L_SW_Desc;
    QTabWidget *PC_Options;
    QWidget *TS_Language;
    QWidget *TS_Con_Options;
    QLabel *L_Sel_Lang;
    std::array<ClickLabel *, 6> I_L{};
    std::array<ClickLabel *, 6> L_L{};
    QLabel *L_Page_Lang;
    QPushButton *Btn_Prev;
    QPushButton *Btn_Next;
    QCheckBox *CB_En_Con;
    QCheckBox *CB_Update;
    QPushButton *Btn_Check_Update;
    QLabel *LL_Check_Update;
    QPushButton *Btn_OK;
    QPushButton *Btn_Cancel;
};
