#pragma once

class QAction;
class QWidget;

// Qt fault: between closing one menu of the bar and opening the next, Qt
// gives the focus back to the window's focused control for a moment, so
// screen readers hear that control last and the menu just opened goes
// unheard; nor does Qt tell them anything when a submenu closes and its menu
// has the focus again. Seen with Qt 6.4.2 (Debian 12, Orca 43) and 6.8.2
// (Debian 13, Orca 48); the same code runs in the build for Windows (Qt
// 6.8.2). Applies up to and including the newest Qt checked (checked.h).
//
// With it, the hold of a key that chooses an item opening a window, which
// Orca 48 would otherwise hear after the window has opened (menus.cpp).
namespace menus {

// Lets screen readers hear the item chosen in each menu of the window's
// menu bar that the arrow keys open or come back to, and the title of a
// menu of the bar opened with an item chosen.
void follow(QWidget* window);

// Marks a menu item that opens a window: while a screen reader listens, the
// key that chooses it reaches its menu a moment later.
void opensWindow(QAction* item);

}  // namespace menus
