/*
 * Draws every button picture and the logo in code. Each icon function hands a painting on a
 * 32-unit canvas to draw, which wraps it in a PaintedIcon engine so that QIcon chooses between
 * renderings of 32 and 64 pixels made only when first needed. The shared colours are grey ink,
 * white sheets and the orange of a pressed button. Small helpers give round-capped pens, a ruled
 * table and arrow heads that several pictures reuse. logo skips the engine and paints straight
 * onto a pixmap of the asked size.
 */
#include "ui/Pictures.h"

#include "ui/Look.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace Pictures {

namespace {

const QColor Ink(90, 90, 90);
// Refers to Look::Pressed, so the pictures use exactly the orange of a pressed button.
const QColor &Accent = Look::Pressed; // the orange of a pressed button
const QColor Sheet(255, 255, 255);

using Painting = std::function<void(QPainter &)>;

// One picture drawn on a 32 x 32 canvas, rendered at 32 and at 64 pixels for sharp
// icons; each rendering is made when a size first needs it, so a start that shows
// the pictures at 32 pixels or less never renders the larger one.
class PaintedIcon : public QIconEngine
{
public:
    explicit PaintedIcon(Painting paint) : m_paint(std::move(paint)) {}

    // A copy keeps the painting, the renderings already made and their flags, so it need not paint
    // them again.
    QIconEngine *clone() const override { return new PaintedIcon(*this); }
    // Each request goes on to the renderings as a plain icon of both would take it.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter on a high-density device asks for that many device pixels: a 16 x 16 rect at
        // ratio 2 asks for 32 x 32, which the 32 rendering serves unscaled.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The logical size is the pixel size divided back by the scale and rounded: 48 pixels at
        // scale 1.5 give 32.
        const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
        return rendered(size).pixmap(logical, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return rendered(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // Renderings are stored only for the normal, off state, so other modes and states list no
        // sizes of their own.
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        return {QSize(32, 32), QSize(64, 64)};
    }

private:
    // The renderings a request of this many pixels chooses from, as if both existed:
    // the smallest one at least as large, else the largest.
    const QIcon &rendered(const QSize &pixels)
    {
        // The 32 rendering is always made first, so any request finds a picture. The 64 one is
        // added only once a request exceeds 32 in either direction, for example 40 x 20.
        if (!m_small)
            add(32, m_small);
        if (!m_large && (pixels.width() > 32 || pixels.height() > 32))
            add(64, m_large);
        return m_icon;
    }
    void add(int size, bool &made)
    {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling by size / 32 lets each painting keep its 32-unit coordinates at either size: at
        // 64, one unit is two pixels.
        p.scale(size / 32.0, size / 32.0);
        m_paint(p);
        p.end();
        // The rendering is filed under its own size, so QIcon can choose between the 32 and 64
        // pixmaps as requests need.
        m_icon.addPixmap(pm);
        made = true;
    }

    Painting m_paint;
    QIcon m_icon;
    // These flags tell rendered which sizes m_icon already holds; add sets them.
    bool m_small = false;
    bool m_large = false;
};

QIcon draw(const Painting &paint)
{
    // The QIcon owns the engine it is given. Each call makes a new engine, so renderings are never
    // shared between icons.
    return QIcon(new PaintedIcon(paint));
}

// Round caps and joins keep thick short strokes, such as the dot of info, rounded at both ends.
QPen pen(const QColor &c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void table(QPainter &p)
{
    p.setPen(pen(Ink, 1.6));
    p.setBrush(Sheet);
    // The rules at 11, 16 and 21 cut the 20-unit height into four bands of 5, and the line at x 11
    // sets off a narrow first column.
    p.drawRect(QRectF(4, 6, 24, 20));
    p.drawLine(QPointF(4, 11), QPointF(28, 11));
    p.drawLine(QPointF(4, 16), QPointF(28, 16));
    p.drawLine(QPointF(4, 21), QPointF(28, 21));
    p.drawLine(QPointF(11, 6), QPointF(11, 26));
}

void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // u is the unit direction and n its normal. The head is two strokes from the tip, 4 units back
    // along the line and 3 to either side. from and to must differ, or len is zero.
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.drawLine(to, to - u * 4 + n * 3);
    p.drawLine(to, to - u * 4 - n * 3);
}

} // namespace

QIcon info()
{
    return draw([](QPainter &p) {
        p.setPen(pen(Ink, 2));
        p.setBrush(Sheet);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.setPen(pen(Accent, 3.2));
        p.drawLine(QPointF(16, 14), QPointF(16, 22));
        // A point drawn with the 3.2-wide round-capped pen comes out as a round dot.
        p.drawPoint(QPointF(16, 9.5));
    });
}

QIcon options()
{
    return draw([](QPainter &p) {
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            // Eight teeth sit 45 degrees apart on a radius of 10.5. Each is a circle of radius
            // 3.2, so it reaches 13.7, standing 3.7 units beyond the rim of radius 10.
            const qreal a = qDegreesToRadians(45.0 * i);
            const QPointF c(16 + 10.5 * std::cos(a), 16 + 10.5 * std::sin(a));
            gear.addEllipse(c, 3.2, 3.2);
        }
        gear.addEllipse(QPointF(16, 16), 10, 10);
        // Merging the overlapping circles into one outline makes the pen draw only the outer edge,
        // not every circle.
        gear = gear.simplified();
        QPainterPath hole;
        hole.addEllipse(QPointF(16, 16), 4, 4);
        p.setPen(pen(Ink, 1.6));
        p.setBrush(Sheet);
        // The hole of radius 4 leaves a ring of background around the orange hub of radius 2.2
        // drawn next.
        p.drawPath(gear.subtracted(hole));
        p.setBrush(Accent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 16), 2.2, 2.2);
    });
}

QIcon close()
{
    return draw([](QPainter &p) {
        p.setPen(pen(Ink, 3));
        // Arc angles are in sixteenths of a degree. Starting at 120 degrees and running 300 leaves
        // a 60-degree gap centred on the top, where the orange stroke stands.
        p.drawArc(QRectF(6, 6, 20, 20), 120 * 16, 300 * 16);
        p.setPen(pen(Accent, 3));
        p.drawLine(QPointF(16, 4), QPointF(16, 15));
    });
}

QIcon newConfiguration()
{
    return draw([](QPainter &p) {
        p.setPen(pen(Ink, 1.6));
        p.setBrush(Sheet);
        // The edge from (20, 3) to (25, 8) cuts off the top right corner like a folded page.
        QPolygonF sheet({{7, 3}, {20, 3}, {25, 8}, {25, 29}, {7, 29}});
        p.drawPolygon(sheet);
        p.setPen(pen(Accent, 3));
        p.drawLine(QPointF(16, 12), QPointF(16, 24));
        p.drawLine(QPointF(10, 18), QPointF(22, 18));
    });
}

QIcon open()
{
    return draw([](QPainter &p) {
        p.setPen(pen(Ink, 1.6));
        p.setBrush(QColor(250, 215, 150));
        p.drawPolygon(QPolygonF({{3, 8}, {12, 8}, {15, 11}, {27, 11}, {27, 26}, {3, 26}}));
        p.setBrush(Accent);
        // The orange front flap is drawn after the back and overlaps its lower half.
        p.drawPolygon(QPolygonF({{3, 26}, {8, 15}, {30, 15}, {27, 26}}));
    });
}

QIcon communication()
{
    return draw([](QPainter &p) {
        p.setPen(pen(Ink, 1.6));
        p.setBrush(Sheet);
        p.drawRect(QRectF(3, 5, 11, 9));
        p.drawRect(QRectF(18, 18, 11, 9));
        p.setPen(pen(Accent, 2.4));
        p.drawLine(QPointF(8.5, 14), QPointF(8.5, 22.5));
        p.drawLine(QPointF(8.5, 22.5), QPointF(18, 22.5));
        p.drawLine(QPointF(14, 9.5), QPointF(23.5, 9.5));
        p.drawLine(QPointF(23.5, 9.5), QPointF(23.5, 18));
    });
}

QIcon knxTable()
{
    return draw([](QPainter &p) {
        table(p);
        p.setPen(pen(Accent, 2.4));
        p.drawLine(QPointF(14, 13.5), QPointF(25, 13.5));
        p.drawLine(QPointF(14, 18.5), QPointF(22, 18.5));
        p.drawLine(QPointF(14, 23.5), QPointF(24, 23.5));
    });
}

QIcon modbusTable()
{
    return draw([](QPainter &p) {
        table(p);
        p.setPen(pen(Accent, 2.2));
        arrow(p, QPointF(14, 13.5), QPointF(26, 13.5));
        arrow(p, QPointF(26, 23.5), QPointF(14, 23.5));
    });
}

QIcon MemoryMap()
{
    return draw([](QPainter &p) {
        p.setPen(pen(Ink, 1.2));
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                const int n = row * 4 + col;
                // Cells are numbered row by row from 0 to 15. Cell 6 (row 1, column 2) is orange;
                // cells 0, 5, 9, 10 and 15 are grey; the rest are white.
                p.setBrush(n == 6 ? Accent : (n % 5 == 0 || n == 9 || n == 10) ? QColor(200, 200, 200) : Sheet);
                // A pitch of 6.2 with 5-unit cells leaves 1.2-unit gaps; the last cell ends at 4 +
                // 3 * 6.2 + 5 = 27.6.
                p.drawRect(QRectF(4 + col * 6.2, 4 + row * 6.2, 5, 5));
            }
        }
    });
}

QIcon update()
{
    return draw([](QPainter &p) {
        p.setPen(pen(Ink, 1.6));
        p.setBrush(Sheet);
        p.drawRoundedRect(QRectF(5, 18, 22, 10), 2, 2);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(22, 23), 1.5, 1.5);
        p.setPen(pen(Accent, 3));
        // The arrow points down from the top edge to 15, just above the device body that starts at
        // 18.
        arrow(p, QPointF(16, 2), QPointF(16, 15));
    });
}

QIcon ok()
{
    return draw([](QPainter &p) {
        p.setPen(pen(QColor(40, 150, 60), 3.5));
        // The short stroke runs down to the lowest point at (13, 24), and the long stroke rises
        // from there to the top right.
        p.drawPolyline(QPolygonF({{6, 17}, {13, 24}, {26, 8}}));
    });
}

QIcon cancel()
{
    return draw([](QPainter &p) {
        p.setPen(pen(QColor(200, 50, 40), 3.5));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
    });
}

// Unlike the icons, the logo is painted once, directly at the asked size, with the 32-unit canvas
// scaled to fit, so any size stays sharp.
QPixmap logo(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // Two buses joined by the gateway: the mark of the product line.
    p.setPen(pen(Qt::white, 2.6));
    p.drawLine(QPointF(6, 10), QPointF(26, 10));
    p.drawLine(QPointF(6, 22), QPointF(26, 22));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(12, 13, 8, 6), 1.5, 1.5);
    p.drawLine(QPointF(16, 10), QPointF(16, 13));
    p.drawLine(QPointF(16, 19), QPointF(16, 22));
    return pm;
}

} // namespace Pictures
