#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

struct Application;
struct DataLayout;
class ClickLabel;
class DialogSet;
class ImageCompiler;
class Prompter;
class QLabel;
class QPushButton;
class QTimer;

// The main window: the workflow steps, the active configuration, the About,
// Options and Close buttons, the maker's link and the link to a newer version.
class TFGatewrightFirmWare : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FirstCheckInterval = 60'000;
    static constexpr int LaterCheckInterval = 7'200'000;

    // Runs the start-up sequence over the folders of the layout. checkVersion asks
    // the maker's server whether a newer version exists.
    TFGatewrightFirmWare(Application &app, Prompter &prompter, const DataLayout &layout,
                         std::function<bool()> checkVersion, QWidget *parent = nullptr);
    ~TFGatewrightFirmWare() override;

    // Hands over the dialogs it opens (app/CreateDialogs).
    void setDialogs(std::unique_ptr<DialogSet> dialogs);

    void Set_Lang();
    void Change_Language();
    void Btn_Click(QObject *Sender);
    void Create_New_Project();
    void Open_Project();
    void Update_Device();
    // The memory map of the active configuration's files, over parent.
    void showMemoryMap(QWidget *parent);
    void Timer_UpdateTimer();
    void LL_UpdateLinkClick(const QString &link);
    void L_QuorvexClick();

    QTimer *Timer_Update;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layOut();
    void showConfiguration();
    void fitUpdateLink();
    void enableUpdateTimer();

    // LL_Update's place when its text fits: right of the code label, left of the corner buttons.
    static constexpr QRect UpdateLinkPlace{208, 19, 294, 17};

    Application &m_app;
    Prompter &m_prompter;
    std::function<bool()> m_checkVersion;
    std::unique_ptr<ImageCompiler> m_compiler;
    std::unique_ptr<DialogSet> m_dialogs;
    bool m_placed = false;

    QLabel *L_SW_Code;
    QLabel *L_SW_Desc;
    QLabel *LL_Update;
    QPushButton *Btn_Info;
    QPushButton *Btn_Opz;
    QPushButton *Btn_Close;
    QLabel *L_Name_Conf;
    QLabel *L_Name_Conf_L2;
    QLabel *L_Begin;
    QLabel *L_Step[9]{}; // L_Step_1 .. L_Step_8; index 0 unused
    QPushButton *Btn_New;
    QPushButton *Btn_Open;
    QPushButton *Btn_Prm_Gen;
    QPushButton *Btn_KNX_Access;
    QPushButton *Btn_ModM_SetAccess;
    QPushButton *Btn_CreateBin;
    QPushButton *Btn_MemoryMap; // beside Update Device: what the update would put into the memory
    ClickLabel *L_Quorvex;
};
