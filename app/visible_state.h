#pragma once

// Screen readers that keep the states they were told (Orca does) would keep
// a control that was hidden and shown again hidden: Qt tells them only that
// it is showing, never that it is visible, and they read only controls that
// are both. This tells them the visible state with every showing and hiding
// of any control of the program. It is the program's one handler of what Qt
// tells screen readers, and keeps from them, too, the selection of a box that
// is not the focus.
namespace visible_state {

// Once, before the first window is shown; safe to call again.
void follow();

}  // namespace visible_state
