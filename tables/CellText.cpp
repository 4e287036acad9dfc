#include "tables/CellText.h"

#include <array>

namespace {

const QString *Matching_Item(const QStringList &items, QStringView text)
{
    for (const QString &item : items) {
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

std::optional<QString> Check_Box_Text(QStringView text)
{
    static const std::array<QStringView, 5> On = {u"y", u"yes", u"true", u"1", u"x"};
    static const std::array<QStringView, 5> Off = {u"n", u"no", u"false", u"0", u""};
    for (QStringView word : On) {
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Y");
    }
    for (QStringView word : Off) {
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return QStringLiteral("N");
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> Accepted_Text(Column_Kind kind, const QStringList &items, const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    switch (kind) {
    case Column_Kind::Text:
        return text;
    case Column_Kind::Check_Box:
        return Check_Box_Text(trimmed);
    case Column_Kind::Drop_Down:
        if (trimmed.isEmpty())
            return QString();
        if (const QString *item = Matching_Item(items, trimmed))
            return *item;
        return std::nullopt;
    case Column_Kind::Editable_Drop_Down:
        if (const QString *item = Matching_Item(items, trimmed); item && !trimmed.isEmpty())
            return *item;
        return text;
    }
    return std::nullopt;
}
