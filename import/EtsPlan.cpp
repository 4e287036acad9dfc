/*
 * Turns chosen ETS group addresses into cell changes for the KNX table. usedMemory marks the
 * exchange-memory bytes already taken by placed KNX rows and by Modbus requests. planEtsImport
 * hands that map to a MemoryCursor and matches each address against the rows already naming its
 * group. Matched rows get their Mnemonic and sizes refreshed. Other addresses fill new rows after
 * the last row in use, with sizes from the datapoint type and, for Auto positions, a position from
 * the cursor. etsCounts words the plan's totals.
 */
#include "import/EtsPlan.h"

#include "import/DptSizes.h"
#include "import/GroupAddressValue.h"
#include "memory/Spans.h"
#include "platform/GatewrightError.h"
#include "platform/Text.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QHash>

namespace {

void markSpan(std::vector<bool> &used, const Memory::Span &span)
{
    // The range is clamped to the memory, so a span reaching outside marks only the bytes inside
    // it.
    for (int byte = std::max(0, span.firstByte()); byte <= std::min(span.lastByte(), Memory::Bytes - 1); ++byte)
        used[size_t(byte)] = true;
}

// Hands out free runs of bytes: after the last byte in use first, then the first
// gap that is large enough.
class MemoryCursor
{
public:
    explicit MemoryCursor(std::vector<bool> used) : m_used(std::move(used))
    {
        // Scans down from the top for the highest byte in use and starts after it: bytes 0 to 9 in
        // use give 10, and an empty memory leaves 0.
        for (int byte = Memory::Bytes - 1; byte >= 0 && !m_next; --byte)
            m_next = m_used[size_t(byte)] ? byte + 1 : 0;
    }

    std::optional<int> take(int bytes)
    {
        std::optional<int> start;
        // Appending after the highest used byte comes first. Only when the run would pass the end
        // is the memory searched from the start for a gap, and m_next then stays where it was.
        if (m_next + bytes <= Memory::Bytes) {
            start = m_next;
            m_next += bytes;
        } else {
            start = firstGap(bytes);
        }
        // Taken bytes are marked so that later gap searches skip them.
        if (start) {
            for (int b = *start; b < *start + bytes; ++b)
                m_used[size_t(b)] = true;
        }
        return start;
    }

private:
    std::optional<int> firstGap(int bytes) const
    {
        int run = 0;
        for (int byte = 0; byte < Memory::Bytes; ++byte) {
            // run counts the free bytes ending at byte. With 3 bytes wanted and bytes 3 to 5 free,
            // byte 5 returns 5 - 3 + 1 = 3.
            run = m_used[size_t(byte)] ? 0 : run + 1;
            if (run == bytes)
                return byte - bytes + 1;
        }
        return std::nullopt;
    }

    std::vector<bool> m_used;
    int m_next = 0;
};

// Bit_Mode, Length and Extended for a size; a row in bit mode already keeps its bit.
struct Sizes
{
    QString bitMode, length, extended;
};

Sizes sizesFor(const DptSize &size, const QString &currentBitMode)
{
    constexpr int MaxPlainBytes = 14; // larger values need an extended frame
    // A bit-sized type keeps an existing Bit_Mode from 0 to 7, otherwise gets 0, and is never
    // extended. Byte types get No, and Extended Y from 15 bytes up: length 14 gives N and 15 gives
    // Y.
    if (size.bits) {
        const auto bit = intValue(currentBitMode);
        const bool keepBit = bit && *bit >= 0 && *bit <= 7;
        return {keepBit ? currentBitMode : QStringLiteral("0"), QString::number(size.length), QStringLiteral("N")};
    }
    return {QStringLiteral("No"), QString::number(size.length),
            size.length > MaxPlainBytes ? QStringLiteral("Y") : QStringLiteral("N")};
}

} // namespace

QString etsMnemonic(const EtsGroupAddress &address, bool groupNames)
{
    // Groups Light and Floor 1 with the name Lamp give "Light - Floor 1 - Lamp".
    if (!groupNames || address.groups.isEmpty())
        return address.name;
    return (address.groups + QStringList{address.name}).join(QStringLiteral(" - "));
}

std::vector<bool> usedMemory(const Table &knx, const Table &read, const Table &write)
{
    std::vector<bool> used(Memory::Bytes, false);
    for (int row = 1, end = endRow(knx); row < end; ++row) {
        // An object without a position has not been placed yet.
        if (intValue(knx.cell(row, Knx::Position)))
            markSpan(used, Memory::knxSpan(knx, row));
    }
    for (const Table *modbus : {&read, &write}) {
        for (int row = 1, end = endRow(*modbus); row < end; ++row) {
            // A Modbus row that yields no span marks nothing.
            if (const auto span = Memory::modbusSpan(*modbus, row))
                markSpan(used, *span);
        }
    }
    return used;
}

EtsPlan planEtsImport(const QList<EtsGroupAddress> &chosen, const Table &knx, std::vector<bool> usedBytes,
                      const EtsPlanOptions &options, const MessageTable &messages)
{
    EtsPlan plan;
    const int end = endRow(knx);
    QHash<int, int> rowOfGroup; // group value -> row in use
    for (int row = 1; row < end; ++row) {
        const QString &destination = knx.cell(row, Knx::Destination_Address);
        // Only the first row naming a group is kept, so a group held by several rows is updated in
        // its topmost row.
        if (const auto value = groupAddressValue(destination); value && !rowOfGroup.contains(*value))
            rowOfGroup.insert(*value, row);
    }
    // The new rows are counted up front so the import fails as a whole before anything is planned.
    int newRows = 0;
    for (const EtsGroupAddress &a : chosen)
        newRows += rowOfGroup.contains(a.value) ? 0 : 1;
    // Free rows run from end to rowCount inclusive: 100 rows with end 96 give 5.
    const int room = knx.rowCount() - end + 1;
    if (newRows > room)
        throw GatewrightError(messages[Msg::EtsNoRoomInTable].arg(room).arg(newRows));

    MemoryCursor memory(std::move(usedBytes));
    int nextRow = end;
    plan.rows.reserve(size_t(chosen.size()));
    for (const EtsGroupAddress &a : chosen) {
        EtsRowPlan rowPlan;
        // Each warning goes both to its row, for the preview, and to the plan, with the address's
        // line.
        const auto warn = [&](const QString &text) {
            rowPlan.warnings << text;
            plan.warnings.append({a.line, text});
        };
        // dptMain 0 means no readable type, so nothing is looked up. A main type unknown to
        // dptSize also leaves size empty.
        const std::optional<DptSize> size = a.dptMain ? dptSize(a.dptMain) : std::nullopt;
        if (!size) {
            warn(a.dpt.isEmpty() ? messages[Msg::EtsNoDpt].arg(a.line)
                                 : messages[Msg::EtsUnknownDpt].arg(a.line).arg(a.dpt));
        }
        const QString mnemonic = etsMnemonic(a, options.groupNames);

        if (const auto existing = rowOfGroup.constFind(a.value); existing != rowOfGroup.cend()) {
            const int row = *existing;
            rowPlan.row = row;
            QList<std::pair<int, QString>> cells = {{Knx::Mnemonic, mnemonic}};
            if (size) {
                const Sizes s = sizesFor(*size, knx.cell(row, Knx::Bit_Mode));
                cells += {{Knx::Bit_Mode, s.bitMode}, {Knx::Length, s.length}, {Knx::Extended, s.extended}};
            }
            // The row starts Unchanged and becomes Updated at the first differing cell. Only
            // differing cells become changes and update lines.
            rowPlan.kind = EtsRowKind::Unchanged;
            for (const auto &[col, text] : cells) {
                const QString &old = knx.cell(row, col);
                if (old == text)
                    continue;
                rowPlan.kind = EtsRowKind::Updated;
                plan.changes.push_back({row, col, text});
                plan.updates.append({a.line, messages[Msg::EtsChange].arg(row).arg(
                                                 QLatin1StringView(knx.column(col).attribute), old, text)});
            }
            plan.updatedRows += rowPlan.kind == EtsRowKind::Updated ? 1 : 0;
            plan.rows.push_back(std::move(rowPlan));
            continue;
        }

        // New rows take consecutive rows from end, in the order of chosen.
        const int row = nextRow++;
        rowPlan.row = row;
        ++plan.newRows;
        // Without a known size, the row gets Bit_Mode No, an empty Length, Extended N and no
        // position.
        Sizes s{QStringLiteral("No"), QString(), QStringLiteral("N")};
        QString position;
        if (size) {
            s = sizesFor(*size, QString());
            // A bit-mode object takes a whole byte of memory.
            const int bytes = size->bits ? 1 : size->length;
            // With positions None no bytes are taken, so later addresses do not move.
            if (options.positions == EtsPositions::Auto) {
                if (const auto start = memory.take(bytes))
                    position = QString::number(*start);
                else
                    warn(messages[Msg::EtsNoMemory].arg(a.line).arg(bytes));
            }
        }
        // Entry col - 1 holds the text for column col of the new row.
        const QString cells[] = {
            QStringLiteral("Y"), options.sourceAddress, a.address, options.apci, QStringLiteral("Low"),
            QStringLiteral("None"), QString(), s.extended, QStringLiteral("N"), QStringLiteral("N"),
            QStringLiteral("Y"), QStringLiteral("N"), QString(), position, s.bitMode, s.length,
            QStringLiteral("0"), mnemonic,
        };
        for (int col = 1; col <= knx.columnCount(); ++col) {
            // Only cells that differ from the row's current content become changes, so empty
            // entries on a blank row add nothing.
            if (knx.cell(row, col) != cells[col - 1])
                plan.changes.push_back({row, col, cells[col - 1]});
        }
        plan.rows.push_back(std::move(rowPlan));
    }
    return plan;
}

QString etsCounts(const EtsPlan &plan, qsizetype warnings, const MessageTable &messages)
{
    return messages[Msg::EtsCounts].arg(countText(messages, plan.newRows, Msg::EtsNewRowsOne, Msg::EtsNewRowsMany),
                                        countText(messages, plan.updatedRows, Msg::EtsUpdatedOne, Msg::EtsUpdatedMany),
                                        countText(messages, warnings, Msg::EtsWarningsOne, Msg::EtsWarningsMany));
}
