#include "tables/TextConversions.h"

#include "platform/Text.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cmath>
#include <limits>

namespace {

struct Keyword
{
    const char16_t *text;
    int value;
};

template <size_t N>
int keywordValue(QStringView text, const std::array<Keyword, N> &keywords, int fallback)
{
    for (const Keyword &k : keywords) {
        if (Equal_Ignoring_Ascii_Case(text, k.text))
            return k.value;
    }
    return fallback;
}

constexpr std::array<Keyword, 4> Priorities = {{
    {u"SYSTEM", 0}, {u"NORMAL", 1}, {u"URGENT", 2}, {u"LOW", 3},
}};

constexpr std::array<Keyword, 8> Formats = {{
    {u"NONE", 0x0000},
    {u"SWAP16", 0x1000},
    {u"SWAP32", 0x2000},
    {u"SWAP ALL", 0x3000},
    {u"INT TO FLOAT", 0x4000},
    {u"FLOAT TO INT", 0x5000},
    {u"FLOAT16 TO FLOAT32", 0x6000},
    {u"FLOAT16 TO INT", 0x7000},
}};

} // namespace

int APCI_Value(QStringView text)
{
    if (Equal_Ignoring_Ascii_Case(text, u"WRITE"))
        return 0x080;
    if (Equal_Ignoring_Ascii_Case(text, u"READ"))
        return 0;
    return Int_Or(text, 0);
}

int Priority_Value(QStringView text)
{
    return keywordValue(text, Priorities, 1);
}

int Format_Flags(QStringView text)
{
    return keywordValue(text, Formats, 0);
}

Float_Result Text_To_Float(QStringView text, QChar separator)
{
    Q_UNUSED(separator) // either separator maps onto the same reading
    // Both separators become the one the parser uses, so a text holding a
    // thousands separator as well ends up with two and is refused.
    QString normalised = text.toString();
    normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(normalised, &ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return {false, 1.0f};
    return {true, float(value)};
}
