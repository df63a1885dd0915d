#pragma once

class QWidget;

// Qt fault: while a modal window is open, the windows it blocks take no
// input, yet Qt lets a window manager activate one of them (sway does, on a
// click; openbox, when asked to activate a window the modal one is not
// transient for), and the modal window stays behind it, out of reach. Seen in
// Qt 6.4.2 (Debian 12) and 6.8.2 (Debian 13) under X11 and Wayland; the same
// code runs in the build for Windows (Qt 6.8.2). The modal window is brought
// back to the front and activated instead; under Wayland, where a client
// cannot take the focus, through Qt's private platform window (modal.cpp).
// Applies up to and including the newest Qt checked (checked.h).
namespace modal {

// Keeps the rule for a designed window; one filter serves all of them.
void bringsBackItsModalWindow(QWidget* window);

}  // namespace modal
