/*
 * Defines the Modbus read and write tables, loads and saves both as sections of one XML file, and
 * checks their rows. The two tables number their columns differently and use different limits and
 * messages, so a single appendRowFailures serves either one through a RowChecks record.
 * appendTableFailures walks one table's enabled rows. modbusFailures checks the whole read table
 * before the write table, and Controllo_dati formats only the first failure.
 */
#include "tables/ModbusAccessFile.h"

#include "shell/MessageTable.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "shell/Msg.h"
#include "store/VersionComment.h"
#include "tables/AccessRows.h"
#include "tables/YesRules.h"

#include <QFileInfo>
#include <array>

namespace Modbus {

namespace {

using K = ColumnKind;

// Shared by the Bit drop-down of both tables.
const QStringList BitItems = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};

// One entry per Read::Col value from Enable on. A nullptr default means a missing attribute has no
// fallback when loading.
const std::array<Column, 13> ReadColumns = {{
    {"Enable", K::CheckBox, "Y", {}},
    {"IP_Address", K::Text, nullptr, {}},
    {"Port", K::Text, nullptr, {}},
    {"Slave_ID", K::Text, nullptr, {}},
    {"Type", K::DropDown, nullptr,
     {QStringLiteral("Coil Status"), QStringLiteral("Input Status"), QStringLiteral("Holding Register"),
      QStringLiteral("Input Register")}},
    {"Address", K::Text, nullptr, {}},
    {"NPoint", K::Text, nullptr, {}},
    {"PollTime", K::Text, nullptr, {}},
    {"MaxError", K::Text, nullptr, {}},
    {"Position", K::DropDown, nullptr, {}},
    {"Bit", K::DropDown, nullptr, BitItems},
    {"Swap", K::CheckBox, "N", {}},
    {"Mnemonic", K::Text, nullptr, {}},
}};

// Type offers only the two writable types. UseFC1516, OnChange and OnCMD are not read by the
// checks in this file.
const std::array<Column, 16> WriteColumns = {{
    {"Enable", K::CheckBox, "Y", {}},
    {"IP_Address", K::Text, nullptr, {}},
    {"Port", K::Text, nullptr, {}},
    {"Slave_ID", K::Text, nullptr, {}},
    {"Type", K::DropDown, nullptr, {QStringLiteral("Coil Status"), QStringLiteral("Holding Register")}},
    {"Address", K::Text, nullptr, {}},
    {"NPoint", K::Text, nullptr, {}},
    {"UseFC1516", K::CheckBox, "N", {}},
    {"PollTime", K::Text, nullptr, {}},
    {"OnChange", K::CheckBox, nullptr, {}},
    {"OnCMD", K::CheckBox, "N", {}},
    {"MaxError", K::Text, nullptr, {}},
    {"Position", K::DropDown, nullptr, {}},
    {"Bit", K::DropDown, nullptr, BitItems},
    {"Swap", K::CheckBox, "N", {}},
    {"Mnemonic", K::Text, nullptr, {}},
}};

const char *const RootName = "PROFINET_Master_to_Modbus_TCP_Master";
const char *const ReadSection = "Modbus_Read";
const char *const WriteSection = "Modbus_Write";

// Upper bound shared by PollTime and MaxError.
constexpr int MaxCount = 100000000;

// The message of each check of a row, in check order.
struct CheckMessages
{
    // Declared in the order of the checks; the positional initialisers of ReadMessages and
    // WriteMessages depend on this order.
    int ipAddress, port, slaveId, typeEmpty, address, nPoint, pollTime, maxError, position, bitEmpty, pastMemoryEnd;
};

constexpr CheckMessages ReadMessages{Msg::ReadSlaveIpInvalid, Msg::ReadPortOutOfRange, Msg::ReadSlaveIdOutOfRange,
                                     Msg::ReadTypeEmpty, Msg::ReadAddressOutOfRange, Msg::ReadNPointOutOfRange,
                                     Msg::ReadPollTimeOutOfRange, Msg::ReadMaxErrorOutOfRange,
                                     Msg::ReadPositionOutOfRange, Msg::ReadBitEmpty, Msg::ReadPastMemoryEnd};

constexpr CheckMessages WriteMessages{Msg::WriteSlaveIpInvalid, Msg::WritePortOutOfRange, Msg::WriteSlaveIdOutOfRange,
                                      Msg::WriteTypeEmpty, Msg::WriteAddressOutOfRange, Msg::WriteNPointOutOfRange,
                                      Msg::WritePollTimeOutOfRange, Msg::WriteMaxErrorOutOfRange,
                                      Msg::WritePositionOutOfRange, Msg::WriteBitEmpty, Msg::WritePastMemoryEnd};

// The columns and messages in which the read and the write checks differ.
struct RowChecks
{
    // Column numbers differ between the tables (PollTime is 8 in the read table and 9 in the write
    // table), so each check takes its column from here.
    int IP_Address, Port, Slave_ID, Type, Address, NPoint, PollTime, MaxError, Position, bit;
    CheckMessages msg;
    const char16_t *BitTypes[2]; // Type texts (stripped, any case) of bit types
    int registerPoints;       // NPoint limit of register types
    int bitPoints;            // NPoint limit of bit types
    int minPollTime;
};

// Read table: Input Status and Coil Status are bit types, NPoint goes up to 125 registers or 2000
// bits, and PollTime starts at 1.
constexpr RowChecks ReadChecks{Read::IP_Address, Read::Port, Read::Slave_ID, Read::Type, Read::Address,
                                 Read::NPoint, Read::PollTime, Read::MaxError, Read::Position, Read::Bit,
                                 ReadMessages, {u"INPUT STATUS", u"COIL STATUS"}, 125, 2000, 1};

// Write table: Coil Status is the only bit type and is repeated to fill both slots. NPoint goes up
// to 123 registers or 1968 bits, and PollTime starts at 0.
constexpr RowChecks WriteChecks{Write::IP_Address, Write::Port, Write::Slave_ID, Write::Type, Write::Address,
                                  Write::NPoint, Write::PollTime, Write::MaxError, Write::Position, Write::Bit,
                                  WriteMessages, {u"COIL STATUS", u"COIL STATUS"}, 123, 1968, 0};

// Also false when the cell gave no integer.
bool inRange(const std::optional<qint32> &v, qint64 low, qint64 high)
{
    return v && *v >= low && *v <= high;
}

void appendRowFailures(const Table &t, int row, const RowChecks &c, QList<RowFailure> &out)
{
    const auto fail = [&](int col, int message, std::optional<int> number = std::nullopt) {
        out.append({row, col, QLatin1StringView(t.column(col).attribute), message, number});
    };
    const auto cell = [&](int col) -> const QString & { return t.cell(row, col); };
    const auto value = [&](int col) { return intValue(cell(col)); };

    // Check_IP_Address returns true for an invalid address.
    if (Check_IP_Address(cell(c.IP_Address)))
        fail(c.IP_Address, c.msg.ipAddress);
    if (!inRange(value(c.Port), 0, 65535))
        fail(c.Port, c.msg.port);
    if (!inRange(value(c.Slave_ID), 1, 247))
        fail(c.Slave_ID, c.msg.slaveId);
    // Tested unstripped: an all-space Type passes here, then matches no bit type once stripped and
    // is checked as a register type.
    if (cell(c.Type).isEmpty())
        fail(c.Type, c.msg.typeEmpty);
    const QString type = strip(cell(c.Type));
    const bool bitType = equalIgnoringAsciiCase(type, c.BitTypes[0]) || equalIgnoringAsciiCase(type, c.BitTypes[1]);
    if (!inRange(value(c.Address), 0, 65535))
        fail(c.Address, c.msg.address);
    // For example, a read Holding Register row allows 1..125 points, and the failure carries 125.
    const int limit = bitType ? c.bitPoints : c.registerPoints;
    const auto points = value(c.NPoint);
    if (!inRange(points, 1, limit))
        fail(c.NPoint, c.msg.nPoint, limit);
    if (!inRange(value(c.PollTime), c.minPollTime, MaxCount))
        fail(c.PollTime, c.msg.pollTime);
    if (!inRange(value(c.MaxError), 0, MaxCount))
        fail(c.MaxError, c.msg.maxError);
    const auto position = value(c.Position);
    if (!inRange(position, 0, MemoryBytes - 1))
        fail(c.Position, c.msg.position, MemoryBytes - 1);
    // Only emptiness is checked here; the span below reads Bit through intOr with 0 as the
    // fallback.
    if (bitType && cell(c.bit).isEmpty())
        fail(c.bit, c.msg.bitEmpty);
    // Only computable from the values above; a missing one has been reported already.
    if (position && points) {
        // Bit types take one bit per point from the start bit; register types take two bytes per
        // point. A read Coil Status row at Position 1430 with 80 points from bit 3 ends at 1430 +
        // 82/8 = 1440, which fails. 19 registers at 1400 end at 1437 and pass, while 20 end at
        // 1439 and fail.
        const qint64 last = bitType ? qint64(*position) + (qint64(*points) + intOr(cell(c.bit), 0) - 1) / 8
                                    : qint64(*position) + 2 * qint64(*points) - 1;
        // Reported on the Position column, with no limit number.
        if (last >= MemoryBytes)
            fail(c.Position, c.msg.pastMemoryEnd);
    }
}

// Returns true only in First mode once a failure is found, which tells modbusFailures to skip the
// write table. Read::Enable is column 1 in both tables.
bool appendTableFailures(const Table &t, const RowChecks &c, FailuresWanted wanted, QList<RowFailure> &out)
{
    const int end = endRow(t);
    for (int row = 1; row < end; ++row) {
        if (!enabledForValidation(t.cell(row, Read::Enable)))
            continue;
        appendRowFailures(t, row, c, out);
        if (wanted == FailuresWanted::First && !out.isEmpty()) {
            // Keeps only the row's first check.
            out.resize(1);
            return true;
        }
    }
    return false;
}

} // namespace

const TableLayout ReadLayout{ReadColumns, Rows, Read::IP_Address};
const TableLayout WriteLayout{WriteColumns, Rows, Write::IP_Address};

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
        const auto v = intValue(piece);
        if (!v || *v < 0 || *v > 255)
            return true;
    }
    return false;
}

void Load_Modbus_Access(Table &read, Table &write, const QString &path)
{
    // Both guards are created before the existence check, so a missing file leaves both tables
    // reset.
    ResetUnlessLoaded loadingRead(read);
    ResetUnlessLoaded loadingWrite(write);
    if (!QFileInfo::exists(path))
        return;
    pugi::xml_document doc;
    Xml::loadFile(doc, path);
    const pugi::xml_node root = Xml::firstNode(doc);
    // Read rows load first, so if the write section then throws, the read rows stay filled.
    loadingRead.loadRows(requiredSection(root, Modbus::ReadSection, path), path);
    loadingWrite.loadRows(requiredSection(root, Modbus::WriteSection, path), path);
}

void Save_Modbus_Access(const Table &read, const Table &write, const QString &path)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(Modbus::RootName);
    appendVersionComment(doc);
    appendRows(root.append_child(Modbus::ReadSection), read);
    appendRows(root.append_child(Modbus::WriteSection), write);
    Xml::saveFile(doc, path);
}

QList<RowFailure> modbusFailures(const Table &read, const Table &write, FailuresWanted wanted)
{
    QList<RowFailure> failures;
    // In All mode appendTableFailures returns false, so both tables are checked.
    if (!Modbus::appendTableFailures(read, Modbus::ReadChecks, wanted, failures))
        Modbus::appendTableFailures(write, Modbus::WriteChecks, wanted, failures);
    return failures;
}

QString Controllo_dati(const Table &read, const Table &write, const MessageTable &messages)
{
    const QList<RowFailure> failures = modbusFailures(read, write, FailuresWanted::First);
    return failures.isEmpty() ? QString() : failureText(failures.first(), Msg::ModbusErrorRowPrefix, messages);
}

// Relies on the write messages forming one contiguous range of indices from WriteSlaveIpInvalid to
// WritePastMemoryEnd.
bool Modbus::isWriteFailure(const RowFailure &failure)
{
    return failure.message >= Msg::WriteSlaveIpInvalid && failure.message <= Msg::WritePastMemoryEnd;
}
