#include "tables/KnxAccessFile.h"

#include "shell/MessageTable.h"
#include "platform/DecimalSeparator.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "store/VersionComment.h"
#include "tables/AccessRows.h"
#include "tables/KnxAddress.h"
#include "tables/TextConversions.h"

#include <QFileInfo>
#include <array>

namespace Knx {

namespace {

using K = Column_Kind;

const QStringList Priority_Items = {QStringLiteral("System"), QStringLiteral("Urgent"),
                                    QStringLiteral("Normal"), QStringLiteral("Low")};

const std::array<Column, 18> Columns = {{
    {"Enable", K::Check_Box, "Y", {}},
    {"Source_Address", K::Text, nullptr, {}},
    {"Destination_Address", K::Text, nullptr, {}},
    {"APCI", K::Editable_Drop_Down, nullptr, {QStringLiteral("Read"), QStringLiteral("Write")}},
    {"Priority", K::Drop_Down, "Normal", Priority_Items},
    {"Format", K::Drop_Down, "None",
     {QStringLiteral("None"), QStringLiteral("Swap16"), QStringLiteral("Swap32"), QStringLiteral("Swap All"),
      QStringLiteral("Int to Float"), QStringLiteral("Float to Int"), QStringLiteral("Float16 to Float32"),
      QStringLiteral("Float16 to Int")}},
    {"MultiplicationFactor", K::Text, "", {}},
    {"Extended", K::Check_Box, nullptr, {}},
    {"ReTest", K::Check_Box, nullptr, {}},
    {"On_Command", K::Check_Box, "N", {}},
    {"On_Change", K::Check_Box, nullptr, {}},
    {"On_Timer", K::Check_Box, "N", {}},
    {"Poll_Time", K::Text, nullptr, {}},
    {"Position", K::Drop_Down, nullptr, {}},
    {"Bit_Mode", K::Drop_Down, nullptr,
     {QStringLiteral("No"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}},
    {"Length", K::Text, nullptr, {}},
    {"TimeOut", K::Text, "0", {}},
    {"Mnemonic", K::Text, nullptr, {}},
}};

const char *const Root_Name = "BACnet_to_KNX";
const char *const Read_Section = "KNX_in_Read";
const char *const Write_Section = "KNX_in_Write";

constexpr int Max_Time = 100000000;

// A Priority that is not exactly one of the items loads as "Normal".
void adjustPriority(Table &t, int row, int col)
{
    if (col == Priority && !Priority_Items.contains(t.cell(row, col)))
        t.Set_Cell(row, col, Priority_Items[2]);
}

bool inRange(const std::optional<qint32> &v, qint64 low, qint64 high)
{
    return v && *v >= low && *v <= high;
}

void appendRowFailures(const Table &t, int row, QChar separator, QList<Row_Failure> &out)
{
    const auto fail = [&](int col, int message, std::optional<int> number = std::nullopt) {
        out.append({row, col, QLatin1StringView(t.column(col).Attribute), message, number});
    };
    const auto cell = [&](int col) -> const QString & { return t.cell(row, col); };

    if (Check_KNX_Address(Strip(cell(Source_Address)), false, true) != 0)
        fail(Source_Address, 218);

    const QString destination = Strip(cell(Destination_Address));
    const bool group = Is_Group_Address(destination);
    if (Check_KNX_Address(destination, group, true) != 0)
        fail(Destination_Address, group ? 229 : 219);

    if (!Equal_Ignoring_Ascii_Case(cell(APCI), u"READ") && !Equal_Ignoring_Ascii_Case(cell(APCI), u"WRITE")
        && !inRange(Int_Value(cell(APCI)), 0, 1023))
        fail(APCI, 220);

    if (!Priority_Items.contains(cell(Priority)))
        fail(Priority, 221);

    if (Strip(cell(Format)).isEmpty())
        fail(Format, 350);

    if (!Strip(cell(MultiplicationFactor)).isEmpty() && !Text_To_Float(cell(MultiplicationFactor), separator).Ok)
        fail(MultiplicationFactor, 997);

    if (Equal_Ignoring_Ascii_Case(cell(On_Timer), u"Y") && !inRange(Int_Value(cell(Poll_Time)), 1, Max_Time))
        fail(Poll_Time, 222);

    const auto position = Int_Value(cell(Position));
    if (!inRange(position, 0, Memory_Bytes - 1))
        fail(Position, 223, Memory_Bytes - 1);

    const bool bitMode = !Equal_Ignoring_Ascii_Case(cell(Bit_Mode), u"NO");
    const auto bit = bitMode ? Int_Value(cell(Bit_Mode)) : std::optional<qint32>(0);
    if (bitMode && !inRange(bit, 0, 7))
        fail(Bit_Mode, 224);

    const bool extended = Equal_Ignoring_Ascii_Case(cell(Extended), u"Y");
    const int limit = bitMode ? (extended ? 2040 : 112) : (extended ? 255 : 14);
    const auto length = Int_Value(cell(Length));
    if (!inRange(length, 1, limit))
        fail(Length, 225, limit);

    // Only computable from the values above; a missing one has been reported already.
    if (position && length && inRange(bit, 0, 7)) {
        const qint64 bytes = bitMode ? (qint64(*length) + *bit + 7) / 8 : qint64(*length);
        if (qint64(*position) + bytes > Memory_Bytes)
            fail(Length, 226, Memory_Bytes);
    }

    if (!inRange(Int_Value(cell(TimeOut)), 0, Max_Time))
        fail(TimeOut, 987);
}

} // namespace

const Table_Layout Layout{Columns, Rows, Source_Address};

} // namespace Knx

void Load_KNX_Access(Table &table, const QString &path)
{
    Reset_Unless_Loaded loading(table);
    if (!QFileInfo::exists(path))
        return;
    pugi::xml_document doc;
    Xml::Load_File(doc, path);
    const pugi::xml_node section = Required_Section(Xml::First_Node(doc), Knx::Write_Section, path);
    loading.Load_Rows(section, path, Knx::adjustPriority);
}

void Save_KNX_Access(const Table &table, const QString &path)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(Knx::Root_Name);
    Append_Version_Comment(doc);
    root.append_child(Knx::Read_Section);
    Append_Rows(root.append_child(Knx::Write_Section), table);
    Xml::Save_File(doc, path);
}

QList<Row_Failure> KNX_Failures(const Table &table, Failures_Wanted wanted)
{
    QList<Row_Failure> failures;
    const QChar separator = Decimal_Separator();
    const int end = End_Row(table);
    for (int row = 1; row < end; ++row) {
        if (Strip(table.cell(row, Knx::Enable)) != QLatin1String("Y"))
            continue;
        Knx::appendRowFailures(table, row, separator, failures);
        if (wanted == Failures_Wanted::First && !failures.isEmpty())
            return failures.mid(0, 1);
    }
    return failures;
}

QString Controllo_dati(const Table &table, const MessageTable &messages)
{
    const QList<Row_Failure> failures = KNX_Failures(table, Failures_Wanted::First);
    return failures.isEmpty() ? QString() : Failure_Text(failures.first(), Knx::Error_Row_Message, messages);
}
