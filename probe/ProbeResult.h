#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class MessageTable;

// What one request got from its slave.
enum class ProbeOutcome {
    Pending,   // not run yet
    Ok,        // answered with data (reads) or acknowledged (writes)
    Exception, // answered with a Modbus exception
    TimeOut,   // no answer within the time-out (connecting or waiting)
    Refused,   // the connection could not be made
    Reset,     // the connection broke while waiting
    NotSent,   // the row cannot be sent (ProbeRequest::problem)
    Cancelled, // the user stopped the run, or its total time ran out, before this one
};

struct ProbeResult
{
    ProbeOutcome outcome = ProbeOutcome::Pending;
    QList<std::uint16_t> data;  // registers as received, or one 0/1 per bit
    int exceptionCode = 0;
    int elapsedMs = 0;          // from sending the request to its end
    QString detail;             // the socket's or the client's words, the row's problem
    // The neighbouring addresses tried after exception 02, when asked for.
    struct Neighbour
    {
        int address;
        ProbeOutcome outcome;
        int exceptionCode;
    };
    QList<Neighbour> neighbours;
};

// The standard name of a Modbus exception code ("Illegal data address" for 2);
// "Unknown exception" for a code the protocol does not define.
QString exceptionName(int code, const MessageTable &messages);

// The outcome as the command line and the results view name it: "ok",
// "exception 02 Illegal data address", "time-out", "connection refused", ...
QString outcomeText(const ProbeResult &result, const MessageTable &messages);

// A line about the off-by-one case, or empty: when the request got exception 02
// and address N-1 or N+1 answered.
QString neighbourHint(std::uint16_t address, const ProbeResult &result, const MessageTable &messages);
