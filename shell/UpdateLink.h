#pragma once

#include <QString>

// The link to the maker's download page shown when a newer version exists:
// an anchor element whose shown text is the given message.
QString updateLink(const QString &message);
