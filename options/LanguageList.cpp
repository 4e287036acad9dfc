/*
 * Lists the language files the options dialog offers, splits them into pages of SlotsPerPage and
 * finds a flag picture for each language. files walks the folders in order, keeps the first file
 * of each name, drops read-only ones and sorts the rest by the locale without regard to case.
 */
#include "options/LanguageList.h"

#include "shell/LanguageFolders.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace LanguageList {

QStringList files(const QStringList &languageDirs)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &dir : languageDirs) {
        // Hidden and system files are listed too; no sort here, since the merged list is sorted at
        // the end.
        const QFileInfoList entries = QDir(dir).entryInfoList(
            {QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
        for (const QFileInfo &fi : entries) {
            // A name is marked seen before its permission is tested, so a read-only file in an
            // earlier folder also hides a writable one of the same name in later folders.
            if (seen.contains(fi.fileName()))
                continue;
            seen.insert(fi.fileName());
            // The owner's write permission is the read-only attribute on Windows and
            // the user's intent on other systems (root may write anything).
            if (fi.permissions() & QFileDevice::WriteOwner)
                names << fi.fileName();
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return names;
}

int onPage(int count, int page)
{
    // With 14 files, page 1 shows 6, page 3 shows 14 - 12 = 2, and page 4 gives a negative count
    // that is clamped to 0.
    return std::clamp(count - SlotsPerPage * (page - 1), 0, SlotsPerPage);
}

QString flagPath(const QStringList &languageDirs, const QString &name)
{
    // The language's own flag is looked for in every folder before the default flag is tried.
    for (const QString &file : {name + QStringLiteral(".bmp"), QStringLiteral("DefaultFlag.bmp")}) {
        const QString path = findLanguageFile(languageDirs, file);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

} // namespace LanguageList
