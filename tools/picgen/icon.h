#pragma once

// The program's icon, as the PNGs of the icon theme's fixed sizes and as the
// scalable SVG. Both come from one set of shapes, so the sizes cannot drift
// apart.

#include <QByteArray>
#include <QImage>

namespace picgen {

QImage renderIcon(int size);
QByteArray iconSvg();

}  // namespace picgen
