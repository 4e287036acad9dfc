#include "platform/Text.h"

#include <limits>

namespace {

// The code of one unit of a UTF-16 or UTF-8 text (bytes as 0..255).
char16_t unit(QChar c)
{
    return c.unicode();
}

char16_t unit(char c)
{
    return static_cast<unsigned char>(c);
}

char16_t unit(QLatin1Char c)
{
    return c.unicode();
}

template <typename View>
View stripView(View text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && unit(text[begin]) <= 0x20)
        ++begin;
    while (end > begin && unit(text[end - 1]) <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QStringView stripView(QStringView text)
{
    return stripView(text);
}

QUtf8StringView stripView(QUtf8StringView text)
{
    return stripView(text);
}

QString strip(QStringView text)
{
    return stripView(text).toString();
}

namespace {

template <typename T, typename View>
std::optional<T> parseDecimal(View text)
{
    qsizetype i = 0;
    while (i < text.size() && unit(text[i]) == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (unit(text[i]) == u'+' || unit(text[i]) == u'-')) {
        negative = unit(text[i]) == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate as a negative number so the minimum of the type is reachable.
    // value * 10 - digit stays in range while value is above limit / 10, or equal
    // to it with a digit no greater than the limit's last one.
    constexpr T limit = std::numeric_limits<T>::min();
    constexpr T cutoff = limit / 10;
    constexpr T lastDigit = -(limit % 10);
    T value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = unit(text[i]);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const T digit = T(c - u'0');
        if (value < cutoff || (value == cutoff && digit > lastDigit))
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

std::optional<qint32> intValue(QStringView text)
{
    return parseDecimal<qint32>(text);
}

std::optional<qint64> int64Value(QStringView text)
{
    return parseDecimal<qint64>(text);
}

qint32 intOr(QStringView text, qint32 fallback)
{
    return intValue(text).value_or(fallback);
}

std::optional<qint32> intValue(QUtf8StringView text)
{
    return parseDecimal<qint32>(text);
}

std::optional<qint64> int64Value(QUtf8StringView text)
{
    return parseDecimal<qint64>(text);
}

qint32 intOr(QUtf8StringView text, qint32 fallback)
{
    return intValue(text).value_or(fallback);
}

QString upperAscii(QStringView text)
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

template <typename A, typename B>
bool equalIgnoringAsciiCase(A a, B b)
{
    // Compared in place: the compiler calls this for every flag of every row.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (upperAscii(unit(a[i])) != upperAscii(unit(b[i])))
            return false;
    }
    return true;
}

} // namespace

bool equalIgnoringAsciiCase(QStringView a, QStringView b)
{
    return equalIgnoringAsciiCase(a, b);
}

bool equalIgnoringAsciiCase(QStringView a, QLatin1StringView asciiB)
{
    return equalIgnoringAsciiCase(a, asciiB);
}

bool equalIgnoringAsciiCase(QUtf8StringView a, QLatin1StringView asciiB)
{
    return equalIgnoringAsciiCase(a, asciiB);
}
