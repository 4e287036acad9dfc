/*
 * Reads and writes the settings file. readSettings fills AppState with defaults and then with
 * whatever the file holds. Save_Setting writes the same values back in the same element layout, so
 * a saved file reads back unchanged.
 */
#include "shell/SettingsFile.h"

#include "shell/AppState.h"
#include "platform/GatewrightError.h"
#include "platform/Paths.h"
#include "platform/Xml.h"

#include <QFileInfo>

QString settingsFilePath(const AppState &state)
{
    return pathJoin(state.dataDir, QStringLiteral("Gatewright.xml"));
}

namespace {

// Text of group/item under the root, or nullopt when either lookup fails.
std::optional<QString> item(pugi::xml_node root, const char *group, const char *name)
{
    const pugi::xml_node g = Xml::child(root, group);
    if (!g)
        return std::nullopt;
    return Xml::childText(g, name);
}

} // namespace

bool readSettings(AppState &state)
{
    // Defaults go in first so that every return path, including a missing or broken file, leaves
    // the five values set.
    state.Active_Conf_Name.clear();
    state.Last_IP_Address = QStringLiteral("192.168.2.205");
    state.Language = QStringLiteral("English");
    state.Enable_Internet = false;
    state.Enable_Update = false;

    const QString path = settingsFilePath(state);
    // Only here and on a load failure is Active_Conf_Dir cleared; a successful read leaves it as
    // it was.
    if (!QFileInfo(path).isFile()) {
        state.Active_Conf_Dir.clear();
        return false;
    }
    pugi::xml_document doc;
    try {
        Xml::loadFile(doc, path);
    } catch (const GatewrightError &) {
        state.Active_Conf_Dir.clear();
        return false;
    }
    // The first node is the root, whatever it is: a file that starts with a
    // declaration or a comment gives every default.
    const pugi::xml_node root = Xml::firstNode(doc);
    state.Active_Conf_Name = item(root, "lastproj", "projectname").value_or(QString());
    state.Last_IP_Address = item(root, "lastipadd", "ipaddress").value_or(QStringLiteral("192.168.2.205"));
    state.Language = item(root, "lastlang", "language").value_or(QStringLiteral("English"));
    const pugi::xml_node internet = Xml::child(root, "lastinternet");
    // Only the exact text "1" turns a switch on; "true", "01" or an empty element all read as off.
    state.Enable_Internet = Xml::childText(internet, "enable_internet") == QStringLiteral("1");
    state.Enable_Update = Xml::childText(internet, "enable_update") == QStringLiteral("1");
    return true;
}

void Save_Setting(const AppState &state)
{
    pugi::xml_document doc;
    // The root name is written, but readSettings never checks it. Because each save builds a new
    // document, elements other than these five are not kept.
    pugi::xml_node root = doc.append_child("Conf_Settings");
    Xml::addTextElement(root.append_child("lastproj"), "projectname", state.Active_Conf_Name);
    Xml::addTextElement(root.append_child("lastipadd"), "ipaddress", state.Last_IP_Address);
    Xml::addTextElement(root.append_child("lastlang"), "language", state.Language);
    pugi::xml_node internet = root.append_child("lastinternet");
    Xml::addTextElement(internet, "enable_internet", state.Enable_Internet ? QStringLiteral("1") : QStringLiteral("0"));
    Xml::addTextElement(internet, "enable_update", state.Enable_Update ? QStringLiteral("1") : QStringLiteral("0"));
    Xml::saveFile(doc, settingsFilePath(state));
}
