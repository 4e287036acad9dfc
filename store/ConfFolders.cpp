/*
 * Manages the configuration folders under Projects_Dir: creating, listing, finding and opening
 * them, and deriving the active one's file paths into AppState. Active_Conf_Dir is the shared
 * state, and Set_Files must run after it changes so the three file paths follow it.
 */
#include "store/ConfFolders.h"

#include "shell/AppState.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "shell/Msg.h"

#include <QDir>
#include <QFileInfo>

void Set_Files(AppState &s)
{
    s.File_ParGen = pathJoin(s.Active_Conf_Dir, QStringLiteral("ParGen.xml"));
    s.File_KNX_Access = pathJoin(s.Active_Conf_Dir, QStringLiteral("KNX_SetAccess.xml"));
    s.File_ModbusTCPM_Access = pathJoin(s.Active_Conf_Dir, QStringLiteral("ModbusTCPM_SetAccess.xml"));
}

QString binFolder(const AppState &s)
{
    return pathJoin(s.Active_Conf_Dir, QStringLiteral("bin"));
}

QString imagePath(const AppState &s)
{
    return pathJoin(binFolder(s), QStringLiteral("bank.bin"));
}

// Returns 0 on success, or the Msg row of the error to show.
int createConfiguration(AppState &s, const QString &name)
{
    if (name.isEmpty())
        return Msg::ConfNameEmpty;
    // The name goes to the file system only when it is a plain folder name that
    // every supported system accepts, so a configuration can move between systems.
    if (!isSafeName(name))
        return Msg::ConfNameInvalid;
    const QString dir = pathJoin(s.Projects_Dir, name);
    if (QFileInfo::exists(dir))
        return Msg::ConfNameExists;
    // Names are compared ignoring ASCII case, so "plant" is refused when "Plant" exists, even on a
    // file system where both folders could coexist.
    for (const QString &existing : Load_Existing_Configuration(s.Projects_Dir)) {
        if (equalIgnoringAsciiCase(existing, name))
            return Msg::ConfNameExists;
    }
    if (!QDir().mkdir(dir))
        return Msg::ConfNameInvalid;
    // A failed bin folder is not reported here: writing the image reports it.
    QDir().mkpath(pathJoin(dir, QStringLiteral("bin")));
    s.Active_Conf_Name = name;
    s.Active_Conf_Dir = dir;
    Set_Files(s);
    return 0;
}

QStringList Load_Existing_Configuration(const QString &projectsDir)
{
    QStringList names = QDir(projectsDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort(Qt::CaseInsensitive);
    return names;
}

int Search_Open_Conf(const QStringList &list, const QString &name)
{
    for (int i = 0; i < list.size(); ++i) {
        if (equalIgnoringAsciiCase(list[i], name))
            return i;
    }
    return -1;
}

QString activeFolderName(const AppState &s)
{
    if (s.Active_Conf_Dir.isEmpty())
        return QString();
    // Assumes Active_Conf_Dir is Projects_Dir, then one separator, then the name. With
    // Projects_Dir "/p" and the dir "/p/Plant", mid(3) gives "Plant".
    return s.Active_Conf_Dir.mid(s.Projects_Dir.size() + 1);
}

void openConfiguration(AppState &s, const QString &name)
{
    s.Active_Conf_Name = name;
    s.Active_Conf_Dir = name.isEmpty() ? QString() : pathJoin(s.Projects_Dir, name);
    Set_Files(s);
}

void reopenLastConfiguration(AppState &s)
{
    const QString dir = pathJoin(s.Projects_Dir, s.Active_Conf_Name);
    // The name is kept even when its folder is gone or unsafe; only the folder is cleared.
    if (!s.Active_Conf_Name.isEmpty() && isSafeName(s.Active_Conf_Name) && QFileInfo(dir).isDir())
        s.Active_Conf_Dir = dir;
    else
        s.Active_Conf_Dir.clear();
}
