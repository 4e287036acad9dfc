#include "platform/OpenUrl.h"

#include <QDesktopServices>

bool Open_Url(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
