#pragma once

#include <QString>

class QLabel;

// Picture boxes are QLabels showing a pixmap at its own size from the
// top-left corner, cut off at the box's edges.
namespace picture {

// Loads a picture file named without folder from the working directory.
// The file is read and decoded completely before the box changes, so on any
// failure the box keeps its picture. Throws ferrovane::Failure with
// "Unable to open file \"NAME\"" or the decoder's message.
void load(QLabel* box, const QString& fileName);

// Shows a built-in picture compiled into the program (a Qt resource path),
// decoded by the same code as picture files.
void showBuiltIn(QLabel* box, const QString& resource);

}  // namespace picture
