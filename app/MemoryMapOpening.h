#pragma once

struct Application;
struct DialogSet;
class Prompter;
class QWidget;

// Where the memory map opens and where its rows lead.

// Over parent, from the active configuration's saved files; a clicked row opens its
// table dialog at that row, and the map follows what the dialog saved.
void showFileMemoryMap(Application &app, Prompter &prompter, const DialogSet &dialogs, QWidget *parent);

// A "Memory Map" tool in both table dialogs: their grids as they are, unsaved, with
// the other table(s) from the files. The map stays open beside the dialog, follows
// every change of the grid, and a clicked row of the dialog's table is selected in it.
void addMemoryMapTools(Application &app, Prompter &prompter, const DialogSet &dialogs);
