// The two circuits of the series/parallel window. Both put their
// capacitors at the same places, so that switching between the pictures
// moves the wiring and not the parts.

#include "pictures.h"

#include "style.h"
#include "symbols.h"

#include <QPainter>

namespace picgen {
namespace {

// Where C₁, C₂ and Cₙ stand, and where the left-out capacitors between C₂
// and Cₙ would be.
constexpr qreal firstX = 42;
constexpr qreal secondX = 92;
constexpr qreal gapFrom = 108;
constexpr qreal gapTo = 136;
constexpr qreal lastX = 150;
constexpr qreal terminalX = 10;
// Half the width of a capacitor symbol's plates, plus the space before its
// label.
constexpr qreal labelOffset = 19;

const QString capacitorIndices[] = {QStringLiteral("₁"), QStringLiteral("₂"), QStringLiteral("ₙ")};
constexpr qreal capacitorXs[] = {firstX, secondX, lastX};

}  // namespace

void drawParallel(QPainter& p) {
    constexpr qreal top = 18;
    constexpr qreal bottom = 98;
    constexpr qreal mid = (top + bottom) / 2;

    for (qreal y : {top, bottom}) {
        drawWire(p, {{terminalX, y}, {gapFrom, y}});
        drawDottedWire(p, {gapFrom, y}, {gapTo, y});
        drawWire(p, {{gapTo, y}, {lastX, y}});
        drawTerminal(p, {terminalX, y});
    }
    for (int i = 0; i < 3; ++i) {
        const qreal x = capacitorXs[i];
        drawCapacitor(p, {x, top}, {x, bottom});
        drawQuantity(p, {x + labelOffset, mid}, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("C"),
                     capacitorIndices[i]);
    }
    // Cₙ turns the corner of both wires; the others branch off them.
    for (qreal x : {firstX, secondX})
        for (qreal y : {top, bottom})
            drawJunction(p, {x, y});
}

void drawSeries(QPainter& p) {
    constexpr qreal line = 62;
    constexpr qreal rightTerminalX = 188;
    // The wire is cut at each capacitor's lead ends and at the dotted gap;
    // the capacitor symbols bring the short leads in between.
    constexpr qreal lead = 10;

    drawWire(p, {{terminalX, line}, {firstX - lead, line}});
    drawWire(p, {{firstX + lead, line}, {secondX - lead, line}});
    drawWire(p, {{secondX + lead, line}, {gapFrom, line}});
    drawDottedWire(p, {gapFrom, line}, {gapTo, line});
    drawWire(p, {{gapTo, line}, {lastX - lead, line}});
    drawWire(p, {{lastX + lead, line}, {rightTerminalX, line}});
    for (int i = 0; i < 3; ++i) {
        const qreal x = capacitorXs[i];
        drawCapacitor(p, {x - lead, line}, {x + lead, line});
        drawQuantity(p, {x, line - labelOffset}, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("C"),
                     capacitorIndices[i]);
    }
    drawTerminal(p, {terminalX, line});
    drawTerminal(p, {rightTerminalX, line});
}

}  // namespace picgen
