#pragma once

#include "tables/Table.h"

#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <QVarLengthArray>
#include <array>
#include <cstring>
#include <optional>
#include <pugixml.hpp>

// The compiler's reader of table rows. It has rules of its own (the editors' loaders
// default and stop differently) and runs over up to 2048 rows, so it finds all the
// attributes of a row in one pass over them and hands out their values as views
// into the parsed document (UTF-8), copying nothing. Columns are those of the
// table's layout.
class RowReader
{
public:
    RowReader(const QString &path, const char *section, const TableLayout &layout);

    // The row element visited next and its number in the section, from 1.
    void startRow(pugi::xml_node row, int number);

    // A row is taken when Enable (column 1 of every table), stripped and
    // upper-cased, is "Y", or when it is absent.
    bool taken();

    // The column's text; an absent attribute stops the run.
    QUtf8StringView text(int col) const
    {
        const char *value = m_value[size_t(col)];
        if (!value)
            fail(col, QStringLiteral("is missing"));
        return QUtf8StringView(value, qsizetype(std::strlen(value)));
    }
    // The column's text, or nullopt when its attribute is absent.
    std::optional<QUtf8StringView> optionalText(int col) const
    {
        const char *value = m_value[size_t(col)];
        if (!value)
            return std::nullopt;
        return QUtf8StringView(value, qsizetype(std::strlen(value)));
    }

    // A text in UTF-16, for the conversions that take it; valid until the next call.
    QStringView wide(QUtf8StringView text);

    // The column as a decimal integer (intValue); absence or another text stops the run.
    qint32 toInt(int col);
    qint64 toInt64(int col);

    // True when the column, upper-cased, is "Y"; an absent attribute stops the run.
    bool flag(int col);
    // The same with an absent attribute counting as not set.
    bool optionalFlag(int col);

    // Stops the run: the error names the file, the row and the attribute.
    [[noreturn]] void fail(int col, const QString &problem) const;

private:
    static constexpr int MaxColumns = 18;

    QString m_path;
    const char *m_section;
    const TableLayout &m_layout;
    int m_number = 0;
    std::array<const char *, MaxColumns + 1> m_value; // by column, 1 to the column count; nullptr: absent
    QVarLengthArray<char16_t, 64> m_buffer;
};
