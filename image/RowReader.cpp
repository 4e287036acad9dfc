#include "image/RowReader.h"

#include "platform/GatewrightError.h"
#include "platform/Text.h"

#include <QDir>
#include <QStringDecoder>
#include <cstring>

Row_Reader::Row_Reader(const QString &path, const char *section)
    : m_Path(QDir::toNativeSeparators(path)), m_Section(section)
{
}

void Row_Reader::Start_Row(pugi::xml_node row, int number)
{
    m_Row = row;
    m_Number = number;
}

bool Row_Reader::Taken()
{
    const std::optional<QStringView> enable = Optional_Text("Enable");
    return !enable || Equal_Ignoring_Ascii_Case(Strip_View(*enable), u"Y");
}

std::optional<QStringView> Row_Reader::Optional_Text(const char *name)
{
    const pugi::xml_attribute attribute = m_Row.attribute(name);
    if (!attribute)
        return std::nullopt;
    const char *utf8 = attribute.value();
    const qsizetype size = qsizetype(std::strlen(utf8));
    m_Buffer.resize(size); // UTF-16 never needs more units than UTF-8 has bytes
    qsizetype i = 0;
    while (i < size && static_cast<unsigned char>(utf8[i]) < 0x80) {
        m_Buffer[i] = char16_t(utf8[i]);
        ++i;
    }
    if (i < size) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QChar *out = reinterpret_cast<QChar *>(m_Buffer.data()) + i;
        const QChar *end = decoder.appendToBuffer(out, QByteArrayView(utf8 + i, size - i));
        i = end - reinterpret_cast<QChar *>(m_Buffer.data());
    }
    return QStringView(m_Buffer.constData(), i);
}

QStringView Row_Reader::Text(const char *name)
{
    const std::optional<QStringView> text = Optional_Text(name);
    if (!text)
        Fail(name, QStringLiteral("is missing"));
    return *text;
}

namespace {

QString quoted(QStringView text)
{
    return QLatin1Char('"') + text.toString() + QLatin1Char('"');
}

} // namespace

qint32 Row_Reader::Int(const char *name)
{
    const QStringView text = Text(name);
    const std::optional<qint32> value = Int_Value(text);
    if (!value)
        Fail(name, QStringLiteral("is not an integer: ") + quoted(text));
    return *value;
}

qint64 Row_Reader::Int64(const char *name)
{
    const QStringView text = Text(name);
    const std::optional<qint64> value = Int64_Value(text);
    if (!value)
        Fail(name, QStringLiteral("is not an integer: ") + quoted(text));
    return *value;
}

bool Row_Reader::Flag(const char *name)
{
    return Equal_Ignoring_Ascii_Case(Text(name), u"Y");
}

bool Row_Reader::Optional_Flag(const char *name)
{
    const std::optional<QStringView> text = Optional_Text(name);
    return text && Equal_Ignoring_Ascii_Case(*text, u"Y");
}

void Row_Reader::Fail(const char *name, const QString &problem) const
{
    throw GatewrightError(QStringLiteral("%1: row %2 of %3: attribute %4 %5")
                              .arg(m_Path)
                              .arg(m_Number)
                              .arg(QLatin1String(m_Section), QLatin1String(name), problem));
}
