#pragma once

#include <QImage>
#include <QString>

class QLabel;

// Picture boxes are QLabels showing a picture at its own size from the
// top-left corner, cut off at the box's edges. The pictures were drawn for
// the designs, one pixel a design unit, so like everything else in a window
// they are shown at the window's scale: at 96 dpi a picture of 244 x 195
// pixels is drawn 195 x 156 and fills its box as at 120 dpi, instead of
// losing a fifth of its width and height.
namespace picture {

// Loads a picture file named without folder from the working directory.
// The file is read and decoded completely before the box changes, so on any
// failure the box keeps its picture. Throws ferrovane::Failure with
// "Unable to open file \"NAME\"" or the decoder's message.
void load(QLabel* box, const QString& fileName);

// Shows a built-in picture compiled into the program (a Qt resource path),
// decoded by the same code as picture files.
void showBuiltIn(QLabel* box, const QString& resource);

// Draws the box's picture again at another scale of its window.
void rescale(QLabel* box, double scale);

// The picture the box shows, as it was decoded: one pixel a design unit,
// whatever the window's scale. Null when the box shows none.
QImage shown(const QLabel* box);

}  // namespace picture
