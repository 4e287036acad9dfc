/*
 * Opens a file for reading only after confirming it is a regular file. On POSIX the open
 * descriptor is checked; elsewhere the path is checked before opening.
 */
#include "platform/RegularFile.h"

#include "platform/GatewrightError.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw GatewrightError(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

const QString NotRegular = QStringLiteral("not a regular file");

} // namespace

void openRegularFile(QFile &file, const QString &path)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
    // A regular file ignores the flag once open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        refuse(path, qt_error_string(errno));
    struct stat st;
    // fstat inspects the descriptor just opened, so nothing can swap the path between check and
    // use. open follows links, so a link to a regular file passes.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuse(path, NotRegular);
    }
    // On success QFile owns the descriptor and closes it. On failure the code closes it itself.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        refuse(path, file.errorString());
    }
#else
    // A missing path passes here and then fails in open with the system's reason.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
        refuse(path, NotRegular);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(path, file.errorString());
#endif
}
