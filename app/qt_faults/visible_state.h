#pragma once

#include <QString>

class QWidget;

// Qt fault: Qt's screen reader bridge on Linux tells screen readers only
// that a control is showing, never that it is visible, and they read only
// controls that are both: those that keep the states they were told (Orca
// does) would keep a control that was hidden and shown again hidden. Seen in
// Qt 6.4.2 (Debian 12, Orca 43) and 6.8.2 (Debian 13, Orca 48); the build for
// Windows (Qt 6.8.2) has no such bridge, and UI Automation asks for a
// control's state each time. Applies up to and including the newest Qt
// checked (checked.h).
//
// This tells them the visible state with every showing and hiding of any
// control of the program, on the bridge's own connection and under the
// bridge's paths; qt_faults_test fails when those are no longer found. It is
// the program's one handler of what Qt tells screen readers, so a focus of a
// moment can be left out, and so can the selection of a box that is not the
// focus.
namespace visible_state {

// Once, before the first window is shown; safe to call again.
void follow();

// Until the event loop runs again, tells screen readers of no focus in the
// window. A menu that closes on an item opening another window gives the
// focus back to the window's control for a moment first, and Orca 48 would
// say that control before the new window.
void passOverFocusIn(QWidget* window);

// Where the visible state is told from: the name that the bridge's
// connection, found by the name Qt gives it, has on the accessibility bus.
// Empty while it has none, and on Windows.
QString bridgeService();

}  // namespace visible_state
