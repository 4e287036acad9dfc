#pragma once

#include <QString>
#include <QStringList>

struct AppState;

// The language files and flags the program sees: the user's LANGUAGE folder over
// the languages installed with the program. A file of the user's wins over a
// shipped file of the same name; nothing is copied, so an upgrade brings new texts.

// The folders to look in, the user's first; one folder in a portable install.
QStringList languageDirs(const AppState &state);

// Path of the first file named fileName in dirs, or empty when none has it.
QString findLanguageFile(const QStringList &dirs, const QString &fileName);
