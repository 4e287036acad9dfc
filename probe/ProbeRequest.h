#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class Table;
struct ParGen;

// One Modbus request as the gateway would issue it for a row of a request table.
struct ProbeRequest
{
    int row = 0;              // the row of its table, from 1
    bool writeTable = false;  // a row of the write table (read back, or written when values are given)
    QString host;             // the slave's IPv4 address, as the gateway reads it
    std::uint16_t port = 502;
    std::uint8_t unitId = 0;  // Slave_ID
    std::uint8_t functionCode = 0;
    std::uint16_t address = 0;
    std::uint16_t count = 0;  // NPoint
    int position = 0;         // first byte in the exchange memory
    int bit = 0;              // start bit at position (bit types)
    bool swap = false;        // the device swaps this request's data
    QList<std::uint16_t> values; // write requests: one register or coil (0/1) per point
    QString problem;          // not empty: the row cannot be sent, and why

    bool bits() const { return functionCode == 1 || functionCode == 2 || functionCode == 5 || functionCode == 15; }
    QString endpoint() const { return host + u':' + QString::number(port); }
};

// The read requests of the enabled rows before the end of the table, in table
// order; when rows is not empty, only those rows (1-based, in table order). A row
// the gateway could not send (no IPv4 address, unknown type, a field that is no
// number or out of the protocol's range) comes with its problem and is not sent.
QList<ProbeRequest> readRequests(const Table &read, const QList<int> &rows = {});

// For the enabled rows of the write table (all before its end, or the rows given):
// reads of the coils (function 1) or holding registers (3) the rows would write,
// so they can be tested without writing.
QList<ProbeRequest> readBackRequests(const Table &write, const QList<int> &rows = {});

// The write request of one row of the write table, with values to send.
ProbeRequest writeRequest(const Table &write, int row, const QList<std::uint16_t> &values);

// The values a user typed for a write request: one a point, hex words (1 to 4
// digits) for registers, 0 or 1 for coils, separated by blanks or commas. nullopt
// for another text or another number of values.
std::optional<QList<std::uint16_t>> parseWriteValues(QStringView text, const ProbeRequest &request);

// "1,3-7" -> {1, 3, 4, 5, 6, 7}, sorted, each row once. *ok false (and an empty
// list) for a text that is not such a list or names a row outside 1..maxRow.
QList<int> parseRowList(QStringView text, int maxRow, bool *ok);

// The per-request time-out: the configuration's Modbus time-out when it is a
// positive number of milliseconds, else 1000.
int defaultTimeoutMs(const ParGen &parGen);
