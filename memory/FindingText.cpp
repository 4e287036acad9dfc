/*
 * Turns findings into words: through the MessageTable for the window and the pre-flight, as fixed
 * English keywords for the command line. KindTitles and KindKeywords are indexed by the Kind's
 * value, so their entries must keep the enum's order. findingLine joins severityName, kindTitle
 * and findingDetail.
 */
#include "memory/FindingText.h"

#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/Table.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <array>

namespace Memory {

namespace {

// One message per Kind, in enum order; int(kind) picks the entry.
constexpr std::array<int, KindCount> KindTitles = {
    Msg::KindReadOverlap, Msg::KindOutsideMemory, Msg::KindNotAnItem, Msg::KindKnxUnfed, Msg::KindWriteUnfed,
    Msg::KindKnxPartialOverlap, Msg::KindReadUnused, Msg::KindWriteOverlap, Msg::KindMergeableReads,
    Msg::KindSlaveRequests};

constexpr std::array<QLatin1StringView, KindCount> KindKeywords = {
    QLatin1StringView("read-overlap"), QLatin1StringView("outside-memory"), QLatin1StringView("not-an-item"),
    QLatin1StringView("knx-unfed"), QLatin1StringView("write-unfed"), QLatin1StringView("knx-partial-overlap"),
    QLatin1StringView("read-unused"), QLatin1StringView("write-overlap"), QLatin1StringView("mergeable-reads"),
    QLatin1StringView("slave-requests")};

// The column layout of the row's table, for naming a NotAnItem cell.
const TableLayout &layoutOf(Source table)
{
    return table == Source::Knx ? Knx::Layout : table == Source::Read ? Modbus::ReadLayout : Modbus::WriteLayout;
}

} // namespace

QString rowName(const RowRef &row, const MessageTable &m)
{
    // The message takes the 1-based row number as its argument.
    const int text = row.table == Source::Knx ? Msg::RowKnx : row.table == Source::Read ? Msg::RowRead : Msg::RowWrite;
    return m[text].arg(row.row);
}

QString severityName(Severity severity, const MessageTable &m)
{
    return m[severity == Severity::Error     ? Msg::SeverityError
             : severity == Severity::Warning ? Msg::SeverityWarning
                                             : Msg::SeverityNote];
}

QString kindTitle(Kind kind, const MessageTable &m)
{
    return m[KindTitles[size_t(kind)]];
}

QString findingCounts(const Analysis &analysis, const MessageTable &m)
{
    return m[Msg::FindingCounts]
        .arg(countText(m, analysis.count(Severity::Error), Msg::CountErrorOne, Msg::CountErrors),
             countText(m, analysis.count(Severity::Warning), Msg::CountWarningOne, Msg::CountWarnings),
             countText(m, analysis.count(Severity::Note), Msg::CountNoteOne, Msg::CountNotes));
}

// Starts from the finding's rows joined with ", ", then adds what its kind carries. A read overlap
// of rows 3 and 5 on bytes 10..11 reads "<read row 3>, <read row 5>, <bytes 10 11>".
QString findingDetail(const Finding &f, const MessageTable &m)
{
    QStringList rows;
    for (const RowRef &r : f.rows)
        rows << rowName(r, m);
    QString text = rows.join(QStringLiteral(", "));
    if (f.kind == Kind::NotAnItem && !f.rows.isEmpty()) {
        // The column is 1-based, as in the grid, hence the minus one; the cell belongs to the
        // finding's first row.
        const QLatin1StringView attribute(layoutOf(f.rows.first().table).columns[size_t(f.column - 1)].attribute);
        text += QStringLiteral(": ") + m[Msg::FindingCell].arg(attribute, f.detail);
    } else if (f.kind == Kind::SlaveRequests) {
        // The row count fills the lowest marker, the "address:port" the next; the slave text then
        // goes before the rows.
        text = m[Msg::FindingSlave].arg(f.rows.size()).arg(f.detail) + QStringLiteral(": ") + text;
    }
    if (f.hasBytes())
        text += QStringLiteral(", ") + m[Msg::FindingBytes].arg(f.firstByte).arg(f.lastByte);
    return text;
}

QString findingLine(const Finding &f, const MessageTable &m)
{
    return severityName(f.severity(), m) + QStringLiteral(": ") + kindTitle(f.kind, m) + QStringLiteral(": ")
           + findingDetail(f, m);
}

QLatin1StringView severityKeyword(Severity severity)
{
    // Fixed words that stay the same in every language.
    return severity == Severity::Error     ? QLatin1StringView("error")
           : severity == Severity::Warning ? QLatin1StringView("warning")
                                           : QLatin1StringView("note");
}

QLatin1StringView kindKeyword(Kind kind)
{
    return KindKeywords[size_t(kind)];
}

QLatin1StringView tableKeyword(Source table)
{
    return table == Source::Knx ? QLatin1StringView("knx")
           : table == Source::Read ? QLatin1StringView("read")
                                   : QLatin1StringView("write");
}

} // namespace Memory
