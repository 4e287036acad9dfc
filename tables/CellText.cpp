/*
 * Turns typed or pasted text into what a cell of a given column kind stores, matching drop-down
 * items and check-box words without regard to case.
 */
#include "tables/CellText.h"

#include <array>

namespace {

// Returns the list's own item, so typing auto against an item Auto stores Auto.
const QString *matchingItem(const QStringList &items, QStringView text)
{
    for (const QString &item : items) {
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

std::optional<QString> checkBoxText(QStringView text)
{
    static const std::array<QStringView, 5> On = {u"y", u"yes", u"true", u"1", u"x"};
    // The empty word makes a blank cell read as unchecked.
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

std::optional<QString> acceptedText(ColumnKind kind, const QStringList &items, const QString &text)
{
    // Only a text column keeps the text untrimmed; every other kind compares the trimmed text.
    const QStringView trimmed = QStringView(text).trimmed();
    switch (kind) {
    case ColumnKind::Text:
        return text;
    case ColumnKind::CheckBox:
        return checkBoxText(trimmed);
    case ColumnKind::DropDown:
        if (trimmed.isEmpty())
            return QString();
        if (const QString *item = matchingItem(items, trimmed))
            return *item;
        return std::nullopt;
    case ColumnKind::EditableDropDown:
        // A blank text never matches an item here and is stored as typed, blanks included.
        if (const QString *item = matchingItem(items, trimmed); item && !trimmed.isEmpty())
            return *item;
        return text;
    }
    return std::nullopt;
}
