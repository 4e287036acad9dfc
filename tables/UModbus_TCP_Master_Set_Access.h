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
class QTabWidget;
class QUndoStack;

// The Modbus TCP master access dialog: edits the read and the write requests of
// the active configuration's ModbusTCPM_SetAccess.xml on two pages. Created once
// and reused; every showing reloads the file and returns to the read page, OK
// validates both tables and saves them together. Cancel, Escape and the title
// bar close it, asking first when something changed. The changes of both pages
// are steps of one undo stack.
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

    // An editor still open commits while the tables are alive.
    ~TFModbus_TCP_Master_Set_Access() override;

    int exec() override;

    // Cancel, Escape and the title bar: asks Msg::ExitWithoutSaving when something changed.
    void reject() override;

    enum class Page { Read, Write };

    // The bar of the dialog's buttons, where tools add their entries.
    ButtonBar *buttonBar() const { return m_buttons.bar; }
    // The dialog's undo stack (both pages), cleared at every showing.
    QUndoStack *undoStack() const;
    // The page in front.
    Page currentPage() const { return readActive() ? Page::Read : Page::Write; }
    // Writes the changes into the table of the page in front (or of the given
    // page) as one undo step named undoText.
    void applyCellChanges(std::vector<CellChange> changes, const QString &undoText);
    void applyCellChanges(Page page, std::vector<CellChange> changes, const QString &undoText);
    // Brings the page to the front, selects the cell (row 1-based, table
    // column) and scrolls to it.
    void selectCell(Page page, int row, int column);
    // The tables and grids as they are shown.
    const Table &table(Page page) const { return page == Page::Read ? m_read : m_write; }
    AccessGrid *grid(Page page) const { return page == Page::Read ? ACG_Modbus_Read : ACG_Modbus_Write; }
    // The find bar over the pages (Ctrl+F, Ctrl+H, Ctrl+G), working on the page in
    // front, and the panel of every failing check of both tables, filled by OK.
    FindBar *findBar() const { return m_findBar; }
    ErrorPanel *errorPanel() const { return m_errorPanel; }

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
    AccessGrid *activeGrid() const { return readActive() ? ACG_Modbus_Read : ACG_Modbus_Write; }
    bool &activeCopied() { return readActive() ? Do_Copy_In_Read : Do_Copy_In_Write; }

    Application &m_app;
    Prompter &m_prompter;
    Table m_read;
    Table m_write;

    int NByte_IN = 0;
    int NByte_OUT = 0;
    bool Do_Copy_In_Read = false;
    bool Do_Copy_In_Write = false;

    AccessTableModel *m_readModel;
    AccessTableModel *m_writeModel;
    GridActions *m_actions;
    TitlePanel m_title;
    QTabWidget *PageControl1;
    QWidget *TS_Modbus_Read;
    QWidget *TS_Modbus_Write;
    AccessGrid *ACG_Modbus_Read;
    AccessGrid *ACG_Modbus_Write;
    FindBar *m_findBar;
    ErrorPanel *m_errorPanel;
    AccessButtons m_buttons;
};
