#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class MessageTable;

// What an importer noticed but did not refuse: the file's line (1-based; 0 for
// the file as a whole) and the text the user sees.
struct ImportWarning
{
    int line;
    QString text;

    bool operator==(const ImportWarning &) const = default;
};
using ImportWarnings = QList<ImportWarning>;

// Bytes of a file to import as text, by the rule of the language files: a
// byte-order mark selects UTF-8 or UTF-16, else UTF-8 when valid, else
// Windows-1252. name is the file's name in the message. Throws GatewrightError
// when the bytes break the encoding their mark announces.
QString decodeImportBytes(const QByteArray &bytes, const QString &name, const MessageTable &messages);

// The whole file, at most 64 MiB, decoded as above. Throws GatewrightError.
QString readImportFile(const QString &path, const MessageTable &messages);
