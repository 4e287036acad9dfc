#pragma once

struct Application;
class DialogSet;
class Prompter;
class QWidget;
class TFKNXAccess;
class TFModbus_TCP_Master_Set_Access;

// Where the memory map opens and where its rows lead.

// Over parent, from the active configuration's saved files; a clicked row opens its
// table dialog at that row, and the map follows what the dialog saved.
void showFileMemoryMap(Application &app, Prompter &prompter, DialogSet &dialogs, QWidget *parent);

// A "Memory Map" tool in a table dialog: its grids as they are, unsaved, with the
// other table(s) from the files. The map stays open beside the dialog, follows
// every change of the grid, and a clicked row of the dialog's table is selected in it.
void addMemoryMapTool(TFKNXAccess &knx, Application &app, Prompter &prompter);
void addMemoryMapTool(TFModbus_TCP_Master_Set_Access &modbus, Application &app, Prompter &prompter);
