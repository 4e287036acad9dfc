/*
 * Reads a file chosen for import and decodes it to text. It refuses a file that cannot be opened,
 * is too large, or cannot be decoded, each with a message naming the file.
 */
#include "import/ImportText.h"

#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"

#include <QDir>
#include <QFile>

namespace {

// Far more than any table or group address export; larger files are not read.
constexpr qint64 MaxImportMiB = 64;

} // namespace

QString decodeImportBytes(const QByteArray &bytes, const QString &name, const MessageTable &messages)
{
    // decodeLngBytes gives nullopt when the bytes cannot be decoded.
    std::optional<QString> text = decodeLngBytes(bytes);
    if (!text)
        throw GatewrightError(messages[Msg::ImportNotText].arg(name));
    return *std::move(text);
}

QString readImportFile(const QString &path, const MessageTable &messages)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GatewrightError(messages[Msg::ImportCannotRead].arg(name, file.errorString()));
    // The size is checked before reading: the limit is 64*1024*1024 = 67108864 bytes.
    if (file.size() > MaxImportMiB * 1024 * 1024)
        throw GatewrightError(messages[Msg::ImportTooLarge].arg(name).arg(MaxImportMiB));
    return decodeImportBytes(file.readAll(), name, messages);
}
