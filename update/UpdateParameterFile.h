#pragma once

#include <QString>
#include <array>

struct AppState;

// What the update dialog's options page asks the updater to do.
struct UpdateOptions
{
    bool firmware = true;   // CB_Firmware
    bool readFirm = true;  // CB_Read_Firm
    bool conf = true;       // CB_Conf
    bool readConf = true;  // CB_Read_Conf
};

// The external updater and its one input from the configurator. The updater
// Ethernet_Update (.exe on Windows) is looked for in the data folder, then beside
// the executable; when neither has it, the data folder's path is given, where the
// user can put it. The parameter file always goes to the data folder.
QString updaterProgramPath(const AppState &state);
QString parameterFilePath(const AppState &state); // <dataDir>/Ethernet_Update.xml
QString firmwareImagePath(const AppState &state);  // <Master_Dir>/TGF520.sim

// Writes the updater's parameter file for the device address (the four field texts,
// joined with ".") and the chosen operations: firmware first, then configuration.
// The firmware image is <Master_Dir>/TGF520.sim, the configuration image the active
// configuration's bin/bank.bin; neither is looked for here. Replaces the file
// atomically; throws GatewrightError when it cannot be written.
void Compile_XML_Parameter(const std::array<QString, 4> &ip, const UpdateOptions &options,
                           const AppState &state);
