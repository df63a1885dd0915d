#pragma once

#include <QImage>
#include <QString>

#include <span>

class QLabel;

// Picture boxes are QLabels showing a picture at its own size (in the
// screen's pixels) from the top-left corner, cut off at the box's edges. At
// 96 dpi a box is 0.8 of its design size, so every picture keeps its whole
// drawing in its top-left 80 % and loses only plain background there; it is
// never resampled, which would blur its thin lines and small labels.
namespace picture {

// A picture a box of a design may show, by its file name or built-in
// resource, and what it shows, for screen readers; both UTF-8. A design
// gives each picture box the list of the pictures it shows.
struct Described {
    const char* name;
    const char* description;
};

// The pictures the box shows, with their descriptions. A box given none
// (none of a design's) is described by its picture's file name.
void describe(QLabel* box, std::span<const Described> pictures);

// Loads a picture file named without folder from the working directory,
// decoding only the top-left part that the box can show. The file is read
// and decoded completely before the box changes, so on any failure the box
// keeps its picture. Throws ferrovane::Failure with
// "Unable to open file \"NAME\"", "\"NAME\" is not a regular file" (at
// once, for a folder, pipe or device), "\"NAME\" is too large for a picture
// (more than 1 MiB)" (before reading it), or the decoder's message, also for
// a picture that could only be decoded in part.
void load(QLabel* box, const QString& fileName);

// Shows a built-in picture compiled into the program (a Qt resource path),
// decoded by the same code as picture files. A box not shown yet decodes it
// when it is first shown, unless load() gave it a picture file before.
void showBuiltIn(QLabel* box, const QString& resource);

// Keeps the picture at its own size in the pixels of the box's screen, on
// a screen of any device-pixel ratio; the design calls it on every rescale.
void followScreen(QLabel* box);

// The picture the box shows, as it was decoded. Null when it shows none
// (a box never shown shows none).
QImage shown(const QLabel* box);

}  // namespace picture
