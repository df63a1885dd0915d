#pragma once

// Screen readers that keep the states they were told (Orca does) would keep
// a control that was hidden and shown again hidden: Qt tells them only that
// it is showing, never that it is visible, and they read only controls that
// are both. This tells them the visible state with every showing and hiding
// of any control of the program.
namespace visible_state {

// Once, before the first window is shown; safe to call again.
void follow();

}  // namespace visible_state
