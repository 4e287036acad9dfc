#include "import/DptSizes.h"

#include "platform/Text.h"

#include <QList>
#include <algorithm>
#include <array>

namespace {

struct MainTypeSize
{
    int main;
    DptSize size;
};

// Value sizes of the main types, from the format of each main type in the KNX
// Standard's list of datapoint types (System Specifications, Interworking,
// Datapoint Types). Main types of variable length (24, 28) and those whose size is
// not fixed for every subtype are left out: their rows get no size.
constexpr std::array<MainTypeSize, 44> Sizes = {{
    {1, {true, 1}},     // B1 boolean
    {2, {true, 2}},     // B2 boolean with priority control
    {3, {true, 4}},     // B1U3 dimming / blind step
    {4, {false, 1}},    // A8 character
    {5, {false, 1}},    // U8 unsigned 8 bits
    {6, {false, 1}},    // V8 signed 8 bits
    {7, {false, 2}},    // U16
    {8, {false, 2}},    // V16
    {9, {false, 2}},    // F16 2-byte float
    {10, {false, 3}},   // time of day
    {11, {false, 3}},   // date
    {12, {false, 4}},   // U32
    {13, {false, 4}},   // V32
    {14, {false, 4}},   // F32 4-byte float
    {15, {false, 4}},   // access data
    {16, {false, 14}},  // A112 string of 14 characters
    {17, {false, 1}},   // scene number
    {18, {false, 1}},   // scene control
    {19, {false, 8}},   // date and time
    {20, {false, 1}},   // N8 enumerations
    {21, {false, 1}},   // B8 bit sets
    {22, {false, 2}},   // B16 bit sets
    {23, {true, 2}},    // N2 on/off action
    {25, {false, 1}},   // U4U4 double nibble
    {26, {false, 1}},   // scene info
    {27, {false, 4}},   // B32 combined info on/off
    {29, {false, 8}},   // V64 electrical energy
    {30, {false, 3}},   // B24 channel activation
    {217, {false, 2}},  // U5U5U6 version
    {219, {false, 6}},  // alarm info
    {222, {false, 6}},  // three 2-byte float setpoints
    {225, {false, 3}},  // U16U8 scaling speed / step time
    {229, {false, 6}},  // V32N8Z8 metering value
    {231, {false, 4}},  // A8A8A8A8 locale
    {232, {false, 3}},  // U8U8U8 RGB colour
    {234, {false, 2}},  // A8A8 language code
    {235, {false, 6}},  // V32U8B8 active energy with tariff
    {237, {false, 2}},  // B10U6 DALI control gear diagnostic
    {238, {false, 1}},  // B2U6 DALI diagnostics
    {239, {false, 2}},  // U8r7B1 flagged scaling
    {240, {false, 3}},  // U8U8B8 combined position
    {242, {false, 6}},  // xyY colour
    {249, {false, 6}},  // brightness and colour temperature transition
    {251, {false, 6}},  // RGBW colour
}};

} // namespace

std::optional<DptSize> dptSize(int mainType)
{
    const auto found = std::ranges::find(Sizes, mainType, &MainTypeSize::main);
    if (found == Sizes.end())
        return std::nullopt;
    return found->size;
}

QStringView lastDptEntry(QStringView text)
{
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    return stripView(comma < 0 ? text : text.mid(comma + 1));
}

std::optional<DptId> parseDpt(QStringView text)
{
    const QStringView entry = lastDptEntry(text);
    QList<QStringView> parts;
    if (entry.startsWith(QLatin1StringView("DPST-"), Qt::CaseInsensitive))
        parts = entry.mid(5).split(QLatin1Char('-'));
    else if (entry.startsWith(QLatin1StringView("DPT-"), Qt::CaseInsensitive))
        parts = entry.mid(4).split(QLatin1Char('-'));
    else
        parts = entry.split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    const auto main = intValue(parts[0]);
    const auto sub = parts.size() == 2 ? intValue(parts[1]) : std::optional<qint32>(0);
    if (!main || !sub || *main < 1 || *sub < 0)
        return std::nullopt;
    return DptId{*main, *sub};
}
