#include "symbols.h"

#include "style.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace picgen {
namespace {

constexpr qreal capacitorGap = 7.0;
constexpr qreal capacitorPlate = 26.0;
constexpr qreal resistorLength = 34.0;
constexpr qreal resistorAmplitude = 5.0;
constexpr int resistorPeaks = 6;
constexpr qreal batteryGap = 7.0;
constexpr qreal batteryLongPlate = 28.0;
constexpr qreal batteryShortPlate = 14.0;
constexpr qreal terminalRadius = 3.2;
constexpr qreal junctionRadius = 2.4;
constexpr qreal dotPitch = 5.0;

// The frame of a symbol on its lead: the midpoint, the unit vector along
// the lead and the one across it.
struct Lead {
    QPointF mid;
    QPointF along;
    QPointF across;
};

Lead leadFrame(QPointF a, QPointF b) {
    const QLineF line(a, b);
    const QPointF along = (b - a) / line.length();
    return {(a + b) / 2, along, QPointF(-along.y(), along.x())};
}

// Draws the two lead wires up to a body of the given length in the middle.
void drawLeads(QPainter& p, QPointF a, QPointF b, qreal bodyLength) {
    const Lead lead = leadFrame(a, b);
    drawWire(p, {a, lead.mid - lead.along * (bodyLength / 2)});
    drawWire(p, {lead.mid + lead.along * (bodyLength / 2), b});
}

void drawPlateAcross(QPainter& p, const Lead& lead, qreal offset, qreal length, const QPen& pen) {
    const QPointF centre = lead.mid + lead.along * offset;
    p.save();
    p.setPen(pen);
    p.drawLine(centre - lead.across * (length / 2), centre + lead.across * (length / 2));
    p.restore();
}

}  // namespace

void drawWire(QPainter& p, std::initializer_list<QPointF> points) {
    p.save();
    p.setPen(wirePen());
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(points));
    p.restore();
}

void drawDottedWire(QPainter& p, QPointF a, QPointF b) {
    const Lead lead = leadFrame(a, b);
    const qreal length = QLineF(a, b).length();
    const int dots = static_cast<int>(std::floor(length / dotPitch));
    // Centred on the gap, so that both ends keep the same distance to the
    // wires they continue.
    const qreal first = (length - (dots - 1) * dotPitch) / 2;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(wirePen().color());
    for (int i = 0; i < dots; ++i)
        p.drawEllipse(a + lead.along * (first + i * dotPitch), 1.1, 1.1);
    p.restore();
}

void drawCapacitor(QPainter& p, QPointF a, QPointF b) {
    const Lead lead = leadFrame(a, b);
    drawLeads(p, a, b, capacitorGap);
    drawPlateAcross(p, lead, -capacitorGap / 2, capacitorPlate, symbolPlatePen());
    drawPlateAcross(p, lead, capacitorGap / 2, capacitorPlate, symbolPlatePen());
}

void drawResistor(QPainter& p, QPointF a, QPointF b) {
    const Lead lead = leadFrame(a, b);
    drawLeads(p, a, b, resistorLength);

    // A zigzag of half-steps: out to one side, across to the other, and back
    // to the lead at the end.
    const QPointF start = lead.mid - lead.along * (resistorLength / 2);
    const qreal step = resistorLength / (2 * resistorPeaks);
    QPolygonF zigzag{start};
    for (int i = 0; i < resistorPeaks; ++i) {
        const qreal side = (i % 2 == 0) ? 1.0 : -1.0;
        zigzag << start + lead.along * ((2 * i + 1) * step) + lead.across * (side * resistorAmplitude);
    }
    zigzag << start + lead.along * resistorLength;

    p.save();
    p.setPen(outlinePen());
    p.drawPolyline(zigzag);
    p.restore();
}

void drawBattery(QPainter& p, QPointF plus, QPointF minus) {
    const Lead lead = leadFrame(plus, minus);
    drawLeads(p, plus, minus, batteryGap);
    drawPlateAcross(p, lead, -batteryGap / 2, batteryLongPlate, wirePen());
    drawPlateAcross(p, lead, batteryGap / 2, batteryShortPlate,
                    QPen(wirePen().color(), 4.0, Qt::SolidLine, Qt::FlatCap));
}

void drawTerminal(QPainter& p, QPointF at) {
    p.save();
    p.setPen(outlinePen());
    p.setBrush(Qt::white);
    p.drawEllipse(at, terminalRadius, terminalRadius);
    p.restore();
}

void drawJunction(QPainter& p, QPointF at) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(wirePen().color());
    p.drawEllipse(at, junctionRadius, junctionRadius);
    p.restore();
}

}  // namespace picgen
