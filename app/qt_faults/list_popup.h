#pragma once

class QComboBox;

// Qt fault: Qt makes a drop-down list's current item current before its
// pop-up has the focus, and tells screen readers of the item only when it
// changes: they hear a list that opens without the item it is on. Seen in
// Qt 6.4.2 (Debian 12, Orca 43) and 6.8.2 (Debian 13, Orca 48); the same
// code runs in the build for Windows (Qt 6.8.2). Applies up to and including
// the newest Qt checked (checked.h).
namespace list_popup {

// The list's pop-up was opened: screen readers hear the item it is on, once
// the pop-up has the focus.
void opened(QComboBox* list);

}  // namespace list_popup
