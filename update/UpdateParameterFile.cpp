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
    QString File_Name;
    const char *Start_Address;
    const char *Bank_Type;
    bool Read_Back;
    const char *Write_CSS;
    const char *Address_CSS;
    bool Go_To_App_After;
};

void Add(pugi::xml_node parent, const char *name, const char *text)
{
    Xml::Add_Text_Element(parent, name, QString::fromLatin1(text));
}

void Add_Operation(pugi::xml_node operations, const Operation &op)
{
    pugi::xml_node o = operations.append_child("Operation");
    Add(o, "Ope_Protection_Enabled", "");
    Add(o, "Ope_GoToBoot_Before", "0");
    Add(o, "Ope_GoToApp_Before", "0");
    Add(o, "Ope_IP_Address", "");
    Add(o, "Ope_Port", "2008");
    Add(o, "Ope_Port_Sec", "2007");
    Add(o, "Ope_Erase_Memory", "0");
    Xml::Add_Text_Element(o, "Ope_FileName", op.File_Name);
    Add(o, "Ope_Start_Address", op.Start_Address);
    Add(o, "Ope_Memory_Type", "0");
    Add(o, "Ope_Bank_Type", op.Bank_Type);
    Add(o, "Ope_Read_Back", op.Read_Back ? "1" : "0");
    Add(o, "Ope_Write_CSS", op.Write_CSS);
    Add(o, "Ope_Address_CSS", op.Address_CSS);
    Add(o, "Ope_Command_CSS", "0x0B");
    Add(o, "Ope_GoToApp_After", op.Go_To_App_After ? "1" : "0");
}

} // namespace

QString Updater_Program_Path(const AppState &state)
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("Ethernet_Update.exe");
#else
    const QString name = QStringLiteral("Ethernet_Update");
#endif
    const QString inData = Path_Join(state.dataDir, name);
    const QString besideExe = Path_Join(state.Exe_Dir, name);
    return !QFileInfo(inData).isFile() && QFileInfo(besideExe).isFile() ? besideExe : inData;
}

QString Parameter_File_Path(const AppState &state)
{
    return Path_Join(state.dataDir, QStringLiteral("Ethernet_Update.xml"));
}

QString Firmware_Image_Path(const AppState &state)
{
    return Path_Join(state.Master_Dir, QStringLiteral("TGF520.sim"));
}

void Compile_XML_Parameter(const std::array<QString, 4> &ip, const Update_Options &options,
                           const AppState &state)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Ethernet_Update");
    Add(root, "Version", "1000");
    Xml::Add_Text_Element(root, "Title",
                          Maker::Web_Domain + QStringLiteral(" - ") + state.SW_Code
                              + QStringLiteral(" Ethernet Update"));
    Xml::Add_Text_Element(root, "IP_Address_Dev", QStringList(ip.begin(), ip.end()).join(u'.'));
    Add(root, "Application_Port", "10000");
    Add(root, "Boot_Port", "2008");
    Add(root, "Boot_Port_Sec", "2007");
    Add(root, "Address_Protection", "0x78000");
    Add(root.append_child("Protections"), "Protection", "0x106");
    pugi::xml_node operations = root.append_child("Operations");

    if (options.Firmware) {
        // The device stays in its boot loader when the configuration follows.
        Add_Operation(operations, {Firmware_Image_Path(state), "0x8000", "1", options.Read_Firm, "1", "0x78100",
                                   !options.Conf});
    }
    if (options.Conf) {
        Add_Operation(operations, {Image_Path(state), "0x5A000", "2", options.Read_Conf, "0",
                                   "0x50100", true});
    }
    Xml::Save_File(doc, Parameter_File_Path(state));
}
