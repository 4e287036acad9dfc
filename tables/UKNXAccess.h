#pragma once

#include "tables/AccessDialogParts.h"
#include "tables/Table.h"

#include <QDialog>

struct Application;
class AccessGrid;
class AccessTableModel;
class Prompter;

// The KNX access dialog: edits the active configuration's KNX_SetAccess.xml in
// the grid ACG_KNX_in_Write. Created once and reused; every showing reloads the
// file, OK validates and saves, Cancel and the title bar close without a question.
class TFKNXAccess : public QDialog
{
    Q_OBJECT
public:
    TFKNXAccess(Application &app, Prompter &prompter, QWidget *parent = nullptr);

    // Captions and column headers from the message table.
    void Set_Lang();

    // Reloads the table from the file and clears the copied flag; exec() runs it
    // before the dialog is shown.
    void FormShow();

    int exec() override;

    // Column 0 counts the enabled rows: an enabled row shows its number among
    // them, any other row nothing.
    void CompileRowNumber();

private:
    void FormCreate();
    void connectButton(QPushButton *button, void (TFKNXAccess::*handler)());
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    void ACG_KNX_in_WriteCheckBoxChange(int row, int column);
    void rowsChangedFrom(int row);

    Application &m_app;
    Prompter &m_prompter;
    Table m_table;

    int Max_Num_Byte = 0;
    bool Do_Copy_In_Write = false;

    AccessTableModel *m_model;
    TitlePanel m_title;
    AccessGrid *ACG_KNX_in_Write;
    AccessButtons m_buttons;
};
