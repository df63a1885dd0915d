#pragma once

#include "core/shown_result.h"

#include <QString>

class QLabel;
class QLineEdit;

// The core's results as the windows write them: the number in the form the
// core chose, with the user's separators, and the unit in its label.
namespace shown {

// The number into box and the unit into the caption of unit.
void write(QLineEdit* box, QLabel* unit, const ferrovane::Shown& result);

}  // namespace shown
