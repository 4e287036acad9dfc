#pragma once

#include "tables/AccessDialogParts.h"
#include "tables/CellChange.h"
#include "tables/Table.h"

#include <QDialog>

#include <vector>

struct Application;
class AccessGrid;
class AccessTableModel;
class ButtonBar;
class ErrorPanel;
class FindBar;
class GridActions;
class Prompter;
class QUndoStack;

// The KNX access dialog: edits the active configuration's KNX_SetAccess.xml in
// the grid ACG_KNX_in_Write. Created once and reused; every showing reloads the
// file, OK validates and saves. Cancel, Escape and the title bar close it,
// asking first when something changed. Every change is a step of one undo stack.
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

    // An editor still open commits while the tables are alive.
    ~TFKNXAccess() override;

    int exec() override;

    // Column 0 counts the enabled rows: an enabled row shows its number among
    // them, any other row nothing.
    void CompileRowNumber();

    // Cancel, Escape and the title bar: asks Msg::ExitWithoutSaving when something changed.
    void reject() override;

    // The bar of the dialog's buttons, where tools add their entries.
    ButtonBar *buttonBar() const { return m_buttons.bar; }
    // The dialog's undo stack, cleared at every showing.
    QUndoStack *undoStack() const;
    // Writes the changes into the table as one undo step named undoText.
    void applyCellChanges(std::vector<CellChange> changes, const QString &undoText);
    // Selects the cell (row 1-based, table column) and scrolls to it.
    void selectCell(int row, int column);
    // The table as the grid shows it.
    const Table &table() const { return m_table; }
    AccessGrid *grid() const { return ACG_KNX_in_Write; }
    // The find bar over the grid (Ctrl+F, Ctrl+H, Ctrl+G) and the panel of every
    // failing check below it, filled by OK.
    FindBar *findBar() const { return m_findBar; }
    ErrorPanel *errorPanel() const { return m_errorPanel; }

private:
    void FormCreate();
    void connectButton(QPushButton *button, void (TFKNXAccess::*handler)());
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    void ACG_KNX_in_WriteCheckBoxChange(int row, int column);

    Application &m_app;
    Prompter &m_prompter;
    Table m_table;

    int Max_Num_Byte = 0;
    bool Do_Copy_In_Write = false;

    AccessTableModel *m_model;
    GridActions *m_actions;
    TitlePanel m_title;
    AccessGrid *ACG_KNX_in_Write;
    FindBar *m_findBar;
    ErrorPanel *m_errorPanel;
    AccessButtons m_buttons;
};
