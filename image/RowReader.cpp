#include "image/RowReader.h"

#include "platform/GatewrightError.h"
#include "platform/Text.h"

#include <QDir>
#include <QStringDecoder>
#include <cstring>

Row_Reader::Row_Reader(const QString &path, const char *section, const Table_Layout &layout)
    : m_Path(QDir::toNativeSeparators(path)), m_Section(section), m_Layout(layout)
{
    Q_ASSERT(layout.Columns.size() <= size_t(Max_Columns));
}

void Row_Reader::Start_Row(pugi::xml_node row, int number)
{
    m_Number = number;
    m_Value.fill(nullptr);
    const int columns = int(m_Layout.Columns.size());
    // The writers put the attributes in column order, so the next column is tried
    // first; a file in another order is searched. The first of two equal names counts.
    int next = 0;
    for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute()) {
        const char *name = a.name();
        int col = next;
        if (col >= columns || std::strcmp(name, m_Layout.Columns[size_t(col)].Attribute) != 0) {
            col = 0;
            while (col < columns && std::strcmp(name, m_Layout.Columns[size_t(col)].Attribute) != 0)
                ++col;
        }
        if (col < columns) {
            if (!m_Value[size_t(col + 1)])
                m_Value[size_t(col + 1)] = a.value();
            next = col + 1;
        }
    }
}

bool Row_Reader::Taken()
{
    const std::optional<QUtf8StringView> enable = Optional_Text(1);
    return !enable || Equal_Ignoring_Ascii_Case(Strip_View(*enable), QLatin1StringView("Y"));
}

QStringView Row_Reader::Wide(QUtf8StringView text)
{
    const qsizetype size = text.size();
    m_Buffer.resize(size); // UTF-16 never needs more units than UTF-8 has bytes
    qsizetype i = 0;
    while (i < size && static_cast<unsigned char>(text[i]) < 0x80) {
        m_Buffer[i] = char16_t(text[i]);
        ++i;
    }
    if (i < size) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QChar *begin = reinterpret_cast<QChar *>(m_Buffer.data());
        i = decoder.appendToBuffer(begin + i, QByteArrayView(text.data() + i, size - i)) - begin;
    }
    return QStringView(m_Buffer.constData(), i);
}

namespace {

QString notAnInteger(QUtf8StringView text)
{
    return QStringLiteral("is not an integer: \"%1\"").arg(QString::fromUtf8(text.data(), text.size()));
}

} // namespace

qint32 Row_Reader::Int(int col)
{
    const QUtf8StringView text = Text(col);
    const std::optional<qint32> value = Int_Value(text);
    if (!value)
        Fail(col, notAnInteger(text));
    return *value;
}

qint64 Row_Reader::Int64(int col)
{
    const QUtf8StringView text = Text(col);
    const std::optional<qint64> value = Int64_Value(text);
    if (!value)
        Fail(col, notAnInteger(text));
    return *value;
}

bool Row_Reader::Flag(int col)
{
    return Equal_Ignoring_Ascii_Case(Text(col), QLatin1StringView("Y"));
}

bool Row_Reader::Optional_Flag(int col)
{
    const std::optional<QUtf8StringView> text = Optional_Text(col);
    return text && Equal_Ignoring_Ascii_Case(*text, QLatin1StringView("Y"));
}

void Row_Reader::Fail(int col, const QString &problem) const
{
    throw GatewrightError(QStringLiteral("%1: row %2 of %3: attribute %4 %5")
                              .arg(m_Path)
                              .arg(m_Number)
                              .arg(QLatin1String(m_Section), QLatin1String(m_Layout.Columns[size_t(col - 1)].Attribute),
                                   problem));
}
