#pragma once

class QWidget;

// While a modal window is open, the windows it blocks take no input. A
// window manager that lets the user activate one of them anyway (sway
// does, on a click) would leave the modal window behind it, out of reach:
// the modal window is brought back to the front and activated instead.
namespace modal {

// Keeps the rule for a designed window; one filter serves all of them.
void bringsBackItsModalWindow(QWidget* window);

}  // namespace modal
