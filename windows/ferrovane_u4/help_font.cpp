#include "windows/ferrovane_u4/help_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace {

// Measured rather than asked: a face's own claim to a fixed pitch is
// missing from some fixed-width faces. The characters are those the help
// text lines up: letters narrow and wide, the underlines' dashes and
// equals signs, and blanks.
bool hasOneWidth(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(u'M');
    for (const QChar character : QStringView(u"i-= "))
        if (metrics.horizontalAdvance(character) != width)
            return false;
    return true;
}

}  // namespace

QFont helpTextFont(const QFont& offered, int pixelSize) {
    QStringList faces;
    if (const QString consolas = QStringLiteral("Consolas"); QFontDatabase::hasFamily(consolas))
        faces << consolas;
    faces << offered.family() << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Liberation Mono")
          << QStringLiteral("Noto Sans Mono") << QStringLiteral("monospace");
    QFont font = offered;
    font.setPixelSize(pixelSize);
    // Where a face is missing, its stand-in is a fixed-width one.
    font.setStyleHint(QFont::TypeWriter);
    for (const QString& face : faces) {
        font.setFamilies({face});
        if (hasOneWidth(font))
            break;
    }
    return font;
}
