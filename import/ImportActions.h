#pragma once

#include "tables/CellChange.h"

#include <QString>
#include <optional>
#include <vector>

struct Application;
class Prompter;
class QWidget;
class Table;

// What the table dialogs' Export CSV..., Import CSV... and Import ETS... buttons do.
// The file dialogs start in the folder used last (while the program runs). Errors
// are shown through the prompter. An import returns the changes for the caller to
// apply as one undoable step, or nothing when it was cancelled or failed.

void exportCsvAction(QWidget *parent, Application &app, Prompter &prompter, const Table &table,
                     const QString &suggestedName);
std::optional<std::vector<CellChange>> importCsvAction(QWidget *parent, Application &app, Prompter &prompter,
                                                       const Table &table);
std::optional<std::vector<CellChange>> importEtsAction(QWidget *parent, Application &app, Prompter &prompter,
                                                       const Table &knx);

// The same after the file has been chosen (what tests drive).
std::optional<std::vector<CellChange>> importCsvFile(const QString &path, Application &app, Prompter &prompter,
                                                     const Table &table);
// Reads the export and opens the preview; parent owns it while it runs.
std::optional<std::vector<CellChange>> importEtsFile(const QString &path, QWidget *parent, Application &app,
                                                     Prompter &prompter, const Table &knx);
