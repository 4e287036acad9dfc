/*
 * Appends the version as a UTF-8 comment node at the end of the document.
 */
#include "store/VersionComment.h"

#include "shell/Product.h"

void appendVersionComment(pugi::xml_document &doc)
{
    const QByteArray text = QStringLiteral("SW_VERSION = %1").arg(Product::Version).toUtf8();
    doc.append_child(pugi::node_comment).set_value(text.constData());
}
