// The four capacitor shapes of the main window. Solid parts are drawn back
// to front and each face is outlined, so that no hidden edge has to be
// worked out: a nearer face simply paints over what lies behind it.

#include "pictures.h"

#include "style.h"
#include "symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace picgen {
namespace {

void drawBody(QPainter& p, const QPainterPath& shape, const QColor& fill) {
    p.save();
    p.setPen(outlinePen());
    p.setBrush(fill);
    p.drawPath(shape);
    p.restore();
}

QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

// How far a point moves on the picture when it moves from the front to the
// back of the plates: up and to the right, an oblique view from above.
constexpr QPointF plateDepth(38.0, -27.0);

// A flat box in that view: its front face, its right face and its top.
void drawSlab(QPainter& p, QPointF frontTopLeft, qreal width, qreal height, const QColor& front, const QColor& side,
              const QColor& top) {
    const QPointF a = frontTopLeft;
    const QPointF b = a + QPointF(width, 0);
    const QPointF down(0, height);
    drawBody(p, polygon({a, b, b + down, a + down}), front);
    drawBody(p, polygon({b, b + plateDepth, b + plateDepth + down, b + down}), side);
    drawBody(p, polygon({a, b, b + plateDepth, a + plateDepth}), top);
}

// A point on the top of a slab, by its fractions across the width and
// towards the back.
QPointF onTop(QPointF frontTopLeft, qreal width, qreal across, qreal back) {
    return frontTopLeft + QPointF(width * across, 0) + plateDepth * back;
}

// A lead ending in an open terminal, drawn like a circuit diagram's wire.
void drawLead(QPainter& p, QPointF from, QPointF to) {
    drawWire(p, {from, to});
    drawTerminal(p, to);
}

// Angles count anticlockwise from the right, as on paper, although the
// picture's y axis points down.
QPointF polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal rad = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(rad), -radius * std::sin(rad));
}

// The common starting point of radius arrows.
void drawCentre(QPainter& p, QPointF at) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(dimensionPen().color());
    p.drawEllipse(at, 1.7, 1.7);
    p.restore();
}

}  // namespace

void drawPlates(QPainter& p) {
    constexpr qreal width = 114;
    constexpr qreal thickness = 6;
    constexpr qreal gap = 58;
    const QPointF top(36, 46);
    const QPointF dielectric = top + QPointF(0, thickness);
    const QPointF bottom = dielectric + QPointF(0, gap);

    drawSlab(p, bottom, width, thickness, metalShade(), metalShade(), metalFill());
    drawSlab(p, dielectric, width, gap, dielectricFill(), dielectricShade(), dielectricFill());
    drawSlab(p, top, width, thickness, metalShade(), metalShade(), metalFill());

    const QPointF topLead = onTop(top, width, 0.74, 0.5);
    drawLead(p, topLead, QPointF(topLead.x(), 9));
    const QPointF bottomLead(top.x() + width * 0.74, bottom.y() + thickness);
    drawLead(p, bottomLead, QPointF(bottomLead.x(), bottomLead.y() + 22));

    drawQuantity(p, onTop(top, width, 0.34, 0.5), Qt::AlignCenter, QStringLiteral("A"));
    drawQuantity(p, dielectric + QPointF(width / 2, gap / 2), Qt::AlignCenter, QStringLiteral("κ"));

    const qreal dimX = top.x() - 9;
    drawExtensionLine(p, dielectric - QPointF(2, 0), QPointF(dimX - 4, dielectric.y()));
    drawExtensionLine(p, bottom - QPointF(2, 0), QPointF(dimX - 4, bottom.y()));
    drawDimension(p, QPointF(dimX, dielectric.y()), QPointF(dimX, bottom.y()));
    drawQuantity(p, QPointF(dimX - 5, (dielectric.y() + bottom.y()) / 2), Qt::AlignRight | Qt::AlignVCenter,
                 QStringLiteral("d"));
}

void drawInterleaved(QPainter& p) {
    constexpr int plates = 5;
    constexpr qreal leftBus = 24;
    constexpr qreal rightBus = 146;
    constexpr qreal plateLength = 104;
    // Seen edge-on, a plate shows its front face: thick and shaded as the
    // plates' front faces are in the parallel-plate picture.
    constexpr qreal thickness = 6;
    constexpr qreal firstPlate = 28;
    constexpr qreal pitch = 24;
    constexpr qreal terminalY = 146;
    const qreal lastPlate = firstPlate + (plates - 1) * pitch;

    // The dielectric fills only where the plates overlap: that overlap is
    // the plate area A that counts.
    p.fillRect(QRectF(QPointF(rightBus - plateLength, firstPlate), QPointF(leftBus + plateLength, lastPlate)),
               dielectricFill());

    for (int i = 0; i < plates; ++i) {
        const qreal y = firstPlate + i * pitch;
        const qreal x = (i % 2 == 0) ? leftBus : rightBus - plateLength;
        QPainterPath plate;
        plate.addRect(QRectF(x, y - thickness / 2, plateLength, thickness));
        drawBody(p, plate, metalShade());
    }
    drawLead(p, QPointF(leftBus, firstPlate - thickness / 2), QPointF(leftBus, terminalY));
    drawLead(p, QPointF(rightBus, firstPlate + pitch - thickness / 2), QPointF(rightBus, terminalY));

    drawQuantity(p, QPointF((leftBus + rightBus) / 2, firstPlate - thickness / 2 - 4),
                 Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("A"));

    const qreal dimX = 98;
    const QPointF upper(dimX, firstPlate + 2 * pitch + thickness / 2);
    const QPointF lower(dimX, firstPlate + 3 * pitch - thickness / 2);
    drawDimension(p, upper, lower);
    drawQuantity(p, QPointF(dimX + 5, (upper.y() + lower.y()) / 2), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("d"));

    drawBrace(p, rightBus + 10, firstPlate - thickness / 2, lastPlate + thickness / 2);
    drawQuantity(p, QPointF(rightBus + 21, (firstPlate + lastPlate) / 2), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("n"));
}

void drawSphere(QPainter& p) {
    const QPointF centre(78, 78);
    constexpr qreal inner = 28;
    constexpr qreal outer = 64;
    constexpr qreal shell = 6;

    // The dielectric goes first so that the shell's outline, drawn over
    // its edge, keeps its full width.
    QPainterPath gap;
    gap.addEllipse(centre, outer, outer);
    p.fillPath(gap, dielectricFill());
    QPainterPath outerShell;
    outerShell.addEllipse(centre, outer + shell, outer + shell);
    outerShell.addEllipse(centre, outer, outer);
    drawBody(p, outerShell, metalFill());
    QPainterPath core;
    core.addEllipse(centre, inner, inner);
    drawBody(p, core, metalFill());

    drawArrow(p, centre, polar(centre, inner, 180));
    drawQuantity(p, polar(centre, inner / 2, 180) + QPointF(0, -4), Qt::AlignHCenter | Qt::AlignBottom,
                 QStringLiteral("r"), QStringLiteral("₁"));
    drawCentre(p, centre);

    constexpr qreal outerAngle = -38;
    drawArrow(p, centre, polar(centre, outer, outerAngle));
    drawQuantity(p, polar(centre, (inner + outer) / 2, outerAngle) + QPointF(6, -6), Qt::AlignLeft | Qt::AlignBottom,
                 QStringLiteral("r"), QStringLiteral("₂"));

    drawQuantity(p, polar(centre, (inner + outer) / 2, 125), Qt::AlignCenter, QStringLiteral("κ"));
}

void drawCylinder(QPainter& p) {
    constexpr qreal axis = 58;
    constexpr qreal front = 44;
    constexpr qreal back = 158;
    constexpr qreal inner = 20;
    constexpr qreal outer = 48;
    // The ends are seen obliquely: an end circle shows as an ellipse this
    // much narrower than tall.
    constexpr qreal squeeze = 0.56;

    // A cylinder's side with the visible half of its far end.
    auto side = [&](qreal radius) {
        const qreal half = radius * squeeze;
        QPainterPath path(QPointF(front, axis - radius));
        path.lineTo(back, axis - radius);
        path.arcTo(QRectF(back - half, axis - radius, 2 * half, 2 * radius), 90, -180);
        path.lineTo(front, axis + radius);
        path.closeSubpath();
        return path;
    };
    auto end = [&](qreal radius) {
        QPainterPath path;
        path.addEllipse(QPointF(front, axis), radius * squeeze, radius);
        return path;
    };
    drawBody(p, side(outer), dielectricFill());
    drawBody(p, side(inner), metalFill());
    drawBody(p, end(outer), dielectricShade());
    drawBody(p, end(inner), metalShade());

    // The radii are measured on the side, from the axis to each outline,
    // where they show at full length; on the oblique end they would be
    // foreshortened and crowd each other.
    drawCentreLine(p, QPointF(front, axis), QPointF(back + outer * squeeze + 6, axis));
    constexpr qreal outerX = 102;
    constexpr qreal innerX = 132;
    drawArrow(p, QPointF(outerX, axis), QPointF(outerX, axis - outer));
    drawQuantity(p, QPointF(outerX + 4, axis - (inner + outer) / 2), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("r"), QStringLiteral("₂"));
    drawArrow(p, QPointF(innerX, axis), QPointF(innerX, axis - inner));
    drawQuantity(p, QPointF(innerX + 4, axis - inner / 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("r"),
                 QStringLiteral("₁"));

    drawQuantity(p, QPointF((front + outerX) / 2 + 6, axis + (inner + outer) / 2), Qt::AlignCenter,
                 QStringLiteral("κ"));

    const qreal dimY = axis + outer + 14;
    drawExtensionLine(p, QPointF(front, axis + outer + 3), QPointF(front, dimY + 4));
    drawExtensionLine(p, QPointF(back, axis + outer + 3), QPointF(back, dimY + 4));
    drawDimension(p, QPointF(front, dimY), QPointF(back, dimY));
    drawQuantity(p, QPointF((front + back) / 2, dimY + 5), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("l"));
}

}  // namespace picgen
