/*
 * Turns rows of the Modbus read and write tables into ProbeRequest values, and checks the texts a
 * user types for them. fields reads the columns both tables share, through one Columns set per
 * table, and keeps the first problem found; each builder then sets the function code and swap, and
 * checkFunction checks the code and point count only when no earlier problem exists. takenRows
 * chooses the rows, parseWriteValues and parseRowList validate typed input, and defaultTimeoutMs
 * reads the time-out from the configuration.
 */
#include "probe/ProbeRequest.h"

#include "comm/ParGenFile.h"
#include "image/ModbusBlock.h"
#include "platform/Text.h"
#include "tables/AccessRows.h"
#include "tables/ModbusAccessFile.h"
#include "tables/YesRules.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The columns a request is built from, in the read or the write table.
struct Columns
{
    // Column indices into the table, so fields serves both tables.
    int ip, port, slaveId, type, address, nPoint, position, bit, swap;
};

constexpr Columns ReadColumns{Modbus::Read::IP_Address, Modbus::Read::Port,     Modbus::Read::Slave_ID,
                               Modbus::Read::Type,       Modbus::Read::Address,  Modbus::Read::NPoint,
                               Modbus::Read::Position,   Modbus::Read::Bit,      Modbus::Read::Swap};
constexpr Columns WriteColumns{Modbus::Write::IP_Address, Modbus::Write::Port,    Modbus::Write::Slave_ID,
                                Modbus::Write::Type,       Modbus::Write::Address, Modbus::Write::NPoint,
                                Modbus::Write::Position,   Modbus::Write::Bit,     Modbus::Write::Swap};

// The most points one request of the function code may carry on the wire.
int maxPoints(std::uint8_t functionCode)
{
    // Any code not listed, including an unknown one, is held to one point.
    switch (functionCode) {
    case 1: case 2: return 2000;
    case 3: case 4: return 125;
    case 15: return 1968;
    case 16: return 123;
    default: return 1; // 5 and 6
    }
}

// The fields of a row the gateway reads alike in both tables; the function code is
// the caller's. Sets problem for the first field that cannot be sent.
ProbeRequest fields(const Table &table, int row, const Columns &c)
{
    ProbeRequest r;
    r.row = row;
    // Only the first problem is kept; later fields are still read, a bad one as 0.
    auto fail = [&](const QString &problem) {
        if (r.problem.isEmpty())
            r.problem = problem;
    };
    const QByteArray ip = table.cell(row, c.ip).toUtf8();
    // The address is accepted only when slaveAddressValue gives a value; host is then its dotted
    // IPv4 text.
    if (const std::optional<std::uint32_t> value = slaveAddressValue(QUtf8StringView(ip)))
        r.host = QHostAddress(*value).toString();
    else
        fail(QStringLiteral("IP address \"%1\" is not an IPv4 address").arg(table.cell(row, c.ip)));
    r.port = std::uint16_t(intOr(table.cell(row, c.port), 502));

    // A missing, non-numeric, negative or too large value records a problem and yields 0.
    auto number = [&](int col, const char *name, int max) -> int {
        const std::optional<qint32> n = intValue(stripView(table.cell(row, col)));
        if (!n || *n < 0 || *n > max) {
            fail(QStringLiteral("%1 \"%2\" is not a number from 0 to %3")
                     .arg(QLatin1StringView(name), table.cell(row, col))
                     .arg(max));
            return 0;
        }
        return *n;
    };
    r.unitId = std::uint8_t(number(c.slaveId, "Slave ID", 255));
    r.address = std::uint16_t(number(c.address, "Address", 65535));
    r.count = std::uint16_t(number(c.nPoint, "NPoint", 65535));
    // Bounded so the first byte lies inside the exchange memory.
    r.position = number(c.position, "Position", Modbus::MemoryBytes - 1);
    // An empty Start Bit means bit 0 and is no problem.
    r.bit = stripView(table.cell(row, c.bit)).isEmpty() ? 0 : number(c.bit, "Start Bit", 7);
    return r;
}

void checkFunction(ProbeRequest &r, const QString &type)
{
    // A problem from fields is kept and not replaced.
    if (!r.problem.isEmpty())
        return;
    // Code 0 means the type was not recognised. Example: NPoint 130 with function 3 gives "NPoint
    // 130 is not from 1 to 125 for function 3".
    if (r.functionCode == 0)
        r.problem = QStringLiteral("type \"%1\" is not one the gateway sends").arg(type);
    else if (r.count < 1 || r.count > maxPoints(r.functionCode))
        r.problem = QStringLiteral("NPoint %1 is not from 1 to %2 for function %3")
                        .arg(r.count)
                        .arg(maxPoints(r.functionCode))
                        .arg(r.functionCode);
}

// The enabled rows before the end of the table, or those of them given.
QList<int> takenRows(const Table &table, const QList<int> &rows)
{
    QList<int> taken;
    const int end = endRow(table);
    for (int row = 1; row < end; ++row) {
        // Taken as the compiler takes it (Enable is column 1 of every table).
        if ((rows.isEmpty() || rows.contains(row)) && enabledForCompiler(table.cell(row, 1)))
            taken << row;
    }
    return taken;
}

} // namespace

QList<ProbeRequest> readRequests(const Table &read, const QList<int> &rows)
{
    QList<ProbeRequest> requests;
    for (int row : takenRows(read, rows)) {
        ProbeRequest r = fields(read, row, ReadColumns);
        const QByteArray type = read.cell(row, Modbus::Read::Type).toUtf8();
        r.functionCode = readFunctionCode(QUtf8StringView(type));
        r.swap = readSwapForCompiler(read.cell(row, Modbus::Read::Swap));
        checkFunction(r, read.cell(row, Modbus::Read::Type));
        requests << r;
    }
    return requests;
}

QList<ProbeRequest> readBackRequests(const Table &write, const QList<int> &rows)
{
    QList<ProbeRequest> requests;
    for (int row : takenRows(write, rows)) {
        ProbeRequest r = fields(write, row, WriteColumns);
        r.writeTable = true;
        const QByteArray type = write.cell(row, Modbus::Write::Type).toUtf8();
        // Asks for the single-point write code and maps it to a read of the same objects: 5 (coil)
        // to 1, 6 (register) to 3; anything else becomes 0, which checkFunction reports. swap
        // stays false for these reads.
        const std::uint8_t writeCode = writeFunctionCode(QUtf8StringView(type), 1, false);
        r.functionCode = writeCode == 5 ? 1 : writeCode == 6 ? 3 : 0;
        checkFunction(r, write.cell(row, Modbus::Write::Type));
        requests << r;
    }
    return requests;
}

ProbeRequest writeRequest(const Table &write, int row, const QList<std::uint16_t> &values)
{
    ProbeRequest r = fields(write, row, WriteColumns);
    r.writeTable = true;
    const QByteArray type = write.cell(row, Modbus::Write::Type).toUtf8();
    // Unlike readBackRequests, the row's own count and UseFC1516 flag decide the code here.
    r.functionCode = writeFunctionCode(
        QUtf8StringView(type), r.count,
        enabledForCompiler(write.cell(row, Modbus::Write::UseFC1516)));
    r.swap = flagForCompiler(write.cell(row, Modbus::Write::Swap));
    checkFunction(r, write.cell(row, Modbus::Write::Type));
    r.values = values;
    // A value count that differs from NPoint is a problem only when there is none yet.
    if (r.problem.isEmpty() && values.size() != r.count)
        r.problem = QStringLiteral("%1 values given for %2 points").arg(values.size()).arg(r.count);
    return r;
}

std::optional<QList<std::uint16_t>> parseWriteValues(QStringView text, const ProbeRequest &request)
{
    QList<std::uint16_t> values;
    // Static, so the expression is built once.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString &part : text.toString().split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        // Decimal for bit types, hex otherwise; more than four characters or a bit above 1 rejects
        // the text. Example: "41B4, 0" for two registers gives {0x41B4, 0}.
        const uint v = part.toUInt(&ok, request.bits() ? 10 : 16);
        if (!ok || part.size() > 4 || (request.bits() && v > 1))
            return std::nullopt;
        values << std::uint16_t(v);
    }
    // The count must match exactly, so an empty text passes only for a count of 0.
    if (values.size() != request.count)
        return std::nullopt;
    return values;
}

QList<int> parseRowList(QStringView text, int maxRow, bool *ok)
{
    QList<int> rows;
    *ok = false;
    for (QStringView part : text.split(u',')) {
        // "3-7" gives first 3 and last 7; a part without a dash gives the same row twice.
        const qsizetype dash = part.indexOf(u'-');
        const std::optional<qint32> first = intValue(stripView(dash < 0 ? part : part.left(dash)));
        const std::optional<qint32> last = dash < 0 ? first : intValue(stripView(part.mid(dash + 1)));
        // A reversed range such as "7-3", or a row outside 1..maxRow, rejects the whole text.
        if (!first || !last || *first < 1 || *last > maxRow || *first > *last)
            return {};
        for (int row = *first; row <= *last; ++row)
            rows << row;
    }
    // Sorting then removing neighbours leaves each row once: "5,1-3,2" gives {1, 2, 3, 5}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    *ok = true;
    return rows;
}

int defaultTimeoutMs(const ParGen &parGen)
{
    const std::optional<qint32> ms = intValue(stripView(parGen.Modbus_TCP_Master_TimeOut));
    // A missing, non-numeric, zero or negative value falls back to the schema's TimeOut default.
    return ms && *ms > 0 ? *ms : ParGenSchema::defaultNumber(ParGenSchema::TimeOut);
}
