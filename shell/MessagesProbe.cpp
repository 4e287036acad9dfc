/*
 * Supplies the built-in English text of the Modbus test window: request outcomes, the standard
 * Modbus exception names, the results list columns, the write page and the notes shown beside the
 * results. probeMessages returns the rows as a span. Each row pairs a Msg row number with a text
 * whose %1 to %5 the caller fills in, such as the slave, unit, address, function and values in
 * ProbeWriteConfirm.
 */
#include "shell/DefaultMessages.h"
#include "shell/MessagesProbe.h"

namespace {

// Exception names are keyed by code: ProbeException01 holds the name of code 01. ProbeException is
// shown as "exception" followed by the code and that name, so a code 02 answer reads "exception 02
// Illegal data address". There are no rows for codes 07 and 09, and ProbeExceptionUnknown holds
// the generic name. Long texts are split over adjacent u"" literals, which the compiler joins into
// one string with nothing added, so each piece must carry its own spaces.
const DefaultMessage Rows[] = {
    {-1, nullptr}, // keeps the list non-empty; skipped by the table
    {Msg::ProbeTitle, u"Modbus test"},
    {Msg::ProbeTest, u"Test"},
    {Msg::ProbeOk, u"ok"},
    {Msg::ProbeException, u"exception"},
    {Msg::ProbeTimeOut, u"time-out"},
    {Msg::ProbeRefused, u"connection refused"},
    {Msg::ProbeReset, u"connection reset"},
    {Msg::ProbeNotSent, u"not sent"},
    {Msg::ProbeCancelled, u"cancelled"},
    {Msg::ProbeWaiting, u"waiting"},
    {Msg::ProbeExceptionUnknown, u"Unknown exception"},
    {Msg::ProbeException01, u"Illegal function"},
    {Msg::ProbeException02, u"Illegal data address"},
    {Msg::ProbeException03, u"Illegal data value"},
    {Msg::ProbeException04, u"Server device failure"},
    {Msg::ProbeException05, u"Acknowledge"},
    {Msg::ProbeException06, u"Server device busy"},
    {Msg::ProbeException08, u"Memory parity error"},
    {Msg::ProbeException0A, u"Gateway path unavailable"},
    {Msg::ProbeException0B, u"Gateway target device failed to respond"},
    {Msg::ProbeOffByOne, u"address %1 gives exception 02 but address %2 answers: the register numbers may be off by one"},
    {Msg::ProbeColumnRow, u"Row"},
    {Msg::ProbeColumnSlave, u"Slave"},
    {Msg::ProbeColumnFunction, u"Function"},
    {Msg::ProbeColumnAddress, u"Address"},
    {Msg::ProbeColumnPoints, u"Points"},
    {Msg::ProbeColumnOutcome, u"Outcome"},
    {Msg::ProbeColumnTime, u"ms"},
    {Msg::ProbeColumnData, u"Data"},
    {Msg::ProbeCancel, u"Cancel"},
    {Msg::ProbeRunAgain, u"Run again"},
    {Msg::ProbeTryNeighbours, u"After exception 02, also try the address before and after"},
    {Msg::ProbeSharedSlaves,
     u"A gateway in service may be polling the same slaves now, and small slaves accept only a few "
     u"connections: the test opens one connection per slave, one request at a time, and closes them at the end."},
    {Msg::ProbeProgress, u"%1 of %2 requests"},
    {Msg::ProbeDone, u"Done: %1 of %2 requests answered"},
    {Msg::ProbeDetailsTab, u"Details"},
    {Msg::ProbeInMemoryTab, u"In memory"},
    {Msg::ProbeRegisterHeading, u"Address  Hex  Unsigned  Signed"},
    {Msg::ProbePairHeading, u"32-bit values of each pair of registers: order, unsigned, signed, float"},
    {Msg::ProbeAsReceived,
     u"The in memory after one cycle of the rows that answered, with the bytes as received (high byte of each "
     u"register first). The device applies Swap and the KNX Format conversions itself; they are not applied here."},
    {Msg::ProbeSwapRows, u"Read rows whose Swap the device will apply: "},
    {Msg::ProbeFormatRows, u"KNX rows whose Format the device will apply: "},
    {Msg::ProbeKnxObject, u"KNX row %1 %2, bytes %3-%4: "},
    {Msg::ProbePartly, u" (partly measured)"},
    {Msg::ProbeMeasuredBytes, u"Bytes %1-%2: "},
    {Msg::ProbeNothingMeasured, u"No read request answered: nothing measured."},
    {Msg::ProbeWrite, u"Write..."},
    {Msg::ProbeWriteValues, u"Values to write for row %1 (%2 points: hex words for registers, 0 or 1 for coils, "
                            u"separated by blanks):"},
    {Msg::ProbeWriteConfirm, u"Write to slave %1 unit %2, address %3 (function %4), the values %5?"},
    {Msg::ProbeWriteBadValues, u"Error! Give %1 values: hex words 0 to FFFF for registers, 0 or 1 for coils."},
    {Msg::ProbeNoRows, u"Error! No enabled row to test."},
    {Msg::ProbeReadBack,
     u"Write rows are tested by reading their coils or registers; nothing is written unless you choose Write "
     u"for one row and confirm."},
    {Msg::ProbeSlaveUnit, u"%1 unit %2"},
};

} // namespace

std::span<const DefaultMessage> probeMessages()
{
    // Dropping index 0 removes the sentinel. The span views the static array directly, so it stays
    // valid after the call.
    return std::span(Rows).subspan(1);
}
