#pragma once

#include "tables/Table.h"

#include <QString>
#include <QStringList>

#include <optional>

// The text a cell stores when a text is typed or pasted into it, or nothing when
// its column refuses the text:
//  - a text column stores the text as it is;
//  - a drop-down stores the item that equals the text without regard to case and
//    edge blanks (empty stays empty) and refuses any other text;
//  - an editable drop-down stores the matching item, else the text as it is;
//  - a check box stores "Y" for Y, yes, true, 1, x and "N" for N, no, false, 0
//    and empty (any case, edge blanks ignored), and refuses any other text.
// items: the column's drop-down items.
std::optional<QString> acceptedText(ColumnKind kind, const QStringList &items, const QString &text);
