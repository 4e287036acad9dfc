/*
 * Builds the maker's web addresses on a plain-http host: each one copies a server URL, replaces
 * its path, then adds either a fragment or a single query item.
 */
#include "shell/Maker.h"

#include <QUrlQuery>

namespace Maker {

namespace {

QUrl page(const QUrl &server, const QString &path)
{
    QUrl url = server;
    url.setPath(path);
    return url;
}

// setQuery replaces any query already on url with just this one item.
QUrl withQuery(QUrl url, const QString &key, const QString &value)
{
    QUrlQuery query;
    query.addQueryItem(key, value);
    url.setQuery(query);
    return url;
}

} // namespace

QUrl serverUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(Host);
    return url;
}

QUrl downloadPageUrl()
{
    QUrl url = page(serverUrl(), QStringLiteral("/Home/download/download.asp"));
    url.setFragment(DeviceCode);
    return url;
}

QUrl productPageUrl(const QString &swCode)
{
    return withQuery(page(serverUrl(), QStringLiteral("/HOME/default.asp")),
                      QStringLiteral("frompg"), swCode);
}

QUrl versionQueryUrl(const QString &swCode, const QUrl &server)
{
    return withQuery(page(server, QStringLiteral("/home/download/GetversionSW.asp")),
                      QStringLiteral("nomesw"), swCode);
}

} // namespace Maker
