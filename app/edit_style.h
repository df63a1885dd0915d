#pragma once

#include <cstdint>

class QLineEdit;

// Every edit box is either an input box or a result box; the three
// properties of a style (background, editing, tab stop) always change
// together.
enum class EditStyle : std::uint8_t { Input, Result };

void setEditStyle(QLineEdit* box, EditStyle style);
EditStyle editStyle(const QLineEdit* box);
