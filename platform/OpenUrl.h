#pragma once

#include <QUrl>

// Opens a web address with the desktop's default handler. A page that cannot be
// opened is not reported: the result only tells whether a handler took it.
bool openUrl(const QUrl &url);
