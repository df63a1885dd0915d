#pragma once

#include "core/numbers.h"

#include <QString>

class QLineEdit;

// The number conventions as the windows use them: the core's reader and
// writers with the user's regional separators. Handlers decide what an
// empty box means; these only read boxes that hold text.
namespace regional {

// The decimal and thousands separators of QLocale::system(), read once;
// "." and "," where the locale gives none.
const ferrovane::Separators& separators();

// Throw ferrovane::Failure quoting the box's whole text when it is no number.
double decimalIn(const QLineEdit* box);
int wholeIn(const QLineEdit* box);

QString fixed3(double value);
QString exponent4(double value);
QString general(double value);

}  // namespace regional
