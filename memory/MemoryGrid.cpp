/*
 * Paints one memory as a grid of cells: the fill comes from the ByteUse flags given to
 * setAnalysis, a hex value from setMeasured for known bytes, an outline from setHighlight. Each
 * setter calls update, so the next paint shows the change. byteAt maps mouse positions back to
 * bytes for tooltips in event and clicks in mouseReleaseEvent, and byteToolTip asks rowsAt which
 * rows touch the byte.
 */
#include "memory/MemoryGrid.h"

#include "memory/FindingText.h"
#include "shell/MessageTable.h"
#include "shell/Msg.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace Memory;

namespace {

// Rounded up: 1439 bytes at 32 a line give 45 lines, the last holding 31 bytes.
constexpr int Lines = (Bytes + MemoryGrid::Bytes_Per_Line - 1) / MemoryGrid::Bytes_Per_Line;

QString hex(std::uint8_t value)
{
    // Two upper-case digits, zero-padded: 10 gives "0A".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QColor MemoryColours::forUse(std::uint8_t use)
{
    // A clash wins over every other flag; otherwise the colour follows the Modbus and KNX bits,
    // white for none.
    if (use & Use::Conflict)
        return {235, 87, 87};
    switch (use & (Use::Modbus | Use::Knx)) {
    case Use::Modbus:
        return {120, 170, 230};
    case Use::Knx:
        return {250, 215, 110};
    case Use::Modbus | Use::Knx:
        return {130, 200, 130};
    default:
        return {255, 255, 255};
    }
}

MemoryGrid::MemoryGrid(const MessageTable &messages, Area area, QWidget *parent)
    : QWidget(parent), m_messages(messages), m_area(area)
{
    setObjectName(area == Area::In ? QStringLiteral("Grid_In") : QStringLiteral("Grid_Out"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MemoryGrid::setAnalysis(const Analysis *analysis, const ByteUse *use)
{
    // Only pointers are kept; the caller owns both. With no use set every cell is white.
    m_analysis = analysis;
    m_use = use;
    update();
}

void MemoryGrid::setMeasured(const QByteArray &bytes, const QBitArray &known)
{
    m_measured = bytes;
    m_known = known;
    update();
}

void MemoryGrid::setHighlight(int first, int last)
{
    m_highlightFirst = first;
    m_highlightLast = last;
    update();
}

QSize MemoryGrid::sizeHint() const
{
    // The extra pixel lets the right and bottom edges of the last cells fall inside the widget.
    return {Label_Width + Bytes_Per_Line * Cell_Width + 1, Lines * Cell_Height + 1};
}

QRect MemoryGrid::cellRect(int byte) const
{
    return {Label_Width + byte % Bytes_Per_Line * Cell_Width, byte / Bytes_Per_Line * Cell_Height, Cell_Width,
            Cell_Height};
}

int MemoryGrid::byteAt(const QPoint &pos) const
{
    // Left of the cells or above them is no byte.
    if (pos.x() < Label_Width || pos.y() < 0)
        return -1;
    const int column = (pos.x() - Label_Width) / Cell_Width;
    const int byte = pos.y() / Cell_Height * Bytes_Per_Line + column;
    return column < Bytes_Per_Line && byte < Bytes ? byte : -1;
}

QColor MemoryGrid::cellColour(int byte) const
{
    return MemoryColours::forUse(m_use ? (*m_use)[size_t(byte)] : 0);
}

QString MemoryGrid::byteToolTip(int byte) const
{
    QStringList lines;
    const QList<Placed> rows = m_analysis ? rowsAt(*m_analysis, m_area, byte) : QList<Placed>();
    // The first line says whether the byte is free or used, with its number.
    lines << (rows.isEmpty() ? m_messages[Msg::ByteFree] : m_messages[Msg::ByteUsed]).arg(byte);
    for (const Placed &p : rows) {
        QString line = rowName(p.row, m_messages);
        // Bits of the byte the row holds, when it does not hold all of them.
        const int from = std::max(p.span.firstBit, byte * 8) - byte * 8;
        const int to = std::min(p.span.endBit(), byte * 8 + 8) - byte * 8 - 1;
        if (from == to)
            line += QStringLiteral(": ") + m_messages[Msg::ByteBit].arg(from);
        else if (from > 0 || to < 7)
            line += QStringLiteral(": ") + m_messages[Msg::ByteBits].arg(from).arg(to);
        lines << line;
    }
    // A value shows only when both arrays reach the byte and the byte is marked known.
    if (byte < m_measured.size() && byte < m_known.size() && m_known.testBit(byte))
        lines << m_messages[Msg::ByteMeasured].arg(hex(std::uint8_t(m_measured[byte])));
    return lines.join(u'\n');
}

void MemoryGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only labels and cells crossing the dirty rectangle are drawn, so repainting one tooltip's
    // cell stays cheap.
    const QRect dirty = event->rect();
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int line = 0; line < Lines; ++line) {
        const QRect label(0, line * Cell_Height, Label_Width - 4, Cell_Height);
        if (label.intersects(dirty))
            painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(line * Bytes_Per_Line));
    }
    const QColor grid(200, 200, 190);
    for (int byte = 0; byte < Bytes; ++byte) {
        const QRect cell = cellRect(byte);
        if (!cell.intersects(dirty))
            continue;
        painter.fillRect(cell, cellColour(byte));
        painter.setPen(grid);
        painter.drawRect(cell.adjusted(0, 0, 0, 0));
        if (byte < m_measured.size() && byte < m_known.size() && m_known.testBit(byte)) {
            painter.setPen(Qt::black);
            painter.drawText(cell, Qt::AlignCenter, hex(std::uint8_t(m_measured[byte])));
        }
    }
    if (m_highlightFirst >= 0) {
        // A 2-pixel pen on a rectangle inset by one keeps the outline within the cell. The range
        // is clamped as in the marking of spans.
        painter.setPen(QPen(Qt::black, 2));
        for (int byte = std::max(m_highlightFirst, 0); byte <= std::min(m_highlightLast, Bytes - 1); ++byte)
            painter.drawRect(cellRect(byte).adjusted(1, 1, -1, -1));
    }
}

void MemoryGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const int byte = byteAt(event->position().toPoint());
    // Only a left click on a cell is reported.
    if (event->button() == Qt::LeftButton && byte >= 0)
        emit byteClicked(byte);
}

bool MemoryGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Handles the tooltip here and returns true, so the base class shows none. Passing the
        // cell's rectangle makes the tip go once the mouse leaves that cell; off the cells any tip
        // is hidden.
        const int byte = byteAt(help->pos());
        if (byte >= 0)
            QToolTip::showText(help->globalPos(), byteToolTip(byte), this, cellRect(byte));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
