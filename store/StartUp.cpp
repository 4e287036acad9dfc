#include "store/StartUp.h"

#include "platform/Paths.h"
#include "shell/SettingsFile.h"
#include "store/ConfFolders.h"

#include <QDir>

void startUp(Application &app, const DataLayout &layout)
{
    AppState &s = app.State;
    s.Exe_Dir = layout.exeDir;
    s.dataDir = layout.dataDir;
    s.Master_Dir = pathJoin(s.dataDir, QStringLiteral("MASTER"));
    s.Projects_Dir = pathJoin(s.dataDir, QStringLiteral("PROJECTS"));
    s.Language_Dir = pathJoin(s.dataDir, QStringLiteral("LANGUAGE"));
    s.shippedLanguageDir = layout.shippedLanguageDir;
    // A folder that cannot be created is not reported: work inside it fails later.
    // mkpath also makes a per-user data folder on the first start.
    for (const QString &dir : {s.Master_Dir, s.Projects_Dir, s.Language_Dir})
        QDir().mkpath(dir);
    s.Active_Conf_Name.clear();
    readSettings(s);
    s.SW_Code = QStringLiteral("TGS520");
    s.SW_Desc = QStringLiteral("Modbus TCP Master / KNX - Converter");
    Load_Language(app.Messages, s);
    reopenLastConfiguration(s);
    Set_Files(s);
    app.Row_Clipboard.clear();
}

void shutDown(const Application &app)
{
    Save_Setting(app.State);
}
