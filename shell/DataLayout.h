#pragma once

#include <QString>

// Where the program keeps PROJECTS, LANGUAGE, MASTER, the settings file and the
// updater files, and where it finds the languages installed with it.
//
// A portable install keeps everything beside its executable: that folder holds the
// marker file Gatewright.portable (written by the portable install) or already
// holds PROJECTS (installs made before the marker existed). Any other install, such
// as the Debian package in /usr/bin, keeps the data in a per-user folder and reads
// the shipped languages from <prefix>/share/gatewright/LANGUAGE, which it never writes.
struct DataLayout
{
    bool portable = true;
    QString exeDir;             // folder of the running executable
    QString dataDir;            // folder of PROJECTS, LANGUAGE, MASTER, settings, updater files
    QString shippedLanguageDir; // read-only languages of an installed package; empty when portable
};

// The name both programs give themselves, so they share one per-user folder.
inline const QString ProgramName = QStringLiteral("Gatewright");
inline const QString PortableMarker = QStringLiteral("Gatewright.portable");

// Everything in folder, as a portable install keeps it.
DataLayout portableLayout(const QString &folder);

// The one rule that chooses the layout for an executable in exeDir; perUserDir is
// the folder the data goes to when the install is not portable.
DataLayout decideDataLayout(const QString &exeDir, const QString &perUserDir);

// The layout of the running program for the current user: its executable's folder
// and the user's application data folder (QStandardPaths::AppDataLocation for the
// application name ProgramName). Needs a QCoreApplication.
DataLayout programDataLayout();
