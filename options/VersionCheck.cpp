/*
 * Asks a server whether a newer version exists and compares its answer with the built-in version.
 * Check_Version builds the query address, fetchAnswer makes one GET and blocks in a local event
 * loop until it ends, and isNewerVersion turns both texts into four-digit numbers through
 * Conv_Version. Every failure along the way becomes an empty answer, which never counts as newer.
 */
#include "options/VersionCheck.h"

#include "shell/Product.h"
#include "platform/Text.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

int Conv_Version(const QString &Ver_str)
{
    // Only the text after the first blank is kept: "VER. 1.105" keeps "1.105". A text without a
    // blank is read whole.
    const qsizetype blank = Ver_str.indexOf(u' ');
    const QString kept = strip(blank < 0 ? QStringView(Ver_str) : QStringView(Ver_str).mid(blank + 1));
    if (kept.size() < 5)
        return -1;
    // The dot at index 1 is skipped: "1.105" gives "1105", then 1105. A non-digit among these
    // characters makes intOr return -1.
    const QString digits = QString(kept[0]) + kept[2] + kept[3] + kept[4];
    return intOr(digits, -1);
}

bool isNewerVersion(const QString &answer, const QString &builtIn)
{
    // Upper-casing serves only this comparison, so "ver. 0.000" also names no version.
    const QString r = upperAscii(strip(answer));
    if (r.isEmpty() || r == QLatin1String("VER. 0.000"))
        return false;
    const int a = Conv_Version(builtIn);
    const int b = Conv_Version(strip(answer));
    // Built-in "1.104" (1104) and answer "VER. 1.105" (1105) give true; equal versions or an
    // unreadable side give false.
    return a != -1 && b != -1 && b > a;
}

QString fetchAnswer(const QUrl &url, const VersionQueryLimits &limits)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept",
                         "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(request);
    QByteArray body;
    bool refused = false; // the time-out passed or the answer grew too long
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > limits.maxAnswerBytes) {
            refused = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The timer has the loop as its context, so it cannot fire after this function returns. Its
    // abort makes the reply finish, which quits the loop.
    QTimer::singleShot(limits.timeoutMs, &loop, [&] {
        refused = true;
        reply->abort();
    });
    // An already finished reply would not emit finished again, so the loop would never be quit.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    body += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The size is checked again because the final readAll can pass the limit. A redirect status
    // (3xx) is not followed and fails here.
    const bool ok = !refused && reply->error() == QNetworkReply::NoError && status >= 200
                    && status < 300 && body.size() <= limits.maxAnswerBytes;
    delete reply;
    return ok ? QString::fromUtf8(body) : QString();
}

bool Check_Version(const QString &swCode, const QUrl &server, const VersionQueryLimits &limits)
{
    return isNewerVersion(fetchAnswer(Maker::versionQueryUrl(swCode, server), limits),
                            Product::Version);
}
