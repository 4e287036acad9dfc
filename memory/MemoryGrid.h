#pragma once

#include "memory/Analysis.h"
#include "memory/ByteUse.h"

#include <QBitArray>
#include <QByteArray>
#include <QWidget>

class MessageTable;

// One memory painted as a grid of its 1439 bytes, 32 a line, each cell coloured by
// what uses it; no widget per cell. A tooltip names every row touching the byte
// under the mouse with the bits it holds there; a click reports the byte.
class MemoryGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Bytes_Per_Line = 32;
    static constexpr int Cell_Width = 24;
    static constexpr int Cell_Height = 15;
    static constexpr int Label_Width = 40; // the first byte of each line, left of it

    MemoryGrid(const MessageTable &messages, Memory::Area area, QWidget *parent = nullptr);

    // The analysis and the use of this grid's memory; both outlive the grid's use of them.
    void setAnalysis(const Memory::Analysis *analysis, const Memory::ByteUse *use);
    // Values read from the device: a known byte shows its value in hex.
    void setMeasured(const QByteArray &bytes, const QBitArray &known);
    // Outlines bytes first..last (none when first is -1).
    void setHighlight(int first, int last);

    Memory::Area area() const { return m_area; }
    QRect cellRect(int byte) const;
    int byteAt(const QPoint &pos) const; // -1 outside every cell
    QString byteToolTip(int byte) const;
    QColor cellColour(int byte) const;

    QSize sizeHint() const override;

signals:
    void byteClicked(int byte);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    const MessageTable &m_messages;
    Memory::Area m_area;
    const Memory::Analysis *m_analysis = nullptr;
    const Memory::ByteUse *m_use = nullptr;
    QByteArray m_measured;
    QBitArray m_known;
    int m_highlightFirst = -1;
    int m_highlightLast = -1;
};

// The colours of the grid, shared with the window's legend.
namespace MemoryColours {
QColor forUse(std::uint8_t use);
} // namespace MemoryColours
