#pragma once

#include <QString>
#include <QUrl>

// The maker of the gateway as the program names it: its web server and its web
// domain (the start of window captions and of the updater's title). One constant
// each; every web address the program opens or asks is built here.
namespace Maker {

inline const QString Host = QStringLiteral("gatewright.example");
inline const QString Web_Domain = QStringLiteral("www.gatewright.example");

// The device this configurator serves, as the maker's pages and the update dialog name it.
inline const QString Device_Code = QStringLiteral("TGH520");

// http://<Host>: the server asked for the latest version.
QUrl Server_Url();

// The download page of the device: /Home/download/download.asp#TGH520.
QUrl Download_Page_Url();

// The product page of the configurator: /HOME/default.asp?frompg=<swCode>.
QUrl Product_Page_Url(const QString &swCode);

// The version query on the given server: /home/download/GetversionSW.asp?nomesw=<swCode>.
QUrl Version_Query_Url(const QString &swCode, const QUrl &server = Server_Url());

} // namespace Maker
