/*
 * Defines the KNX access table's 18 columns and file layout, loads and saves the table as XML, and
 * checks its rows. Loading resets the table through ResetUnlessLoaded, then fills it from the
 * KNX_in_Write section, with adjustPriority handed to loadRows as its cell hook. Saving writes an
 * empty KNX_in_Read section beside the rows. knxFailures runs appendRowFailures on each enabled
 * row in order, and Controllo_dati turns only the first failure into text.
 */
#include "tables/KnxAccessFile.h"

#include "shell/MessageTable.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "shell/Msg.h"
#include "store/VersionComment.h"
#include "tables/AccessRows.h"
#include "tables/KnxAddress.h"
#include "tables/TextConversions.h"
#include "tables/YesRules.h"

#include <QFileInfo>
#include <array>

namespace Knx {

namespace {

using K = ColumnKind;

// Order matters: adjustPriority falls back to index 2, "Normal", and both it and the row check
// compare exactly, case included.
const QStringList PriorityItems = {QStringLiteral("System"), QStringLiteral("Urgent"),
                                    QStringLiteral("Normal"), QStringLiteral("Low")};

// One entry per Knx::Col value from Enable on, in the same order. The third field is the load
// default: nullptr where a missing attribute has none, while "" gives an empty text.
const std::array<Column, 18> Columns = {{
    {"Enable", K::CheckBox, "Y", {}},
    {"Source_Address", K::Text, nullptr, {}},
    {"Destination_Address", K::Text, nullptr, {}},
    {"APCI", K::EditableDropDown, nullptr, {QStringLiteral("Read"), QStringLiteral("Write")}},
    {"Priority", K::DropDown, "Normal", PriorityItems},
    {"Format", K::DropDown, "None",
     {QStringLiteral("None"), QStringLiteral("Swap16"), QStringLiteral("Swap32"), QStringLiteral("Swap All"),
      QStringLiteral("Int to Float"), QStringLiteral("Float to Int"), QStringLiteral("Float16 to Float32"),
      QStringLiteral("Float16 to Int")}},
    {"MultiplicationFactor", K::Text, "", {}},
    {"Extended", K::CheckBox, nullptr, {}},
    {"ReTest", K::CheckBox, nullptr, {}},
    {"On_Command", K::CheckBox, "N", {}},
    {"On_Change", K::CheckBox, nullptr, {}},
    {"On_Timer", K::CheckBox, "N", {}},
    {"Poll_Time", K::Text, nullptr, {}},
    {"Position", K::DropDown, nullptr, {}},
    {"Bit_Mode", K::DropDown, nullptr,
     {QStringLiteral("No"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}},
    {"Length", K::Text, nullptr, {}},
    {"TimeOut", K::Text, "0", {}},
    {"Mnemonic", K::Text, nullptr, {}},
}};

const char *const RootName = "BACnet_to_KNX";
const char *const ReadSection = "KNX_in_Read";
const char *const WriteSection = "KNX_in_Write";

constexpr int MaxTime = 100000000;

// A Priority that is not exactly one of the items loads as "Normal".
void adjustPriority(Table &t, int row, int col)
{
    // For example "normal" or " Normal" is replaced, because the test is exact and the text is not
    // stripped.
    if (col == Priority && !PriorityItems.contains(t.cell(row, col)))
        t.setCell(row, col, PriorityItems[2]);
}

// Also false when the text gave no integer, so an empty or non-numeric cell fails every range
// check.
bool inRange(const std::optional<qint32> &v, qint64 low, qint64 high)
{
    return v && *v >= low && *v <= high;
}

// Several checks can fail in one row, and Length can fail twice (its range, then the end of
// memory). Failures are appended in check order.
void appendRowFailures(const Table &t, int row, QList<RowFailure> &out)
{
    const auto fail = [&](int col, int message, std::optional<int> number = std::nullopt) {
        out.append({row, col, QLatin1StringView(t.column(col).attribute), message, number});
    };
    const auto cell = [&](int col) -> const QString & { return t.cell(row, col); };

    if (Check_KNX_Address(strip(cell(Source_Address)), false, true) != 0)
        fail(Source_Address, Msg::KnxSourceAddressInvalid);

    const QString destination = strip(cell(Destination_Address));
    // A destination with no "." is checked in group form, which also takes a plain integer
    // 1..65535. One with a "." is checked as an individual address. The message names the form
    // that failed.
    const bool group = Is_Group_Address(destination);
    if (Check_KNX_Address(destination, group, true) != 0)
        fail(Destination_Address, group ? Msg::KnxGroupAddressInvalid : Msg::KnxDestinationAddressInvalid);

    // Accepts "Read" or "Write" in any ASCII case, or an integer 0..1023; "1024" fails.
    if (!equalIgnoringAsciiCase(cell(APCI), u"READ") && !equalIgnoringAsciiCase(cell(APCI), u"WRITE")
        && !inRange(intValue(cell(APCI)), 0, 1023))
        fail(APCI, Msg::KnxApciInvalid);

    if (!PriorityItems.contains(cell(Priority)))
        fail(Priority, Msg::KnxPriorityInvalid);

    if (strip(cell(Format)).isEmpty())
        fail(Format, Msg::KnxFormatEmpty);

    if (!strip(cell(MultiplicationFactor)).isEmpty() && !Text_To_Float(cell(MultiplicationFactor)).ok)
        fail(MultiplicationFactor, Msg::KnxMulFactorInvalid);

    // Poll_Time matters only when On_Timer is set, and then it must be 1..MaxTime.
    if (flagForCompiler(cell(On_Timer)) && !inRange(intValue(cell(Poll_Time)), 1, MaxTime))
        fail(Poll_Time, Msg::KnxPollTimeOutOfRange);

    const auto position = intValue(cell(Position));
    if (!inRange(position, 0, MemoryBytes - 1))
        fail(Position, Msg::KnxPositionOutOfRange, MemoryBytes - 1);

    // Bit_Mode "No" (any ASCII case) means byte mode. In that case bit is set to 0 so that the
    // memory span below can still be computed.
    const bool bitMode = !equalIgnoringAsciiCase(cell(Bit_Mode), u"NO");
    const auto bit = bitMode ? intValue(cell(Bit_Mode)) : std::optional<qint32>(0);
    if (bitMode && !inRange(bit, 0, 7))
        fail(Bit_Mode, Msg::KnxBitModeInvalid);

    const bool extended = flagForCompiler(cell(Extended));
    // Length limit: in bit mode 2040 when extended or 112 when plain; in byte mode 255 when
    // extended or 14 when plain.
    const int limit = bitMode ? (extended ? 2040 : 112) : (extended ? 255 : 14);
    const auto length = intValue(cell(Length));
    if (!inRange(length, 1, limit))
        fail(Length, Msg::KnxLengthOutOfRange, limit);

    // Only computable from the values above; a missing one has been reported already.
    if (position && length && inRange(bit, 0, 7)) {
        // Bit mode rounds the bits from the start bit up to whole bytes. Length 12 at bit 5 gives
        // (12+5+7)/8 = 3 bytes, so Position 1437 ends at 1440 and fails against 1439.
        const qint64 bytes = bitMode ? (qint64(*length) + *bit + 7) / 8 : qint64(*length);
        if (qint64(*position) + bytes > MemoryBytes)
            fail(Length, Msg::KnxPastMemoryEnd, MemoryBytes);
    }

    if (!inRange(intValue(cell(TimeOut)), 0, MaxTime))
        fail(TimeOut, Msg::KnxTimeOutOutOfRange);
}

} // namespace

const TableLayout Layout{Columns, Rows, Source_Address};

} // namespace Knx

void Load_KNX_Access(Table &table, const QString &path)
{
    // The guard is created before the existence check, so a missing file still leaves the table
    // reset.
    ResetUnlessLoaded loading(table);
    if (!QFileInfo::exists(path))
        return;
    pugi::xml_document doc;
    Xml::loadFile(doc, path);
    // Only KNX_in_Write supplies rows; it is looked up under the document's first node.
    const pugi::xml_node section = requiredSection(Xml::firstNode(doc), Knx::WriteSection, path);
    loading.loadRows(section, path, Knx::adjustPriority);
}

void Save_KNX_Access(const Table &table, const QString &path)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(Knx::RootName);
    appendVersionComment(doc);
    root.append_child(Knx::ReadSection);
    appendRows(root.append_child(Knx::WriteSection), table);
    Xml::saveFile(doc, path);
}

QList<RowFailure> knxFailures(const Table &table, FailuresWanted wanted)
{
    QList<RowFailure> failures;
    const int end = endRow(table);
    for (int row = 1; row < end; ++row) {
        if (!enabledForValidation(table.cell(row, Knx::Enable)))
            continue;
        Knx::appendRowFailures(table, row, failures);
        // In First mode the walk stops at the first row with any failure and keeps only that row's
        // first check.
        if (wanted == FailuresWanted::First && !failures.isEmpty())
            return failures.mid(0, 1);
    }
    return failures;
}

QString Controllo_dati(const Table &table, const MessageTable &messages)
{
    const QList<RowFailure> failures = knxFailures(table, FailuresWanted::First);
    return failures.isEmpty() ? QString() : failureText(failures.first(), Msg::KnxErrorRowPrefix, messages);
}
