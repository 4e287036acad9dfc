/*
 * Wraps the message, HTML-escaped, in a link to the maker's download page.
 */
#include "shell/UpdateLink.h"

#include "shell/Maker.h"

QString updateLink(const QString &message)
{
    return QStringLiteral("<a href=\"") + Maker::downloadPageUrl().toString() + QStringLiteral("\">")
           + message.toHtmlEscaped() + QStringLiteral("</a>");
}
