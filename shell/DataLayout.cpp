#include "shell/DataLayout.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

DataLayout portableLayout(const QString &folder)
{
    const QString dir = QDir::toNativeSeparators(folder);
    return DataLayout{true, dir, dir, QString()};
}

DataLayout decideDataLayout(const QString &exeDir, const QString &perUserDir)
{
    if (QFileInfo(pathJoin(exeDir, PortableMarker)).isFile()
        || QFileInfo(pathJoin(exeDir, QStringLiteral("PROJECTS"))).isDir())
        return portableLayout(exeDir);
    // <prefix>/bin/Gatewright finds its languages in <prefix>/share/gatewright, wherever
    // the prefix is (/usr for the package, another prefix for a test install).
    const QString shipped = QDir::cleanPath(exeDir + QStringLiteral("/../share/gatewright/LANGUAGE"));
    return DataLayout{false, QDir::toNativeSeparators(exeDir), QDir::toNativeSeparators(perUserDir),
                      QDir::toNativeSeparators(shipped)};
}

DataLayout programDataLayout()
{
    return decideDataLayout(executableDir(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
