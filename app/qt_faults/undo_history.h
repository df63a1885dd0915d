#pragma once

class QLineEdit;

// Qt fault: a line edit keeps every edit for Ctrl+Z until the program sets
// its text, so that typing and erasing in one box takes memory without end.
// Seen in Qt 6.4.2 (Debian 12), 6.8.2 (Debian 13) and 6.8.2 for Windows.
// Applies up to and including the newest Qt checked (checked.h).
//
// What Ctrl+Z takes back in an edit box is the box's last edits, up to a
// bound, so that a box costs the same memory however long it is edited.
namespace undo_history {

void bound(QLineEdit* box);

}  // namespace undo_history
