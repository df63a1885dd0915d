#pragma once

// The drawing of each picture. Every drawing paints onto a white picture of
// the size main.cpp gives it, and keeps to the top-left four fifths of it:
// the program shows a picture unscaled from its box's top-left corner, and
// on a 96-dpi screen the box is only 0.8 of its designed size.

class QPainter;

namespace picgen {

// capacitors.cpp, 244 × 195
void drawPlates(QPainter& p);
void drawInterleaved(QPainter& p);
void drawSphere(QPainter& p);
void drawCylinder(QPainter& p);

// circuits.cpp, 244 × 143
void drawParallel(QPainter& p);
void drawSeries(QPainter& p);

// rc.cpp, 244 × 195
void drawCharge(QPainter& p);
void drawDischarge(QPainter& p);

}  // namespace picgen
