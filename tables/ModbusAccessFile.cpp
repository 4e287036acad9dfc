#include "tables/ModbusAccessFile.h"

#include "shell/MessageTable.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "store/VersionComment.h"
#include "tables/AccessRows.h"

#include <QFileInfo>
#include <array>

namespace Modbus {

namespace {

using K = Column_Kind;

const QStringList Bit_Items = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};

const std::array<Column, 13> Read_Columns = {{
    {"Enable", K::Check_Box, "Y", {}},
    {"IP_Address", K::Text, nullptr, {}},
    {"Port", K::Text, nullptr, {}},
    {"Slave_ID", K::Text, nullptr, {}},
    {"Type", K::Drop_Down, nullptr,
     {QStringLiteral("Coil Status"), QStringLiteral("Input Status"), QStringLiteral("Holding Register"),
      QStringLiteral("Input Register")}},
    {"Address", K::Text, nullptr, {}},
    {"NPoint", K::Text, nullptr, {}},
    {"PollTime", K::Text, nullptr, {}},
    {"MaxError", K::Text, nullptr, {}},
    {"Position", K::Drop_Down, nullptr, {}},
    {"Bit", K::Drop_Down, nullptr, Bit_Items},
    {"Swap", K::Check_Box, "N", {}},
    {"Mnemonic", K::Text, nullptr, {}},
}};

const std::array<Column, 16> Write_Columns = {{
    {"Enable", K::Check_Box, "Y", {}},
    {"IP_Address", K::Text, nullptr, {}},
    {"Port", K::Text, nullptr, {}},
    {"Slave_ID", K::Text, nullptr, {}},
    {"Type", K::Drop_Down, nullptr, {QStringLiteral("Coil Status"), QStringLiteral("Holding Register")}},
    {"Address", K::Text, nullptr, {}},
    {"NPoint", K::Text, nullptr, {}},
    {"UseFC1516", K::Check_Box, "N", {}},
    {"PollTime", K::Text, nullptr, {}},
    {"OnChange", K::Check_Box, nullptr, {}},
    {"OnCMD", K::Check_Box, "N", {}},
    {"MaxError", K::Text, nullptr, {}},
    {"Position", K::Drop_Down, nullptr, {}},
    {"Bit", K::Drop_Down, nullptr, Bit_Items},
    {"Swap", K::Check_Box, "N", {}},
    {"Mnemonic", K::Text, nullptr, {}},
}};

const char *const Root_Name = "PROFINET_Master_to_Modbus_TCP_Master";
const char *const Read_Section = "Modbus_Read";
const char *const Write_Section = "Modbus_Write";

constexpr int Max_Count = 100000000;

// The columns and messages in which the read and the write checks differ.
struct Row_Checks
{
    int IP_Address, Port, Slave_ID, Type, Address, NPoint, PollTime, MaxError, Position, Bit;
    int First_Message;         // message of step 1; steps 2..11 follow in order
    const char16_t *Bit_Types[2]; // Type texts (stripped, any case) of bit types
    int Register_Points;       // NPoint limit of register types
    int Bit_Points;            // NPoint limit of bit types
    int Min_PollTime;
};

constexpr Row_Checks Read_Checks{Read::IP_Address, Read::Port, Read::Slave_ID, Read::Type, Read::Address,
                                 Read::NPoint, Read::PollTime, Read::MaxError, Read::Position, Read::Bit,
                                 315, {u"INPUT STATUS", u"COIL STATUS"}, 125, 2000, 1};

constexpr Row_Checks Write_Checks{Write::IP_Address, Write::Port, Write::Slave_ID, Write::Type, Write::Address,
                                  Write::NPoint, Write::PollTime, Write::MaxError, Write::Position, Write::Bit,
                                  326, {u"COIL STATUS", u"COIL STATUS"}, 123, 1968, 0};

bool inRange(const std::optional<qint32> &v, qint64 low, qint64 high)
{
    return v && *v >= low && *v <= high;
}

void appendRowFailures(const Table &t, int row, const Row_Checks &c, QList<Row_Failure> &out)
{
    const auto fail = [&](int col, int step, std::optional<int> number = std::nullopt) {
        out.append({row, col, QLatin1StringView(t.column(col).Attribute), c.First_Message + step - 1, number});
    };
    const auto cell = [&](int col) -> const QString & { return t.cell(row, col); };
    const auto value = [&](int col) { return Int_Value(cell(col)); };

    if (Check_IP_Address(cell(c.IP_Address)))
        fail(c.IP_Address, 1);
    if (!inRange(value(c.Port), 0, 65535))
        fail(c.Port, 2);
    if (!inRange(value(c.Slave_ID), 1, 247))
        fail(c.Slave_ID, 3);
    if (cell(c.Type).isEmpty())
        fail(c.Type, 4);
    const QString type = Strip(cell(c.Type));
    const bool bitType = Equal_Ignoring_Ascii_Case(type, c.Bit_Types[0]) || Equal_Ignoring_Ascii_Case(type, c.Bit_Types[1]);
    if (!inRange(value(c.Address), 0, 65535))
        fail(c.Address, 5);
    const int limit = bitType ? c.Bit_Points : c.Register_Points;
    const auto points = value(c.NPoint);
    if (!inRange(points, 1, limit))
        fail(c.NPoint, 6, limit);
    if (!inRange(value(c.PollTime), c.Min_PollTime, Max_Count))
        fail(c.PollTime, 7);
    if (!inRange(value(c.MaxError), 0, Max_Count))
        fail(c.MaxError, 8);
    const auto position = value(c.Position);
    if (!inRange(position, 0, Memory_Bytes - 1))
        fail(c.Position, 9, Memory_Bytes - 1);
    if (bitType && cell(c.Bit).isEmpty())
        fail(c.Bit, 10);
    // Only computable from the values above; a missing one has been reported already.
    if (position && points) {
        const qint64 last = bitType ? qint64(*position) + (qint64(*points) + Int_Or(cell(c.Bit), 0) - 1) / 8
                                    : qint64(*position) + 2 * qint64(*points) - 1;
        if (last >= Memory_Bytes)
            fail(c.Position, 11);
    }
}

bool appendTableFailures(const Table &t, const Row_Checks &c, Failures_Wanted wanted, QList<Row_Failure> &out)
{
    const int end = End_Row(t);
    for (int row = 1; row < end; ++row) {
        if (Strip(t.cell(row, Read::Enable)) != QLatin1String("Y"))
            continue;
        appendRowFailures(t, row, c, out);
        if (wanted == Failures_Wanted::First && !out.isEmpty()) {
            out.resize(1);
            return true;
        }
    }
    return false;
}

} // namespace

const Table_Layout Read_Layout{Read_Columns, Rows, Read::IP_Address};
const Table_Layout Write_Layout{Write_Columns, Rows, Write::IP_Address};

} // namespace Modbus

bool Check_IP_Address(QStringView text)
{
    if (text.isEmpty())
        return true;
    // The first three octets end at the next "."; the fourth is all that remains, so a
    // surplus "." stays in it.
    QStringView rest = text;
    for (int part = 1; part <= 4; ++part) {
        QStringView piece = rest;
        if (part < 4) {
            const qsizetype dot = rest.indexOf(QLatin1Char('.'));
            if (dot < 0)
                return true; // a missing part
            piece = rest.left(dot);
            rest = rest.mid(dot + 1);
        }
        const auto v = Int_Value(piece);
        if (!v || *v < 0 || *v > 255)
            return true;
    }
    return false;
}

void Load_Modbus_Access(Table &read, Table &write, const QString &path)
{
    Reset_Unless_Loaded loadingRead(read);
    Reset_Unless_Loaded loadingWrite(write);
    if (!QFileInfo::exists(path))
        return;
    pugi::xml_document doc;
    Xml::Load_File(doc, path);
    const pugi::xml_node root = Xml::First_Node(doc);
    loadingRead.Load_Rows(Required_Section(root, Modbus::Read_Section, path), path);
    loadingWrite.Load_Rows(Required_Section(root, Modbus::Write_Section, path), path);
}

void Save_Modbus_Access(const Table &read, const Table &write, const QString &path)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(Modbus::Root_Name);
    Append_Version_Comment(doc);
    Append_Rows(root.append_child(Modbus::Read_Section), read);
    Append_Rows(root.append_child(Modbus::Write_Section), write);
    Xml::Save_File(doc, path);
}

QList<Row_Failure> Modbus_Failures(const Table &read, const Table &write, Failures_Wanted wanted)
{
    QList<Row_Failure> failures;
    if (!Modbus::appendTableFailures(read, Modbus::Read_Checks, wanted, failures))
        Modbus::appendTableFailures(write, Modbus::Write_Checks, wanted, failures);
    return failures;
}

QString Controllo_dati(const Table &read, const Table &write, const MessageTable &messages)
{
    const QList<Row_Failure> failures = Modbus_Failures(read, write, Failures_Wanted::First);
    return failures.isEmpty() ? QString() : Failure_Text(failures.first(), Modbus::Error_Row_Message, messages);
}

bool Modbus::isWriteFailure(const Row_Failure &failure)
{
    return failure.Message >= Modbus::Write_Checks.First_Message;
}
