/*
 * Supplies the built-in English text of the memory map window and of the pre-flight check before a
 * device update. This covers the in and out memory tabs, the byte uses, the finding kinds with
 * their severities and details, and the summary counts. memoryMessages returns the rows as a span,
 * each pairing a Msg row number with a text whose %1 and %2 the caller fills in.
 */
#include "shell/DefaultMessages.h"
#include "shell/MessagesMemory.h"

namespace {

// Counts come in singular and plural rows, such as CountErrorOne and CountErrors or
// PreFlightWarningOne and PreFlightWarnings, so the caller picks one by the number. FindingCounts
// joins the three chosen counts. MapUnreadable ends with a colon and a space, ready for text
// appended after it.
const DefaultMessage Rows[] = {
    {-1, nullptr}, // keeps the list non-empty; skipped by the table
    {Msg::MemoryMap, u"Memory Map"},
    {Msg::InMemory, u"In memory: what Modbus read requests store"},
    {Msg::OutMemory, u"Out memory: what Modbus write requests take"},
    {Msg::Findings, u"Findings"},
    {Msg::UseRead, u"Modbus read"},
    {Msg::UseWrite, u"Modbus write"},
    {Msg::UseKnx, u"KNX"},
    {Msg::UseConflict, u"Conflict"},
    {Msg::UseFree, u"Free"},
    {Msg::RowKnx, u"KNX row %1"},
    {Msg::RowRead, u"Modbus read row %1"},
    {Msg::RowWrite, u"Modbus write row %1"},
    {Msg::SeverityError, u"Error"},
    {Msg::SeverityWarning, u"Warning"},
    {Msg::SeverityNote, u"Note"},
    {Msg::KindReadOverlap, u"Two Modbus read requests store into the same bits"},
    {Msg::KindOutsideMemory, u"Runs past the last byte of the memory (1438)"},
    {Msg::KindNotAnItem, u"A drop-down cell holds none of its items"},
    {Msg::KindKnxUnfed, u"KNX object that no Modbus request touches"},
    {Msg::KindWriteUnfed, u"Modbus write request whose data no KNX object sets"},
    {Msg::KindKnxPartialOverlap, u"Two KNX objects overlap partly"},
    {Msg::KindReadUnused, u"Modbus read request whose data no KNX object uses"},
    {Msg::KindWriteOverlap, u"Two Modbus write requests take the same bytes"},
    {Msg::KindMergeableReads, u"Two Modbus read requests could be one"},
    {Msg::KindSlaveRequests, u"Several requests go to one slave"},
    {Msg::FindingBytes, u"bytes %1-%2"},
    {Msg::FindingCell, u"%1 holds \"%2\""},
    {Msg::FindingSlave, u"%1 requests to %2"},
    {Msg::ByteFree, u"Byte %1: free"},
    {Msg::ByteUsed, u"Byte %1"},
    {Msg::ByteBits, u"bits %1-%2"},
    {Msg::ByteMeasured, u"Measured: %1"},
    {Msg::PreFlightErrors, u"The configuration has problems the device would get:"},
    {Msg::PreFlightMore, u"... and %1 more"},
    {Msg::PreFlightAsk, u"Update the device anyway?"},
    {Msg::PreFlightWarnings, u"%1 warnings about the exchange memory"},
    {Msg::Details, u"details"},
    {Msg::MapUnreadable, u"The memory map cannot read the configuration: "},
    {Msg::NoFindings, u"Nothing to report"},
    {Msg::MemoryTabIn, u"In memory"},
    {Msg::MemoryTabOut, u"Out memory"},
    {Msg::MapClose, u"Close"},
    {Msg::ByteBit, u"bit %1"},
    {Msg::CountErrorOne, u"%1 error"},
    {Msg::CountErrors, u"%1 errors"},
    {Msg::CountWarningOne, u"%1 warning"},
    {Msg::CountWarnings, u"%1 warnings"},
    {Msg::CountNoteOne, u"%1 note"},
    {Msg::CountNotes, u"%1 notes"},
    {Msg::FindingCounts, u"%1, %2, %3"},
    {Msg::PreFlightWarningOne, u"%1 warning about the exchange memory"},
};

} // namespace

std::span<const DefaultMessage> memoryMessages()
{
    // subspan(1) skips the sentinel row, so the first row callers see is MemoryMap.
    return std::span(Rows).subspan(1);
}
