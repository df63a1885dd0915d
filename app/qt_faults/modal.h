#pragma once

class QWidget;

// Qt fault: while a modal window is open, the windows it blocks take no
// input, yet under Wayland Qt lets the compositor activate one of them (sway
// does, on a click), and the modal window stays behind it, out of reach.
// Seen in Qt 6.4.2 (Debian 12) and 6.8.2 (Debian 13). The modal window is
// brought back to the front and activated instead; under Wayland, where a
// client cannot take the focus, by mapping it anew through Qt's private
// platform window (modal.cpp). Under X11 Qt's own plugin passes the focus a
// blocked window gets on to the modal window before the blocked one is
// activated, so the rule never acts there (6.4.2 and 6.8.2, with openbox);
// it acts wherever else a platform activates a blocked window, the offscreen
// one of the window tests among them. The same code runs in the build for
// Windows (Qt 6.8.2). Applies up to and including the newest Qt checked
// (checked.h).
namespace modal {

// Keeps the rule for a designed window; one filter serves all of them.
void bringsBackItsModalWindow(QWidget* window);

}  // namespace modal
