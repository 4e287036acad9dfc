/*
 * Builds paths with native separators and checks whether one name is portable as a file or folder
 * name.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>

QString pathJoin(const QString &dir, const QString &name)
{
    // dir must not end with a separator, or the result holds two. For example "/tmp" and "a" give
    // "/tmp/a".
    return QDir::toNativeSeparators(dir + QLatin1Char('/') + name);
}

QString executableDir()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

bool isSafeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        // Refuses the control characters U+0000 to U+001F and DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        if (QStringLiteral("/\\<>:\"|?*").contains(c))
            return false;
    }
    const QChar last = name.back();
    if (last == QLatin1Char(' ') || last == QLatin1Char('.'))
        return false;
    // Windows refuses device names, with or without an extension.
    const QString base = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList reserved = {
        QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL"),
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
        QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
        QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"), QStringLiteral("LPT7"),
        QStringLiteral("LPT8"), QStringLiteral("LPT9")};
    return !reserved.contains(base);
}
