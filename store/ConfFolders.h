#pragma once

#include <QString>
#include <QStringList>

struct AppState;

// A configuration is a named folder under Projects_Dir holding one XML file per
// editing step and a bin folder for the image.

// Recomputes File_ParGen, File_KNX_Access and File_ModbusTCPM_Access from Active_Conf_Dir.
void Set_Files(AppState &state);

// <Active_Conf_Dir>/bin
QString binFolder(const AppState &state);

// <Active_Conf_Dir>/bin/bank.bin
QString imagePath(const AppState &state);

// Creates the configuration folder and its bin folder and makes it active.
// Returns 0 on success, else the message row to show: Msg::ConfNameEmpty,
// Msg::ConfNameExists when a folder of that name exists (letter case ignored, so
// folders stay distinct on every file system), Msg::ConfNameInvalid when the name
// is not a plain folder name or the folder cannot be created.
int createConfiguration(AppState &state, const QString &name);

// Names of the folders in Projects_Dir, sorted without regard to case.
QStringList Load_Existing_Configuration(const QString &projectsDir);

// Index in list of the first name equal to name, letters A to Z compared
// without case and every other character exactly; -1 when there is none.
int Search_Open_Conf(const QStringList &list, const QString &name);

// The active configuration's folder name: Active_Conf_Dir after Projects_Dir and
// its separator; empty when none is active.
QString activeFolderName(const AppState &state);

// Makes name the active configuration (empty: none is active) and recomputes the file set.
void openConfiguration(AppState &state, const QString &name);

// Start-up: Active_Conf_Dir becomes the folder of Active_Conf_Name when the name is
// a plain folder name and the folder exists; otherwise it is cleared and the name kept.
void reopenLastConfiguration(AppState &state);
