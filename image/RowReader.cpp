/*
 * Indexes one XML row at a time for the image compiler and hands out its cells by layout column
 * number. startRow records the row's attributes in m_value. text, toInt, toInt64, flag and their
 * optional forms read from that index, and every problem ends in fail, which throws a
 * GatewrightError naming the file, row, section and attribute. The stored values point into the
 * pugixml document, so they last only as long as that document does and until the next startRow.
 * wide converts one UTF-8 view into a reused UTF-16 buffer.
 */
#include "image/RowReader.h"

#include "platform/GatewrightError.h"
#include "platform/Text.h"
#include "tables/YesRules.h"

#include <QDir>
#include <QStringDecoder>
#include <cstring>

RowReader::RowReader(const QString &path, const char *section, const TableLayout &layout)
    : m_path(QDir::toNativeSeparators(path)), m_section(section), m_layout(layout)
{
    // m_value has MaxColumns + 1 slots and is indexed from 1, so a layout with more columns would
    // write past it.
    Q_ASSERT(layout.columns.size() <= size_t(MaxColumns));
}

void RowReader::startRow(pugi::xml_node row, int number)
{
    m_number = number;
    // Every column starts absent, so an attribute of the previous row never shows through in this
    // one.
    m_value.fill(nullptr);
    const int columns = int(m_layout.columns.size());
    // The writers put the attributes in column order, so the next column is tried
    // first; a file in another order is searched. The first of two equal names counts.
    int next = 0;
    for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute()) {
        const char *name = a.name();
        // Example with columns Enable, Name, Port and attributes Enable, Port: Enable matches slot
        // 0 and next becomes 1; Port does not match Name, so the search from 0 finds it at 2.
        int col = next;
        if (col >= columns || std::strcmp(name, m_layout.columns[size_t(col)].attribute) != 0) {
            col = 0;
            while (col < columns && std::strcmp(name, m_layout.columns[size_t(col)].attribute) != 0)
                ++col;
        }
        if (col < columns) {
            // Slot col + 1 keeps m_value numbered like the columns, from 1.
            if (!m_value[size_t(col + 1)])
                m_value[size_t(col + 1)] = a.value();
            // next moves on even for a repeated name, so the fast guess follows the file's own
            // order.
            next = col + 1;
        }
    }
}

bool RowReader::taken()
{
    // Column 1 is Enable in every layout.
    const std::optional<QUtf8StringView> enable = optionalText(1);
    return !enable || enabledForCompiler(*enable);
}

QStringView RowReader::wide(QUtf8StringView text)
{
    const qsizetype size = text.size();
    m_buffer.resize(size); // UTF-16 never needs more units than UTF-8 has bytes
    qsizetype i = 0;
    // Bytes below 0x80 are ASCII and map one to one to UTF-16 units, so the decoder is only needed
    // from the first other byte on.
    while (i < size && static_cast<unsigned char>(text[i]) < 0x80) {
        m_buffer[i] = char16_t(text[i]);
        ++i;
    }
    if (i < size) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QChar *begin = reinterpret_cast<QChar *>(m_buffer.data());
        // appendToBuffer returns the end of what it wrote, so subtracting begin gives the whole
        // length, including the ASCII prefix.
        i = decoder.appendToBuffer(begin + i, QByteArrayView(text.data() + i, size - i)) - begin;
    }
    return QStringView(m_buffer.constData(), i);
}

namespace {

QString notAnInteger(QUtf8StringView text)
{
    return QStringLiteral("is not an integer: \"%1\"").arg(QString::fromUtf8(text.data(), text.size()));
}

} // namespace

qint32 RowReader::toInt(int col)
{
    // text already fails for an absent attribute, so absence and an unreadable number both end in
    // fail.
    const QUtf8StringView cellText = text(col);
    const std::optional<qint32> value = intValue(cellText);
    if (!value)
        fail(col, notAnInteger(cellText));
    return *value;
}

qint64 RowReader::toInt64(int col)
{
    const QUtf8StringView cellText = text(col);
    const std::optional<qint64> value = int64Value(cellText);
    if (!value)
        fail(col, notAnInteger(cellText));
    return *value;
}

bool RowReader::flag(int col)
{
    return flagForCompiler(text(col));
}

bool RowReader::optionalFlag(int col)
{
    const std::optional<QUtf8StringView> text = optionalText(col);
    return text && flagForCompiler(*text);
}

void RowReader::fail(int col, const QString &problem) const
{
    // Column numbers count from 1 and layout.columns from 0, so column 1 is named by columns[0].
    throw GatewrightError(QStringLiteral("%1: row %2 of %3: attribute %4 %5")
                              .arg(m_path)
                              .arg(m_number)
                              .arg(QLatin1String(m_section), QLatin1String(m_layout.columns[size_t(col - 1)].attribute),
                                   problem));
}
