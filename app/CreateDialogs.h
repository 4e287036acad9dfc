#pragma once

#include <functional>

struct Application;
class EchoClient;
class Prompter;
class QWidget;
class TFAbout;
class TFBootTCP;
class TFGatewrightFirmWare;
class TFKNXAccess;
class TFModbus_TCP_Master_Set_Access;
class TFNew_Project;
class TFOpenConf;
class TFParGen;
class TFSoftOptions;

// The dialogs the main window opens. Each is created over the parent on its first
// opening, in the language of that moment, and kept until the parent goes, so it
// keeps its field values between showings. Creating them on demand keeps the
// start of the program short.
class DialogSet
{
public:
    // changeLanguage is what the options dialog calls when the user picks a language.
    DialogSet(QWidget *parent, Application &app, Prompter &prompter, EchoClient &echo,
              std::function<bool()> checkVersion, std::function<void()> changeLanguage);

    TFBootTCP *BootTCP();
    TFNew_Project *newProject();
    TFOpenConf *OpenConf();
    TFAbout *About();
    TFSoftOptions *SoftOptions();
    TFParGen *ParGen();
    TFKNXAccess *KNXAccess();
    TFModbus_TCP_Master_Set_Access *modbusTcpMasterSetAccess();

    // Set_Lang of every dialog created so far (the About box has fixed texts);
    // those created later take the language when they are made.
    void Set_Lang();

private:
    QWidget *m_parent;
    Application &m_app;
    Prompter &m_prompter;
    EchoClient &m_echo;
    std::function<bool()> m_checkVersion;
    std::function<void()> m_changeLanguage;

    TFBootTCP *m_bootTcp = nullptr;
    TFNew_Project *m_newProject = nullptr;
    TFOpenConf *m_openConf = nullptr;
    TFAbout *m_about = nullptr;
    TFSoftOptions *m_softOptions = nullptr;
    TFParGen *m_parGen = nullptr;
    TFKNXAccess *m_knxAccess = nullptr;
    TFModbus_TCP_Master_Set_Access *m_modbusAccess = nullptr;
};

// Gives the main window its dialog set (no dialog exists yet) and returns it.
DialogSet &createDialogs(TFGatewrightFirmWare &main, Application &app, Prompter &prompter, EchoClient &echo,
                         const std::function<bool()> &checkVersion);
