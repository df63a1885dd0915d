#pragma once

#include <QFont>

// The face of the help text, whose formulas and heading underlines line up
// only in a face whose characters all have one width: "Consolas" where it is
// installed, else the face the desktop offers for fixed-width text, else the
// first of the usual fixed-width faces. A face only counts when its
// characters really are of one width: some desktop themes offer a
// proportional face as their fixed-width one. The font has the given pixel
// height.
QFont helpTextFont(const QFont& offered, int pixelSize);
