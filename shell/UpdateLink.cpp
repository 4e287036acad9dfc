#include "shell/UpdateLink.h"

#include "shell/Maker.h"

QString Update_Link(const QString &message)
{
    return QStringLiteral("<a href=\"") + Maker::Download_Page_Url().toString() + QStringLiteral("\">")
           + message.toHtmlEscaped() + QStringLiteral("</a>");
}
