#pragma once

#include <QByteArray>
#include <QString>

// Which symbolic links a save may pass through.
enum class LinkRule {
    // The program's own files (configuration files, settings, updater parameters): a
    // folder may come from someone else, so a link in place of the file is refused,
    // never followed, and nothing outside is overwritten.
    Refuse,
    // A path the user typed: written where it leads.
    Follow,
};

// Replaces the file at path with bytes in one step: a temporary file in the same
// folder is written, flushed and renamed over the old one, so a crash or a full disk
// never leaves a half-written file. Throws GatewrightError naming the path and the
// system's reason.
void writeFileAtomic(const QString &path, const QByteArray &bytes, LinkRule links = LinkRule::Refuse);

// Creates the folder at path when it is missing (its parent must exist). Throws
// GatewrightError when it cannot be created, or when path is a link or not a folder:
// a save into it must not land outside.
void makeRealFolder(const QString &path);
