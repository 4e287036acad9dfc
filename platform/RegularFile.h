#pragma once

#include <QFile>
#include <QString>

// Opens path for reading when it is a regular file (a link to one included).
// A FIFO, a device or a socket in place of a file is refused before anything waits
// on it: the file is opened without blocking and its kind checked on the open handle.
// Throws GatewrightError naming the path and the reason.
void openRegularFile(QFile &file, const QString &path);
