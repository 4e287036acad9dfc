/*
 * Hands a web address to the desktop's handler through QDesktopServices.
 */
#include "platform/OpenUrl.h"

#include <QDesktopServices>

bool openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
