#pragma once

#include <QString>
#include <QUrl>

// The maker of the gateway as the program names it: its web server and its web
// domain (the start of window captions and of the updater's title). One constant
// each; every web address the program opens or asks is built here.
namespace Maker {

inline const QString Host = QStringLiteral("gatewright.example");
inline const QString WebDomain = QStringLiteral("www.gatewright.example");

// The device this configurator serves, as the maker's pages and the update dialog name it.
inline const QString DeviceCode = QStringLiteral("TGH520");

// http://<Host>: the server asked for the latest version.
QUrl serverUrl();

// The download page of the device: /Home/download/download.asp#TGH520.
QUrl downloadPageUrl();

// The product page of the configurator: /HOME/default.asp?frompg=<swCode>.
QUrl productPageUrl(const QString &swCode);

// The version query on the given server: /home/download/GetversionSW.asp?nomesw=<swCode>.
QUrl versionQueryUrl(const QString &swCode, const QUrl &server = serverUrl());

} // namespace Maker
