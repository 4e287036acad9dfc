/*
 * Builds the ordered list of language folders and returns the path of a file in the first folder
 * that holds it.
 */
#include "shell/LanguageFolders.h"

#include "shell/AppState.h"
#include "platform/Paths.h"

#include <QFileInfo>

QStringList languageDirs(const AppState &state)
{
    QStringList dirs{state.Language_Dir};
    // The shipped folder is left out when portable or when it equals the user's, so no folder is
    // searched twice.
    if (!state.shippedLanguageDir.isEmpty() && state.shippedLanguageDir != state.Language_Dir)
        dirs << state.shippedLanguageDir;
    return dirs;
}

QString findLanguageFile(const QStringList &dirs, const QString &fileName)
{
    for (const QString &dir : dirs) {
        const QString path = pathJoin(dir, fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}
