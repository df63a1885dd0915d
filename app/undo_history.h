#pragma once

class QLineEdit;

// What Ctrl+Z takes back in an edit box: the box's last edits, up to a
// bound, so that a box costs the same memory however long it is edited.
namespace undo_history {

void bound(QLineEdit* box);

}  // namespace undo_history
