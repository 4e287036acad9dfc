#pragma once

#include <QString>
#include <QStringList>

// The language files the options dialog offers, six to a page.
namespace LanguageList {

inline constexpr int SlotsPerPage = 6;

// File names (with ".lng") of the language files in languageDirs, sorted without
// regard to letter case by the user's locale. A name found in several folders is
// the first folder's file (the user's over the shipped one, shell/LanguageFolders.h);
// it is left out when that file is read-only. Folders are left out.
QStringList files(const QStringList &languageDirs);

// Pages needed for count files; 0 when there is none.
inline int pageCount(int count) { return (count + SlotsPerPage - 1) / SlotsPerPage; }

// Languages shown on page (from 1): at most six.
int onPage(int count, int page);

// The language name of a file entry: the entry without its extension.
inline QString name(const QString &entry) { return entry.chopped(4); }

// <name>.bmp when one of the folders has it, else DefaultFlag.bmp when one has
// that, else empty; the first folder's file wins.
QString flagPath(const QStringList &languageDirs, const QString &name);

} // namespace LanguageList
