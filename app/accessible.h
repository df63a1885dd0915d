#pragma once

class QComboBox;
class QLabel;
class QWidget;

// What a screen reader hears beyond the controls' own captions: each window
// described by its heading, and each drop-down list named after what it
// chooses.
namespace accessible {

// Lets screen readers name a drop-down list: by its accessibleName where it
// has one, else a unit list after its row ("Unit of Capacitance C₁"), the
// current item still heard as its value and text. Qt names them after their
// current item alone, so that four lists in a window are all heard as "µF".
// Takes effect for every list, every edit box, which screen readers read
// whole, every box's caption and every plain text box (qt_faults/); safe to
// call again.
void nameLists();

// Lets flat review read each row of the window once: a caption, the label
// that is its box's buddy, is heard only beside a box that holds a value
// (an empty box is reviewed by its name, the caption), and a caption over its
// box is reviewed on the box's line. Once the window's captions have their
// buddies.
void followCaptions(QWidget* window);

// Lets screen readers tell the heading's window by the heading's caption,
// again whenever that changes through captionChanged: a dialog by the heading
// read as its text, the main window, and a dialog whose heading labels one of
// its controls, by their description.
void describeWindowBy(QLabel* heading);

// Tells screen readers that a label's caption changed: a heading describes
// its window anew, and a row's caption renames the lists that show its unit.
void captionChanged(QLabel* label);

}  // namespace accessible
