#pragma once

#include <QDialog>
#include <QList>

#include <array>
#include <utility>

struct Application;
struct ParGen;
struct ParGenElement;
class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class PictureButton;

// The Set Communication dialog: edits the active configuration's ParGen.xml.
// Created once and reused; every opening reloads the file, OK validates and
// writes it, Cancel asks before dropping changes. The two group boxes can be
// collapsed to their caption line; that state lasts for the program's life.
class TFParGen : public QDialog
{
    Q_OBJECT
public:
    TFParGen(Application &app, Prompter &prompter, QWidget *parent = nullptr);

    // Applies captions and hints from the message table.
    void Set_Lang();

    // Loads the file into the controls and lays the dialog out; exec() runs it
    // before the dialog is shown.
    void FormShow();

    int exec() override;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void FormCreate();
    void FormActivate();
    void Move_GroupBoxs();
    void Btn_GB_Collapse(QGroupBox *box);
    void Btn_GB_Expande(QGroupBox *box);
    void Btn_OKClick();
    void Btn_CancelClick();
    void On_Change();
    void On_Click();
    bool octetKeyPress(QLineEdit *field, QKeyEvent *key);

    void showValues(const ParGen &p);
    ParGen currentValues() const;
    // Each text value of the record with the edit field that shows it.
    QList<std::pair<QString ParGen::*, QLineEdit *>> textFields() const;

    QLineEdit *lineEdit(QWidget *parent, const QString &name, int left, int top, int width,
                    const QString &initial);
    // Four octet fields showing the elements' defaults until a file is loaded.
    void octetRow(const QString &prefix, int top, const std::array<ParGenElement, 4> &elements);

    Application &m_app;
    Prompter &m_prompter;

    bool Is_Change = false;
    bool GB_KNX_Visible = true;
    bool GB_Modbus_TCP_Master_Visible = true;
    // KNX_TYPE as loaded: the list is never enabled, so OK writes back what the
    // file held, also a value the list has no item for.
    int m_knxType = 0;

    QLabel *L_SW_Code;
    QLabel *L_SW_Desc;

    QGroupBox *GB_KNX;
    QLabel *L_KNX_Type;
    QComboBox *CB_KNX_Type;
    QLabel *L_KNX_ID_Dev;
    QLineEdit *E_ID_DEV_KNX;
    PictureButton *Btn_KNX_Collapse;
    PictureButton *Btn_KNX_Expande;

    QGroupBox *GB_Modbus_TCP_Master;
    QLabel *L_Modbus_TCP_Master_IP_Add;
    QLabel *L_Modbus_TCP_Master_SM_Add;
    QCheckBox *CB_En_GAT_Modbus_TCP_Master;
    QLabel *L_ModbusTCPMaster_TimeOut;
    QLabel *L_ModbusTCPMaster_CyclicDelay;
    QLineEdit *E_TO_Modbus_TCP_Master;
    QLineEdit *E_CD_Modbus_TCP_Master;
    PictureButton *Btn_Modbus_TCP_Master_Collapse;
    PictureButton *Btn_Modbus_TCP_Master_Expande;
    // Address octets 1-4, mask octets 1-4, gateway octets 1-4: the chain a typed "." follows.
    QList<QLineEdit *> m_octets;

    PictureButton *Btn_OK;
    PictureButton *Btn_Cancel;
};
