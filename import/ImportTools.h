#pragma once

struct Application;
class Prompter;
class TFKNXAccess;
class TFModbus_TCP_Master_Set_Access;

// Adds "Export CSV...", "Import CSV..." (and for the KNX dialog "Import ETS...") to
// the tools of a table dialog. Exports write the table as the grid holds it; imports
// change the grid as one undoable step and write nothing until OK. The Modbus
// dialog's tools work on the page in front.
void addImportTools(TFKNXAccess &dialog, Application &app, Prompter &prompter);
void addImportTools(TFModbus_TCP_Master_Set_Access &dialog, Application &app, Prompter &prompter);
