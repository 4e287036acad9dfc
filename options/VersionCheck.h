#pragma once

#include "shell/Maker.h"

#include <QString>
#include <QUrl>

// The version number of a version text "d.ddd" ("1.104" gives 1104): the text after
// its first blank, if any, trimmed, read from its first, third, fourth and fifth
// characters; -1 when it is not a version.
int Conv_Version(const QString &Ver_str);

// True when the server's answer ("VER. 1.105") names a version newer than builtIn.
// An empty answer and "VER. 0.000" name none.
bool isNewerVersion(const QString &answer, const QString &builtIn);

// Limits of the one HTTP request of the version check.
struct VersionQueryLimits
{
    int timeoutMs = 10000;           // the whole exchange
    qint64 maxAnswerBytes = 65536;  // a longer answer is refused
};

// The answer body of one HTTP GET of url (cookies off, no redirects followed), or an
// empty text on any failure: no connection, an error status, the time-out, an answer
// over the size limit. Waits in a local event loop that takes no user input.
QString fetchAnswer(const QUrl &url, const VersionQueryLimits &limits = {});

// Asks the server whether a version of the configurator swCode newer than the
// built-in Product::Version exists. Every failure counts as no newer version.
bool Check_Version(const QString &swCode, const QUrl &server = Maker::serverUrl(),
                   const VersionQueryLimits &limits = {});
