#pragma once

// The look shared by every picture: pens, fills, fonts, labels and
// dimension arrows. The drawings place things; this file decides how they
// look, so that all eleven pictures read as one set.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;

namespace picgen {

// Wires of the circuit diagrams.
QPen wirePen();
// Outlines of solid bodies (plates, shells) and of circuit symbols.
QPen outlinePen();
// The heavy strokes of a capacitor symbol's plates.
QPen symbolPlatePen();
// Thin annotation lines: dimension and radius arrows, extension lines.
QPen dimensionPen();

// Metal seen face-on and the darker tone of a face turned away from the light.
QColor metalFill();
QColor metalShade();
// The dielectric, and its face turned away from the light.
QColor dielectricFill();
QColor dielectricShade();

// A quantity's symbol in italic physics notation, with an optional upright
// index ("r" + "₁"). The anchor is aligned as text boxes are: Qt::AlignLeft
// puts the label's left edge on the anchor, Qt::AlignVCenter centres its
// capital height on it, so labels line up with lines regardless of any
// subscript hanging below the baseline.
void drawQuantity(QPainter& p, QPointF anchor, Qt::Alignment align, const QString& symbol, const QString& index = {});
// Plain upright text (switch positions, the word "dielectric"), aligned the
// same way.
void drawText(QPainter& p, QPointF anchor, Qt::Alignment align, const QString& text);

// An arrow from `from` whose head touches `to`.
void drawArrow(QPainter& p, QPointF from, QPointF to);
// A dimension line with heads at both ends.
void drawDimension(QPainter& p, QPointF a, QPointF b);
// A thin line without heads, tying a dimension to the edge it measures.
void drawExtensionLine(QPainter& p, QPointF a, QPointF b);
// The dash-dotted axis of a round body.
void drawCentreLine(QPainter& p, QPointF a, QPointF b);
// A curly brace at x from top to bottom, its point turned to the right,
// gathering a stack of parts under one label.
void drawBrace(QPainter& p, qreal x, qreal top, qreal bottom);

}  // namespace picgen
