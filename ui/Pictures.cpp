#include "ui/Pictures.h"

#include "ui/Look.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace Pictures {

namespace {

const QColor Ink(90, 90, 90);
const QColor &Accent = Look::Pressed; // the orange of a pressed button
const QColor Sheet(255, 255, 255);

// Draws on a 32 x 32 canvas, rendered at 32 and 64 pixels for sharp icons.
QIcon draw(const std::function<void(QPainter &)> &paint)
{
    QIcon icon;
    for (int size : {32, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        paint(p);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QPen pen(const QColor &c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void table(QPainter &p)
{
    p.setPen(pen(Ink, 1.6));
    p.setBrush(Sheet);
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
        p.drawPoint(QPointF(16, 9.5));
    });
}

QIcon options()
{
    return draw([](QPainter &p) {
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(45.0 * i);
            const QPointF c(16 + 10.5 * std::cos(a), 16 + 10.5 * std::sin(a));
            gear.addEllipse(c, 3.2, 3.2);
        }
        gear.addEllipse(QPointF(16, 16), 10, 10);
        gear = gear.simplified();
        QPainterPath hole;
        hole.addEllipse(QPointF(16, 16), 4, 4);
        p.setPen(pen(Ink, 1.6));
        p.setBrush(Sheet);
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
                p.setBrush(n == 6 ? Accent : (n % 5 == 0 || n == 9 || n == 10) ? QColor(200, 200, 200) : Sheet);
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
        arrow(p, QPointF(16, 2), QPointF(16, 15));
    });
}

QIcon ok()
{
    return draw([](QPainter &p) {
        p.setPen(pen(QColor(40, 150, 60), 3.5));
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
