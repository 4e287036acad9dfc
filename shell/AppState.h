#pragma once

#include "shell/Product.h"

#include <QString>

// The application state that every part of the program reads. One instance is made
// by the start-up sequence and handed by reference to each window and routine.
struct AppState
{
    QString Exe_Dir;  // folder of the running executable
    QString dataDir;  // folder of the data (shell/DataLayout.h): Exe_Dir in a portable install
    QString Master_Dir;   // <dataDir>/MASTER
    QString Projects_Dir; // <dataDir>/PROJECTS
    QString Language_Dir; // <dataDir>/LANGUAGE: the user's own languages
    QString shippedLanguageDir; // languages installed with the program; empty when portable

    QString Active_Conf_Name;
    QString Active_Conf_Dir; // empty: no configuration is active

    // The configuration file set, recomputed by Set_Files whenever Active_Conf_Dir changes.
    QString File_ParGen;
    QString File_KNX_Access;
    QString File_ModbusTCPM_Access;

    QString Last_IP_Address = QStringLiteral("192.168.2.205");
    QString Language = QStringLiteral("English");
    bool Enable_Internet = false;
    bool Enable_Update = false;

    QString SW_Code = Product::Code;
    QString SW_Desc = Product::Description;
};
