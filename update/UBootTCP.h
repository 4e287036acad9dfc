#pragma once

#include "update/UpdateParameterFile.h"

#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>

struct Application;
struct LaunchResult;
class EchoClient;
class Prompter;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class PictureButton;

// The update dialog, last step of the workflow: the gateway's address is typed and
// pinged on the address page; the options page chooses firmware and/or configuration
// and Execute writes the updater's parameter file, starts the updater and waits for
// it. Created once and reused; every showing starts on the address page.
class TFBootTCP : public QDialog
{
    Q_OBJECT
public:
    TFBootTCP(Application &app, Prompter &prompter, EchoClient &echo, QWidget *parent = nullptr);

    // Applies the texts of the message table.
    void Set_Lang();

    // Back to the address page with the last address; exec() runs it before showing.
    void FormShow();

    int exec() override;
    void done(int r) override;

    // A line on the address page telling how many warnings about the exchange memory
    // the configuration has, with a "details" link that calls details; 0 hides it.
    void setMemoryWarnings(int count, std::function<void()> details);

    // The longest wait for the updater; it goes on running afterwards.
    static constexpr qint64 UpdaterLimitMs = 150000;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

    // The millisecond clock of the ping and of the updater wait.
    virtual qint64 nowMs() const;

private:
    void FormCreate();
    void Show_Page(bool options);
    bool E_IPKeyPress(int field, QKeyEvent *key); // E_IP1KeyPress to E_IP3KeyPress
    void LbButton1Click(); // Ping
    void LbButton2Click(); // Next
    void LbButton4Click(); // Execute
    // Asks before going on without a missing firmware image; false: launch nothing.
    bool confirmFirmware(UpdateOptions &options);
    void runUpdater();
    void showOutcome(const LaunchResult &r);
    std::array<QString, 4> addressTexts() const;
    UpdateOptions updateOptions() const;

    Application &m_app;
    Prompter &m_prompter;
    EchoClient &m_echo;
    QElapsedTimer m_clock;

    bool Esegui_Ping = false; // the last ping found the device
    bool m_pinging = false;
    bool m_pingCancelled = false;

    QLabel *L_SW_Code;
    QLabel *L_SW_Desc;

    QLabel *L_IP_Address;
    std::array<QLineEdit *, 4> E_IP;
    std::array<QLabel *, 3> L_Dots; // Label2 to Label4
    QLabel *L_Ping;
    PictureButton *Btn_Ping;
    QLabel *LPing;
    PictureButton *Btn_Cancel;
    PictureButton *Btn_Next;

    QLabel *L_Options;
    QCheckBox *CB_Firmware;
    QCheckBox *CB_Read_Firm;
    QCheckBox *CB_Conf;
    QCheckBox *CB_Read_Conf;
    PictureButton *Btn_Update;
    QLabel *L_Waiting; // in Btn_Update's place while the updater runs
    QLabel *m_memoryWarningsLine;
    int m_memoryWarnings = 0;
    std::function<void()> m_memoryDetails;
    QLabel *L_Outcome; // below the buttons once the updater has ended or outlived the wait
};
