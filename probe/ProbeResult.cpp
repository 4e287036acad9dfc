/*
 * Turns probe results into user-facing texts looked up in a MessageTable. outcomeText picks one
 * message per outcome and, for a Modbus exception, appends the code as two hex digits and its name
 * from exceptionName; neighbourHint suggests an off-by-one address when an illegal-address
 * exception had a neighbouring address that answered.
 */
#include "probe/ProbeResult.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"

QString exceptionName(int code, const MessageTable &messages)
{
    // Named codes are 01 to 06, 08, 0A and 0B; any other code gets the unknown message.
    switch (code) {
    case 0x01: return messages[Msg::ProbeException01];
    case 0x02: return messages[Msg::ProbeException02];
    case 0x03: return messages[Msg::ProbeException03];
    case 0x04: return messages[Msg::ProbeException04];
    case 0x05: return messages[Msg::ProbeException05];
    case 0x06: return messages[Msg::ProbeException06];
    case 0x08: return messages[Msg::ProbeException08];
    case 0x0A: return messages[Msg::ProbeException0A];
    case 0x0B: return messages[Msg::ProbeException0B];
    default: return messages[Msg::ProbeExceptionUnknown];
    }
}

QString outcomeText(const ProbeResult &result, const MessageTable &messages)
{
    switch (result.outcome) {
    case ProbeOutcome::Pending: return messages[Msg::ProbeWaiting];
    case ProbeOutcome::Ok: return messages[Msg::ProbeOk];
    case ProbeOutcome::Exception:
        // Example: exception code 2 gives the exception message, then " 02 ", then the name for
        // 02.
        return messages[Msg::ProbeException] + QString::asprintf(" %02X ", result.exceptionCode)
               + exceptionName(result.exceptionCode, messages);
    case ProbeOutcome::TimeOut: return messages[Msg::ProbeTimeOut];
    case ProbeOutcome::Refused: return messages[Msg::ProbeRefused];
    case ProbeOutcome::Reset: return messages[Msg::ProbeReset];
    case ProbeOutcome::NotSent: return messages[Msg::ProbeNotSent];
    case ProbeOutcome::Cancelled: return messages[Msg::ProbeCancelled];
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QString neighbourHint(std::uint16_t address, const ProbeResult &result, const MessageTable &messages)
{
    // Only exception code 2, the Modbus illegal data address, gets a hint.
    if (result.outcome != ProbeOutcome::Exception || result.exceptionCode != 2)
        return {};
    // The first neighbour that answered Ok, in list order, is the one named.
    for (const ProbeResult::Neighbour &n : result.neighbours) {
        if (n.outcome == ProbeOutcome::Ok)
            return messages[Msg::ProbeOffByOne].arg(address).arg(n.address);
    }
    return {};
}
