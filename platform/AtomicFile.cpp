#include "platform/AtomicFile.h"

#include "platform/GatewrightError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw GatewrightError(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

bool isLink(const QFileInfo &info)
{
    return info.isSymbolicLink() || info.isJunction();
}

const QString LinkRefused = QStringLiteral("it is a symbolic link; the program does not write through links");

// Qt reports some failures of the underlying write only as "Unknown error"; the
// system's own reason (errno) is the one the user can act on.
QString reason(const QFileDevice &file, int systemError)
{
    const QString text = file.errorString();
    if (systemError != 0 && (text.isEmpty() || text == QLatin1String("Unknown error")))
        return qt_error_string(systemError);
    return text;
}

// Why an existing file cannot be written: no permission, or a read-only file system.
QString notWritable(const QString &path)
{
#ifdef Q_OS_UNIX
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return qt_error_string(errno);
#endif
    return QStringLiteral("Permission denied");
}

} // namespace

void writeFileAtomic(const QString &path, const QByteArray &bytes, LinkRule links)
{
    const QFileInfo existing(path);
    if (links == LinkRule::Refuse && isLink(existing))
        fail(path, LinkRefused);
    if (existing.exists() && !existing.isWritable())
        fail(path, notWritable(path));
    QSaveFile file(path);
    // Writing to a read-only file must fail as it does for a plain write, not
    // silently replace the file through the rename.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        fail(path, reason(file, errno));
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail(path, reason(file, errno));
    errno = 0;
    if (!file.commit())
        fail(path, reason(file, errno));
}

void makeRealFolder(const QString &path)
{
    const QFileInfo info(path);
    if (isLink(info))
        fail(path, LinkRefused);
    if (info.exists() && !info.isDir())
        fail(path, QStringLiteral("not a folder"));
    if (!info.exists()) {
        errno = 0;
        if (!QDir().mkdir(path))
            fail(path, errno != 0 ? qt_error_string(errno) : QStringLiteral("the folder cannot be created"));
    }
}
