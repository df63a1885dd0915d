#pragma once

#include "app/picture.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <span>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

// What the program keeps about its windows and controls beyond Qt's own
// state, in one typed place: the design a widget was built from, the row a
// box or unit belongs to, the list a control opens, a picture kept until it
// is shown, and whether a label is its window's heading. A widget's state
// is made when it is first asked for and goes with the widget, so no table
// outlives its window.
struct WidgetState {
    // The design (design.h), in design units.
    std::optional<QRect> geometry;
    std::optional<int> fontHeight;    // the control's own, or a window's
    std::optional<QFont> ownFont;     // what a control sets over its window's font
    std::optional<QSize> clientSize;  // a window's, below its menu bar
    std::optional<double> scale;      // a window's, once it is scaled
    // A text box's designed text, kept until the box is first shown.
    std::optional<QString> plainText;
    // A caption as designed, measured when a window that starts hidden is
    // first scaled; grown when setCaption changed it before then.
    std::optional<QString> designedCaption;
    bool captionGrown = false;
    // A list of a window that starts hidden: its designed items, '\n'
    // between them, and selected item, until it is given them
    // (design::list).
    const char* designedItems = nullptr;
    int designedCurrent = 0;

    // The rows (rows.h): a box's unit controls, and a unit control's box.
    std::vector<QPointer<QWidget>> units;
    QPointer<QLineEdit> box;

    // The keyboard (keyboard.h): the list Alt+Down and F4 open from here.
    QPointer<QComboBox> opensList;

    // The pictures (picture.h): the built-in picture shown when the box is
    // first shown, unless a picture file took its place.
    std::optional<QString> builtInPicture;
    // The pictures a box of a design shows, with their descriptions.
    std::span<const picture::Described> pictures;

    // Screen readers (accessible.h): a window's heading, with its caption as
    // they last heard it.
    std::optional<QString> heading;
};

// The widget's state.
WidgetState& stateOf(const QWidget* widget);
