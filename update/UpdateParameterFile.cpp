/*
 * Builds the external updater's XML parameter file and works out the paths it involves.
 * Compile_XML_Parameter writes a root of fixed device-wide settings and the joined device address.
 * It then writes an Operations list with one Operation per chosen image, firmware before
 * configuration. Operation carries only the values that differ between the two operations, and
 * addOperation writes them among the shared fixed ones in one fixed element order. The path
 * helpers take their folders from AppState.
 */
#include "update/UpdateParameterFile.h"

#include "shell/AppState.h"
#include "shell/Maker.h"
#include "platform/Paths.h"
#include "platform/Xml.h"
#include "store/ConfFolders.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// The values the two operations do not share.
struct Operation
{
    // The only member that is not a literal; it becomes Ope_FileName.
    QString fileName;
    const char *startAddress;
    const char *bankType;
    bool readBack;
    const char *writeCss;
    const char *addressCss;
    bool goToAppAfter;
};

// Turns a Latin-1 literal into a QString, so fixed values go through the same text-element writer
// as computed paths.
void addElement(pugi::xml_node parent, const char *name, const char *text)
{
    Xml::addTextElement(parent, name, QString::fromLatin1(text));
}

void addOperation(pugi::xml_node operations, const Operation &op)
{
    pugi::xml_node o = operations.append_child("Operation");
    addElement(o, "Ope_Protection_Enabled", "");
    addElement(o, "Ope_GoToBoot_Before", "0");
    addElement(o, "Ope_GoToApp_Before", "0");
    addElement(o, "Ope_IP_Address", "");
    addElement(o, "Ope_Port", "2008");
    addElement(o, "Ope_Port_Sec", "2007");
    addElement(o, "Ope_Erase_Memory", "0");
    Xml::addTextElement(o, "Ope_FileName", op.fileName);
    addElement(o, "Ope_Start_Address", op.startAddress);
    addElement(o, "Ope_Memory_Type", "0");
    addElement(o, "Ope_Bank_Type", op.bankType);
    addElement(o, "Ope_Read_Back", op.readBack ? "1" : "0");
    addElement(o, "Ope_Write_CSS", op.writeCss);
    addElement(o, "Ope_Address_CSS", op.addressCss);
    addElement(o, "Ope_Command_CSS", "0x0B");
    addElement(o, "Ope_GoToApp_After", op.goToAppAfter ? "1" : "0");
}

} // namespace

QString updaterProgramPath(const AppState &state)
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("Ethernet_Update.exe");
#else
    const QString name = QStringLiteral("Ethernet_Update");
#endif
    const QString inData = pathJoin(state.dataDir, name);
    const QString besideExe = pathJoin(state.Exe_Dir, name);
    // The path beside the executable wins only when the data folder lacks the program and the
    // executable's folder has it; when neither has it, the data folder's path is returned anyway.
    return !QFileInfo(inData).isFile() && QFileInfo(besideExe).isFile() ? besideExe : inData;
}

QString parameterFilePath(const AppState &state)
{
    return pathJoin(state.dataDir, QStringLiteral("Ethernet_Update.xml"));
}

QString firmwareImagePath(const AppState &state)
{
    return pathJoin(state.Master_Dir, QStringLiteral("TGF520.sim"));
}

void Compile_XML_Parameter(const std::array<QString, 4> &ip, const UpdateOptions &options,
                           const AppState &state)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Ethernet_Update");
    addElement(root, "Version", "1000");
    Xml::addTextElement(root, "Title",
                          Maker::WebDomain + QStringLiteral(" - ") + state.SW_Code
                              + QStringLiteral(" Ethernet Update"));
    Xml::addTextElement(root, "IP_Address_Dev", QStringList(ip.begin(), ip.end()).join(u'.'));
    addElement(root, "Application_Port", "10000");
    addElement(root, "Boot_Port", "2008");
    addElement(root, "Boot_Port_Sec", "2007");
    addElement(root, "Address_Protection", "0x78000");
    addElement(root.append_child("Protections"), "Protection", "0x106");
    pugi::xml_node operations = root.append_child("Operations");

    // With both chosen, the firmware operation gets GoToApp_After 0 and the configuration
    // operation gets 1; with neither chosen, Operations stays empty and the file is still written.
    if (options.firmware) {
        // The device stays in its boot loader when the configuration follows.
        addOperation(operations, {firmwareImagePath(state), "0x8000", "1", options.readFirm, "1", "0x78100",
                                   !options.conf});
    }
    if (options.conf) {
        addOperation(operations, {imagePath(state), "0x5A000", "2", options.readConf, "0",
                                   "0x50100", true});
    }
    Xml::saveFile(doc, parameterFilePath(state));
}
