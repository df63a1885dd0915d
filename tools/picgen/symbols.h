#pragma once

// Circuit-diagram symbols shared by the series/parallel and the RC pictures.
// Each symbol is drawn on the straight lead from `a` to `b` and brings its
// own lead wires, so a drawing only has to place end points.

#include <QPointF>

#include <initializer_list>

class QPainter;

namespace picgen {

void drawWire(QPainter& p, std::initializer_list<QPointF> points);
// A stretch of wire left out, shown as a row of dots.
void drawDottedWire(QPainter& p, QPointF a, QPointF b);
void drawCapacitor(QPainter& p, QPointF a, QPointF b);
void drawResistor(QPainter& p, QPointF a, QPointF b);
// A single cell: the long plate on the positive side, nearer `plus`.
void drawBattery(QPainter& p, QPointF plus, QPointF minus);
// An open terminal or switch contact.
void drawTerminal(QPainter& p, QPointF at);
// A joint where three wires meet.
void drawJunction(QPainter& p, QPointF at);

}  // namespace picgen
