#pragma once

#include <QString>

// Paths are kept with the platform's own separator and never end with one.
QString pathJoin(const QString &dir, const QString &name);

// Folder of the running executable, with the platform's separator.
QString executableDir();

// True when the name can be a single folder or file name on every platform we
// support: no separators, not "." or "..", no control characters, none of
// < > : " | ? *, no trailing blank or dot, and not a reserved Windows device name.
bool isSafeName(const QString &name);
