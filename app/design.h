#pragma once

#include "app/accessible.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <span>
#include <type_traits>
#include <variant>

// Each window's design is a constant table in design units (120 pixels per
// inch); build() turns it into widgets, and the window is then scaled to its
// screen as a whole, again whenever it moves to a screen of another dpi; on
// a screen of another device-pixel ratio alone its pictures are fitted again.
namespace design {

enum Flag : unsigned {
    Hidden = 1u << 0,
    Bold = 1u << 1,
    Underline = 1u << 2,
    Selected = 1u << 3,  // a radio button that starts selected
    Result = 1u << 4,    // an edit box in result style
    Picture = 1u << 5,   // a label that is a picture box; its text names the built-in picture
    Heading = 1u << 6,   // the label that screen readers hear as the window's description
};

// Everything of a control but the member that receives it.
struct Look {
    const char* name;       // objectName, the control's own name
    QRect geometry;         // left, top, width, height in design units
    const char* text = "";  // caption or text; a list's items separated by '\n'
    int tabOrder = -1;      // place in the window's tab order; -1 for none
    unsigned flags = 0;
    int fontHeight = 0;  // pixel height in design units; 0 takes the window's
    int current = 0;     // a list's selected item
};

template <class Window>
using Member = std::variant<QLabel * Window::*, QLineEdit * Window::*, QComboBox * Window::*, QRadioButton * Window::*,
                            QPushButton * Window::*, QPlainTextEdit * Window::*>;

template <class Window>
struct Control {
    Member<Window> member;
    Look look;
};

struct Frame {
    const char* caption;
    QPoint position;   // of the window on the screen
    QSize clientSize;  // below the menu bar, if there is one
    int fontHeight;
    Qt::WindowFlags kind;  // window type and title-bar buttons
};

// Design units to pixels of the window's current screen: 0.8 at 96 dpi.
double scaleOf(const QWidget* window);

// Applies the design's sizes and fonts again at the scale of the window's
// current screen; the window keeps its place.
void rescale(QWidget* window);

// What a window's controls take from the program and the window, set before
// the first of them exists, so that none lays itself out again when it
// changes: the program's style, and the designed face at the frame's font
// height on the window's screen. build() begins with it; a window that
// creates controls of its own first (a menu bar) calls it before them.
void prepare(QWidget& window, const Frame& frame);
void setUpControl(QWidget* control, const Look& look);
void finish(QWidget* window, const Frame& frame, std::span<QWidget* const> controls, std::span<const Look> looks);

// Creates every control of the table on client (the window itself, or the
// central widget of a main window), stores it in its member of window, and
// sizes and places the window as the frame says.
template <class Window, std::size_t N>
void build(Window& window, QWidget& client, const Frame& frame, const Control<Window> (&controls)[N]) {
    QWidget* created[N];
    Look looks[N];
    accessible::nameLists();  // before any list exists, so that no list keeps Qt's own naming
    prepare(window, frame);
    for (std::size_t i = 0; i < N; ++i) {
        created[i] = std::visit(
            [&](auto member) -> QWidget* {
                using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
                auto* widget = new Widget(&client);
                window.*member = widget;
                return widget;
            },
            controls[i].member);
        looks[i] = controls[i].look;
        setUpControl(created[i], looks[i]);
    }
    finish(&window, frame, created, looks);
}

// Changes a label's caption at run time; like the designed captions, it
// grows to its text rather than being cut off ("mJ" where the design made
// room for "J").
void setCaption(QLabel* label, const QString& caption);

// A text box's text: the design's until it is set, and setting it. A box
// lays its text out only when it is first shown: a window that starts hidden
// costs nothing at start-up for it, and the text is laid out once, whatever
// its creation handler and its first showing change before.
QString plainText(const QPlainTextEdit* box);
void setPlainText(QPlainTextEdit* box, const QString& text);

// A window whose controls are not part of its design table.
inline void build(QWidget& window, const Frame& frame) {
    prepare(window, frame);
    finish(&window, frame, {}, {});
}

}  // namespace design
