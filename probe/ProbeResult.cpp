#include "probe/ProbeResult.h"

QString exceptionName(int code)
{
    switch (code) {
    case 0x01: return QStringLiteral("Illegal function");
    case 0x02: return QStringLiteral("Illegal data address");
    case 0x03: return QStringLiteral("Illegal data value");
    case 0x04: return QStringLiteral("Server device failure");
    case 0x05: return QStringLiteral("Acknowledge");
    case 0x06: return QStringLiteral("Server device busy");
    case 0x08: return QStringLiteral("Memory parity error");
    case 0x0A: return QStringLiteral("Gateway path unavailable");
    case 0x0B: return QStringLiteral("Gateway target device failed to respond");
    default: return QStringLiteral("Unknown exception");
    }
}

QString outcomeText(const ProbeResult &result)
{
    switch (result.outcome) {
    case ProbeOutcome::Pending: return QStringLiteral("waiting");
    case ProbeOutcome::Ok: return QStringLiteral("ok");
    case ProbeOutcome::Exception:
        return QStringLiteral("exception %1 %2")
            .arg(QString::asprintf("%02X", result.exceptionCode), exceptionName(result.exceptionCode));
    case ProbeOutcome::TimeOut: return QStringLiteral("time-out");
    case ProbeOutcome::Refused: return QStringLiteral("connection refused");
    case ProbeOutcome::Reset: return QStringLiteral("connection reset");
    case ProbeOutcome::NotSent: return QStringLiteral("not sent");
    case ProbeOutcome::Cancelled: return QStringLiteral("cancelled");
    }
    return {};
}

QString neighbourHint(std::uint16_t address, const ProbeResult &result)
{
    if (result.outcome != ProbeOutcome::Exception || result.exceptionCode != 2)
        return {};
    for (const ProbeResult::Neighbour &n : result.neighbours) {
        if (n.outcome == ProbeOutcome::Ok)
            return QStringLiteral("address %1 gives exception 02, address %2 answers: the register numbers may "
                                  "count from %3")
                .arg(address)
                .arg(n.address)
                .arg(n.address < address ? 0 : 1);
    }
    return {};
}
