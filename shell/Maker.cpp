#include "shell/Maker.h"

#include <QUrlQuery>

namespace Maker {

namespace {

QUrl Page(const QUrl &server, const QString &path)
{
    QUrl url = server;
    url.setPath(path);
    return url;
}

QUrl With_Query(QUrl url, const QString &key, const QString &value)
{
    QUrlQuery query;
    query.addQueryItem(key, value);
    url.setQuery(query);
    return url;
}

} // namespace

QUrl Server_Url()
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(Host);
    return url;
}

QUrl Download_Page_Url()
{
    QUrl url = Page(Server_Url(), QStringLiteral("/Home/download/download.asp"));
    url.setFragment(Device_Code);
    return url;
}

QUrl Product_Page_Url(const QString &swCode)
{
    return With_Query(Page(Server_Url(), QStringLiteral("/HOME/default.asp")),
                      QStringLiteral("frompg"), swCode);
}

QUrl Version_Query_Url(const QString &swCode, const QUrl &server)
{
    return With_Query(Page(server, QStringLiteral("/home/download/GetversionSW.asp")),
                      QStringLiteral("nomesw"), swCode);
}

} // namespace Maker
