#pragma once

// The loaders read files by path, so a fuzz input is written to a file first: in
// one folder per process, in memory where the system offers one (/dev/shm).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline QString fuzzPath(const char *name)
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/gatewright-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/gatewright-fuzz-XXXXXX"));
    if (!dir.isValid())
        std::abort();
    return dir.filePath(QString::fromLatin1(name));
}

// Writes the bytes as the file name and gives its path; size 0 means the file is
// absent (the loaders' "missing file" path).
inline QString fuzzFile(const char *name, const std::uint8_t *data, std::size_t size, bool present = true)
{
    const QString path = fuzzPath(name);
    QFile::remove(path);
    if (present) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    return path;
}
