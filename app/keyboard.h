#pragma once

#include <Qt>

class QComboBox;
class QKeyEvent;
class QWidget;

// The keyboard rules every designed window keeps, in one place for all of
// them. Besides Tab among radio buttons and Escape in dialogs, the keys a
// drop-down list answers to itself, Alt+Down and F4, open it from the
// control beside it: from an edit box the list that shows the box's unit
// (app/rows.h), from another control the list linked to it here. The lists
// are out of the tab order, so that is how the keyboard reaches them. F10
// opens a main window's menu bar, whose items have no mnemonics. F2 says
// the window's last results again, for screen reader users, who hear them
// once as they are written (app/spoken.h); no control of any window takes it.
namespace keyboard {

constexpr Qt::Key kResultsAgain = Qt::Key_F2;

// Installs the rules on a designed window and every control in it, those
// it gains later too. Windows among its children (dialogs, message boxes,
// a list's pop-up) are left out: a designed one is watched on its own.
void watch(QWidget* window);

// Lets control open list with the keys, as a box opens its unit list.
void opensList(QWidget* control, QComboBox* list);

// The key's modifiers, the keypad's left out: its arrows are arrows too.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent* key);

}  // namespace keyboard
