#include "platform/Text.h"

#include <limits>

QStringView Strip_View(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString Strip(QStringView text)
{
    return Strip_View(text).toString();
}

namespace {

template <typename T>
std::optional<T> parseDecimal(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate as a negative number so the minimum of the type is reachable.
    const T limit = std::numeric_limits<T>::min();
    T value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const T digit = T(c - u'0');
        if (value < (limit + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == limit)
        return std::nullopt;
    return T(-value);
}

} // namespace

std::optional<qint32> Int_Value(QStringView text)
{
    return parseDecimal<qint32>(text);
}

std::optional<qint64> Int64_Value(QStringView text)
{
    return parseDecimal<qint64>(text);
}

qint32 Int_Or(QStringView text, qint32 fallback)
{
    return Int_Value(text).value_or(fallback);
}

QString Upper_Ascii(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return out;
}

namespace {

char16_t upperAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

} // namespace

bool Equal_Ignoring_Ascii_Case(QStringView a, QStringView b)
{
    // Compared in place: the compiler calls this for every flag of every row.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (upperAscii(a[i].unicode()) != upperAscii(b[i].unicode()))
            return false;
    }
    return true;
}
