#pragma once

class ProbeWindow;
class Prompter;
class QAction;
class TFModbus_TCP_Master_Set_Access;
struct Application;

// "Test" among the tools of the Modbus dialog: opens a results view that tries the
// rows selected in the grid in front (all its enabled rows when no whole row is
// selected) against their slaves, with the tables as they are in the grid. The
// view is a window of its own; the dialog stays open and usable.
QAction *addProbeTool(TFModbus_TCP_Master_Set_Access &dialog, Application &app, Prompter &prompter);

// What the action does; the view opened, or nullptr when there is nothing to test
// (the user has been told). Throws GatewrightError when ParGen.xml cannot be read.
ProbeWindow *openProbe(TFModbus_TCP_Master_Set_Access &dialog, Application &app, Prompter &prompter);
