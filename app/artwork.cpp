/*
 * Paints the program's pictures with QPainter at run time. mainBackground draws a painting-line
 * scene onto a pixmap of the main window's fixed client size. programIcon draws a paint drop at
 * five sizes into one icon. Both use the drop outline from dropPath; the scene draws its hanging
 * parts through drawPart and takes each paint colour from kPaints. Every call paints a new picture
 * and keeps nothing.
 */
#include "artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// Six paint colours, read by index from 0 to 5 by the parts (c % 6) and the drops beside the
// title, and from 0 to 4 by the floor cans.
const QColor kPaints[] = {QColor(0xc8, 0x2a, 0x2a), QColor(0x1f, 0x5f, 0xb4), QColor(0x2e, 0x9a, 0x48),
                          QColor(0xe8, 0xb0, 0x1c), QColor(0x6a, 0x3d, 0x9a), QColor(0xe0, 0x6a, 0x1a)};

QPainterPath dropPath(QRectF r) {
    // A drop: a circle at the bottom pulled up into a point.
    QPainterPath p;
    const qreal cx = r.center().x(), w = r.width() / 2;
    const qreal top = r.top(), bottom = r.bottom();
    // The round end's centre sits one half-width above the bottom so the circle touches it: for an
    // 18 by 28 rect at top 0, w is 9, cy is 19 and the tip is at y 0.
    const qreal cy = bottom - w;
    p.moveTo(cx, top);
    p.cubicTo(cx + w * 0.25, top + (cy - top) * 0.45, cx + w, cy - w * 0.35, cx + w, cy);
    // Starting at the circle's right side (angle 0), a -180 degree sweep runs clockwise on screen
    // through the bottom to the left side, where the mirrored curve climbs back to the tip.
    p.arcTo(QRectF(cx - w, cy - w, 2 * w, 2 * w), 0, -180);
    p.cubicTo(cx - w, cy - w * 0.35, cx - w * 0.25, top + (cy - top) * 0.45, cx, top);
    p.closeSubpath();
    return p;
}

// A hanging part: a bent profile with two holes.
void drawPart(QPainter& p, QPointF hook, const QColor& color, bool raw) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.drawLine(hook, hook + QPointF(0, 26));
    const QRectF body(hook.x() - 22, hook.y() + 26, 44, 70);
    QLinearGradient g(body.topLeft(), body.topRight());
    // Unpainted parts are grey whatever colour is passed. The gradient shades the body from
    // lighter on the left to darker on the right.
    const QColor base = raw ? QColor(0x9a, 0xa0, 0xa6) : color;
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(140));
    p.setBrush(g);
    p.setPen(QPen(base.darker(170), 1.2));
    // The body is the 44 by 70 rectangle hanging 26 below the hook, with its lower corners cut 12
    // across and 18 up.
    QPainterPath part;
    part.moveTo(body.left(), body.top());
    part.lineTo(body.right(), body.top());
    part.lineTo(body.right(), body.bottom() - 18);
    part.lineTo(body.right() - 12, body.bottom());
    part.lineTo(body.left() + 12, body.bottom());
    part.lineTo(body.left(), body.bottom() - 18);
    part.closeSubpath();
    p.drawPath(part);
    p.setBrush(QColor(0x22, 0x26, 0x2c));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(body.center().x(), body.top() + 14), 4, 4);
    p.drawEllipse(QPointF(body.center().x(), body.bottom() - 16), 4, 4);
}

}  // namespace

QPixmap mainBackground() {
    const int w = kMainClientWidth, h = kMainClientHeight;
    QPixmap pm(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // Workshop: a dark steel wall and a lighter floor.
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(0x23, 0x2b, 0x36));
    wall.setColorAt(0.72, QColor(0x3b, 0x47, 0x55));
    // Stops 0.001 apart make a hard edge, the floor line at 72 % of the height (y 334 for 465).
    // The panel lines below stop at the same height.
    wall.setColorAt(0.721, QColor(0x55, 0x5c, 0x63));
    wall.setColorAt(1, QColor(0x2c, 0x30, 0x35));
    p.fillRect(0, 0, w, h, wall);
    // Wall panels.
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int x = 0; x < w; x += 78) p.drawLine(x, 40, x, int(h * 0.72));
    // Floor marking.
    p.setPen(Qt::NoPen);
    // Starting left of 0 lets the first slanted stripe enter from the edge. Each stripe is a
    // parallelogram between 80 % and 84 % of the height.
    for (int x = -40; x < w; x += 60) {
        QPolygonF stripe;
        stripe << QPointF(x, h * 0.80) << QPointF(x + 30, h * 0.80) << QPointF(x + 50, h * 0.84) << QPointF(x + 20, h * 0.84);
        p.setBrush(QColor(0xe8, 0xb0, 0x1c, 150));
        p.drawPolygon(stripe);
    }

    // Overhead conveyor rail.
    const qreal railY = 78;
    p.setBrush(QColor(0x15, 0x18, 0x1c));
    p.drawRect(QRectF(0, railY - 8, w, 10));
    p.setPen(QPen(QColor(0x88, 0x90, 0x98), 1));
    p.drawLine(QPointF(0, railY - 8), QPointF(w, railY - 8));
    p.setPen(Qt::NoPen);
    for (int x = 10; x < w; x += 40) {
        p.setBrush(QColor(0x55, 0x5c, 0x64));
        p.drawEllipse(QPointF(x, railY + 2), 4, 4);
    }

    // Spray booth in the middle.
    const QRectF booth(360, 40, 220, 270);
    QLinearGradient bg(booth.topLeft(), booth.topRight());
    bg.setColorAt(0, QColor(0x4a, 0x57, 0x66));
    bg.setColorAt(0.5, QColor(0x62, 0x70, 0x80));
    bg.setColorAt(1, QColor(0x44, 0x50, 0x5e));
    p.setBrush(bg);
    p.setPen(QPen(QColor(0x1a, 0x1e, 0x24), 2));
    p.drawRoundedRect(booth, 6, 6);
    p.setBrush(QColor(0x20, 0x25, 0x2c));
    p.drawRect(QRectF(booth.left() + 16, railY - 14, booth.width() - 32, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xb0, 0x1c));
    p.drawRect(QRectF(booth.left(), booth.top(), booth.width(), 16));
    p.setBrush(QColor(0x1a, 0x1e, 0x24));
    for (qreal x = booth.left() + 6; x < booth.right(); x += 22)
        p.drawPolygon(QPolygonF() << QPointF(x, booth.top()) << QPointF(x + 10, booth.top()) << QPointF(x + 4, booth.top() + 16)
                                  << QPointF(x - 6, booth.top() + 16));

    // Parts on the conveyor: bare before the booth, painted after it.
    int c = 0;
    for (qreal x = 40; x < w; x += 68) {
        // Parts within 10 of the booth (x 350 to 590) are skipped, because the booth's own part is
        // drawn separately. With x at 40, 108, and so on, the last grey part is at 312, 584 is
        // skipped, and 652 is the first painted part, with kPaints[0].
        if (x > booth.left() - 10 && x < booth.right() + 10) continue;
        const bool raw = x < booth.left();
        drawPart(p, QPointF(x, railY + 2), kPaints[c % 6], raw);
        // Only painted parts advance the colour, so the parts after the booth cycle through the
        // paints from the first.
        if (!raw) ++c;
    }
    // The part being painted and the spray mist.
    drawPart(p, QPointF(booth.center().x() + 20, railY + 2), kPaints[0], false);
    const QPointF nozzle(booth.left() + 44, 175);
    // Fractional parts of scaled sines give repeatable values in [0, 1), so the mist looks
    // scattered but is the same on every call. dist puts each dot 20 to 110 right of the nozzle,
    // and spread fans it up to 40 % of that up or down.
    for (int i = 0; i < 140; ++i) {
        const qreal a = (std::sin(i * 12.9898) * 43758.5453);
        const qreal fr = a - std::floor(a);
        const qreal b = std::sin(i * 78.233) * 12345.678;
        const qreal fb = b - std::floor(b);
        const qreal dist = 20 + fr * 90;
        const qreal spread = (fb - 0.5) * dist * 0.8;
        p.setBrush(QColor(0xc8, 0x2a, 0x2a, 40 + int(fb * 120)));
        p.drawEllipse(QPointF(nozzle.x() + dist, nozzle.y() + spread), 1.5 + fr * 2.5, 1.5 + fr * 2.5);
    }
    // Spray gun.
    p.setBrush(QColor(0x9a, 0xa0, 0xa6));
    p.setPen(QPen(QColor(0x30, 0x34, 0x3a), 1.5));
    p.drawRoundedRect(QRectF(nozzle.x() - 34, nozzle.y() - 8, 36, 16), 4, 4);
    p.drawRect(QRectF(nozzle.x() - 26, nozzle.y() + 8, 10, 26));
    p.setBrush(QColor(0xc8, 0x2a, 0x2a));
    p.drawRoundedRect(QRectF(nozzle.x() - 30, nozzle.y() - 34, 18, 26), 3, 3);

    // Paint cans on the floor.
    for (int i = 0; i < 5; ++i) {
        // Five cans 56 apart from x 640 stand just below the floor line, each banded with one of
        // the first five paints.
        const QRectF can(640 + i * 56, h * 0.72 + 8, 40, 48);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2));
        QLinearGradient cg(can.topLeft(), can.topRight());
        cg.setColorAt(0, QColor(0xb0, 0xb6, 0xbc));
        cg.setColorAt(0.5, QColor(0xe4, 0xe8, 0xec));
        cg.setColorAt(1, QColor(0x8a, 0x90, 0x96));
        p.setBrush(cg);
        p.drawRect(can);
        p.setBrush(kPaints[i]);
        p.drawRect(QRectF(can.left(), can.top() + 14, can.width(), 20));
        p.drawEllipse(QRectF(can.left(), can.top() - 5, can.width(), 10));
    }

    // Name of the program.
    QFont title(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 120));
    // The title is drawn first 2 px down and right in translucent black as a shadow under the
    // light text drawn next.
    p.drawText(QRectF(42, h - 118, 520, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QOR.ERP"));
    p.setPen(QColor(0xf2, 0xf4, 0xf6));
    p.drawText(QRectF(40, h - 120, 520, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QOR.ERP"));
    QFont sub(QStringLiteral("DejaVu Sans"), 13);
    p.setFont(sub);
    p.setPen(QColor(0xe8, 0xb0, 0x1c));
    p.drawText(QRectF(44, h - 64, 600, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Покрасочное производство"));
    // A drop in each paint beside the name.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(kPaints[i].darker(150), 1));
        p.setBrush(kPaints[i]);
        p.drawPath(dropPath(QRectF(340 + i * 26, h - 108, 18, 28)));
    }
    p.end();
    return pm;
}

QIcon programIcon() {
    QIcon icon;
    // Each size is drawn from s at its own resolution rather than scaled from one picture, and
    // QIcon chooses among these pixmaps by size.
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2a, 0x33, 0x3e));
        p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
        QRadialGradient g(QPointF(s * 0.42, s * 0.55), s * 0.45);
        g.setColorAt(0, QColor(0xff, 0x6a, 0x5a));
        g.setColorAt(1, QColor(0xb0, 0x1e, 0x1e));
        p.setBrush(g);
        p.drawPath(dropPath(QRectF(s * 0.24, s * 0.1, s * 0.52, s * 0.78)));
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(s * 0.4, s * 0.6), s * 0.06, s * 0.09);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}
