#pragma once

#include <QString>
#include <QStringList>

// The language files the options dialog offers, six to a page.
namespace LanguageList {

inline constexpr int SlotsPerPage = 6;

// File names (with ".lng") of the language files in languageDir, sorted without
// regard to letter case by the user's locale. Read-only files and folders are
// left out.
QStringList files(const QString &languageDir);

// Pages needed for count files; 0 when there is none.
inline int pageCount(int count) { return (count + SlotsPerPage - 1) / SlotsPerPage; }

// Languages shown on page (from 1): at most six.
int onPage(int count, int page);

// The language name of a file entry: the entry without its extension.
inline QString name(const QString &entry) { return entry.chopped(4); }

// <name>.bmp when it exists, else DefaultFlag.bmp when it exists, else empty.
QString flagPath(const QString &languageDir, const QString &name);

} // namespace LanguageList
