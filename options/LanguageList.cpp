#include "options/LanguageList.h"

#include "platform/Paths.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace LanguageList {

QStringList files(const QString &languageDir)
{
    QStringList names;
    const QFileInfoList entries = QDir(languageDir).entryInfoList(
        {QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &fi : entries) {
        // The owner's write permission is the read-only attribute on Windows and
        // the user's intent on other systems (root may write anything).
        if (fi.permissions() & QFileDevice::WriteOwner)
            names << fi.fileName();
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return names;
}

int onPage(int count, int page)
{
    return std::clamp(count - SlotsPerPage * (page - 1), 0, SlotsPerPage);
}

QString flagPath(const QString &languageDir, const QString &name)
{
    for (const QString &file : {name + QStringLiteral(".bmp"), QStringLiteral("DefaultFlag.bmp")}) {
        const QString path = pathJoin(languageDir, file);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

} // namespace LanguageList
