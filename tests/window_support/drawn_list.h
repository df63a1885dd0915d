#pragma once

#include <QString>

class QComboBox;

// Opens the list's drop-down with the row highlighted, looks at the pixels
// it draws and closes it again, leaving the list's selection as it was. The
// row must start where the rows above it, each rowHeight pixels of the
// window high, end, be as high itself, and hold its text vertically
// centred. Returns what is drawn otherwise, or nothing.
QString popupRowFault(QComboBox* list, int row, int rowHeight);
