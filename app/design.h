#pragma once

#include "app/picture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <cstdint>
#include <span>
#include <string_view>

// Each window's design is a constant table in design units (120 pixels per
// inch); build() turns it into widgets, and the window is then scaled to its
// screen as a whole, again whenever it moves to a screen of another dpi; on
// a screen of another device-pixel ratio alone its pictures are fitted again.
namespace design {

enum Flag : std::uint8_t {
    Hidden = 1u << 0,
    Bold = 1u << 1,
    Underline = 1u << 2,
    Selected = 1u << 3,  // a radio button that starts selected
    Result = 1u << 4,    // an edit box in result style
    Picture = 1u << 5,   // a label that is a picture box; its text names the built-in picture
    Heading = 1u << 6,   // the label that screen readers hear as the window's description
};

namespace detail {

template <class>
struct MemberOf;

template <class Window, class Widget>
struct MemberOf<Widget * Window::*> {
    using window = Window;
    using widget = Widget;
};

// Creates the control on client and stores it in its member of window.
template <auto member>
QWidget* create(QWidget& window, QWidget& client) {
    using Of = MemberOf<decltype(member)>;
    auto* widget = new typename Of::widget(&client);
    static_cast<typename Of::window&>(window).*member = widget;
    return widget;
}

}  // namespace detail

// One control of a window's design. A row begins with DESIGNED(Window,
// name), which gives both the member that receives the control and its
// objectName from the one name, and sets every other field by its name.
struct Control {
    QWidget* (*create)(QWidget& window, QWidget& client);
    const char* name;       // objectName, the control's own name
    QRect geometry;         // left, top, width, height in design units
    const char* text = "";  // caption or text; a list's items separated by '\n'
    std::uint8_t flags = 0;
    int fontHeight = 0;  // pixel height in design units; 0 takes the window's
    int current = 0;     // a list's selected item
    // A picture box's pictures: the built-in one its text names and the
    // files its window shows in it, each with its description.
    std::span<const picture::Described> pictures = {};
};

#define DESIGNED(Window, member) .create = &design::detail::create<&Window::member>, .name = #member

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

// Creates every control of the table on client (the window itself, or the
// central widget of a main window), stores it in its member of window, sets
// the tab order from the controls' names in tabOrder, and sizes and places
// the window as the frame says.
void build(QWidget& window, QWidget& client, const Frame& frame, std::span<const Control> controls,
           std::span<const std::string_view> tabOrder);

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

// A list of the design with its items. A list of a window that starts hidden
// is given its designed items and selected item when the window is first
// shown, or here when the list is used before: with Qt 6.8 the first item
// of a list builds its whole drop-down at once, where Qt 6.4 waits until it
// is first opened. Whatever reads or sets such a list before its window is
// shown goes through here.
QComboBox* list(QComboBox* list);

// A window whose controls are not part of its design table.
inline void build(QWidget& window, const Frame& frame) {
    build(window, window, frame, {}, {});
}

}  // namespace design
