#include "platform/AtomicFile.h"

#include "platform/GatewrightError.h"

#include <QDir>
#include <QSaveFile>

void writeFileAtomic(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Writing to a read-only file must fail as it does for a plain write, not
    // silently replace the file through the rename.
    file.setDirectWriteFallback(false);
    const auto fail = [&](const QString &reason) {
        throw GatewrightError(QStringLiteral("Cannot write %1: %2")
                                  .arg(QDir::toNativeSeparators(path), reason));
    };
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        fail(QStringLiteral("Permission denied"));
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    if (file.write(bytes) != bytes.size())
        fail(file.errorString());
    if (!file.commit())
        fail(file.errorString());
}
