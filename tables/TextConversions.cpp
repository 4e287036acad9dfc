#include "tables/TextConversions.h"

#include "platform/Text.h"

#include <QVarLengthArray>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

struct Keyword
{
    QLatin1StringView text;
    int value;
};

// The keywords are ASCII, so a UTF-8 text and its UTF-16 form get the same value.
template <typename View, size_t N>
int keywordValue(View text, const std::array<Keyword, N> &keywords, int fallback)
{
    for (const Keyword &k : keywords) {
        if (equalIgnoringAsciiCase(text, k.text))
            return k.value;
    }
    return fallback;
}

constexpr std::array<Keyword, 4> Priorities = {{
    {QLatin1StringView("SYSTEM"), 0},
    {QLatin1StringView("NORMAL"), 1},
    {QLatin1StringView("URGENT"), 2},
    {QLatin1StringView("LOW"), 3},
}};

constexpr std::array<Keyword, 8> Formats = {{
    {QLatin1StringView("NONE"), 0x0000},
    {QLatin1StringView("SWAP16"), 0x1000},
    {QLatin1StringView("SWAP32"), 0x2000},
    {QLatin1StringView("SWAP ALL"), 0x3000},
    {QLatin1StringView("INT TO FLOAT"), 0x4000},
    {QLatin1StringView("FLOAT TO INT"), 0x5000},
    {QLatin1StringView("FLOAT16 TO FLOAT32"), 0x6000},
    {QLatin1StringView("FLOAT16 TO INT"), 0x7000},
}};

template <typename View>
int apciValue(View text)
{
    if (equalIgnoringAsciiCase(text, QLatin1StringView("WRITE")))
        return 0x080;
    if (equalIgnoringAsciiCase(text, QLatin1StringView("READ")))
        return 0;
    return intOr(text, 0);
}

} // namespace

int APCI_Value(QStringView text)
{
    return apciValue(text);
}

int APCI_Value(QUtf8StringView text)
{
    return apciValue(text);
}

int Priority_Value(QStringView text)
{
    return keywordValue(text, Priorities, 1);
}

int Priority_Value(QUtf8StringView text)
{
    return keywordValue(text, Priorities, 1);
}

int Format_Flags(QStringView text)
{
    return keywordValue(text, Formats, 0);
}

int Format_Flags(QUtf8StringView text)
{
    return keywordValue(text, Formats, 0);
}

FloatResult Text_To_Float(QStringView text)
{
    constexpr FloatResult NotANumber{false, 1.0f};
    // The blanks a number may carry at both ends are those QString::trimmed removes.
    const QStringView number = text.trimmed();
    // Read in place, without allocating: the compiler converts a factor for every
    // KNX row. Both separators become ".", so a text holding a thousands separator
    // as well ends up with two and is refused. A character outside the C form of a
    // number refuses the text at once (this also refuses "inf" and "nan").
    QVarLengthArray<char, 64> chars(number.size());
    for (qsizetype i = 0; i < number.size(); ++i) {
        const char16_t c = number[i].unicode();
        if (c == u',' || c == u'.')
            chars[i] = '.';
        else if ((c >= u'0' && c <= u'9') || c == u'e' || c == u'E' || c == u'+' || c == u'-')
            chars[i] = char(c);
        else
            return NotANumber;
    }
    const char *begin = chars.data();
    const char *end = begin + chars.size();
    // from_chars takes no "+" sign; a second sign after it must still be refused.
    if (end - begin > 1 && begin[0] == '+' && begin[1] != '-' && begin[1] != '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Out of range of a double (overflow, or a value so small it reads as zero) is refused.
    if (error != std::errc() || stop != end || !std::isfinite(value)
        || std::fabs(value) > std::numeric_limits<float>::max())
        return NotANumber;
    return {true, float(value)};
}
