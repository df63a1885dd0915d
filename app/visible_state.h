#pragma once

class QWidget;

// Screen readers that keep the states they were told (Orca does) would keep
// a control that was hidden and shown again hidden: Qt (6.4 and 6.8 alike)
// tells them only that it is showing, never that it is visible, and they
// read only controls that are both. This tells them the visible state with
// every showing and hiding of any control of the program. It is the
// program's one handler of what Qt tells screen readers, so a focus of a
// moment can be left out, and so can the selection of a box that is not
// the focus.
namespace visible_state {

// Once, before the first window is shown; safe to call again.
void follow();

// Until the event loop runs again, tells screen readers of no focus in the
// window. A menu that closes on an item opening another window gives the
// focus back to the window's control for a moment first, and Orca 48 would
// say that control before the new window.
void passOverFocusIn(QWidget* window);

}  // namespace visible_state
