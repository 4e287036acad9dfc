#pragma once

#include "tables/AccessDialogParts.h"
#include "tables/Table.h"

#include <QDialog>

struct Application;
class AccessGrid;
class AccessTableModel;
class Prompter;
class QTabWidget;

// The Modbus TCP master access dialog: edits the read and the write requests of
// the active configuration's ModbusTCPM_SetAccess.xml on two pages. Created once
// and reused; every showing reloads the file and returns to the read page, OK
// validates both tables and saves them together, Cancel and the title bar close
// without a question.
class TFModbus_TCP_Master_Set_Access : public QDialog
{
    Q_OBJECT
public:
    TFModbus_TCP_Master_Set_Access(Application &app, Prompter &prompter, QWidget *parent = nullptr);

    // Captions, page names and column headers from the message table.
    void Set_Lang();

    // Reloads both tables from the file, shows the read page and clears the
    // copied flags; exec() runs it before the dialog is shown.
    void FormShow();

    int exec() override;

private:
    void FormCreate();
    void connectButton(QPushButton *button, void (TFModbus_TCP_Master_Set_Access::*handler)());
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();

    // The table, grid and copied flag of the page in front.
    bool readActive() const;
    Table &activeTable() { return readActive() ? m_read : m_write; }
    AccessGrid *activeGrid() const { return readActive() ? ACG_Modbus_Read : ACG_Modbus_Write; }
    bool &activeCopied() { return readActive() ? Do_Copy_In_Read : Do_Copy_In_Write; }
    void activeRowsChanged(int first, int last);

    Application &m_app;
    Prompter &m_prompter;
    Table m_read;
    Table m_write;

    int Ind_Lang = 0;
    int NByte_IN = 0;
    int NByte_OUT = 0;
    bool Do_Copy_In_Read = false;
    bool Do_Copy_In_Write = false;

    AccessTableModel *m_readModel;
    AccessTableModel *m_writeModel;
    TitlePanel m_title;
    QTabWidget *PageControl1;
    QWidget *TS_Modbus_Read;
    QWidget *TS_Modbus_Write;
    AccessGrid *ACG_Modbus_Read;
    AccessGrid *ACG_Modbus_Write;
    AccessButtons m_buttons;
};
