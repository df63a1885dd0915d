// The charge/discharge circuit: a source V, a resistor R, a capacitor C and
// a two-way switch S. Position 1 puts the source in the loop (charging),
// position 2 closes the loop of R and C without it (discharging). Both
// pictures are one drawing with the switch blade moved.

#include "pictures.h"

#include "style.h"
#include "symbols.h"

#include <QPainter>

namespace picgen {
namespace {

enum class SwitchPosition { Charging, Discharging };

constexpr qreal sourceX = 24;
constexpr qreal capacitorX = 176;
constexpr qreal topY = 34;
constexpr qreal bottomY = 140;
// The switch: its pole on the top wire, contact 1 above and contact 2
// below that wire, so the blade slants whichever way it is thrown.
constexpr QPointF pole(90, topY);
constexpr QPointF contact1(58, topY - 14);
constexpr QPointF contact2(58, topY + 14);

void drawCircuit(QPainter& p, SwitchPosition position) {
    drawWire(p, {contact1, {sourceX, contact1.y()}});
    drawBattery(p, {sourceX, contact1.y()}, {sourceX, bottomY});
    drawWire(p, {{sourceX, bottomY}, {capacitorX, bottomY}});
    drawCapacitor(p, {capacitorX, topY}, {capacitorX, bottomY});
    drawResistor(p, pole, {capacitorX, topY});
    drawWire(p, {contact2, {contact2.x(), bottomY}});
    drawJunction(p, {contact2.x(), bottomY});

    drawWire(p, {pole, position == SwitchPosition::Charging ? contact1 : contact2});
    for (QPointF contact : {pole, contact1, contact2})
        drawTerminal(p, contact);

    drawQuantity(p, {sourceX + 18, (contact1.y() + bottomY) / 2}, Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("V"));
    drawQuantity(p, {(pole.x() + capacitorX) / 2, topY - 10}, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("R"));
    drawQuantity(p, {capacitorX - 19, (topY + bottomY) / 2}, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("C"));
    drawQuantity(p, pole + QPointF(2, -8), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("S"));
    drawText(p, contact1 + QPointF(0, -7), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("1"));
    drawText(p, contact2 + QPointF(-7, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("2"));
}

}  // namespace

void drawCharge(QPainter& p) {
    drawCircuit(p, SwitchPosition::Charging);
}

void drawDischarge(QPainter& p) {
    drawCircuit(p, SwitchPosition::Discharging);
}

}  // namespace picgen
