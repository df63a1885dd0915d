// A capacitor symbol on a white tile: the two heavy plates of the circuit
// pictures with the dielectric of the plate pictures between them, and a lead
// to each plate. Everything is drawn on a 256-unit square.

#include "icon.h"

#include "style.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>

#include <algorithm>

namespace picgen {
namespace {

constexpr qreal canvas = 256;
constexpr qreal tileInset = 16;
constexpr qreal tileRadius = 40;
constexpr qreal tileBorder = 6;

enum class Part { Lead, Plate, Dielectric };

// A bar centred on the vertical middle line, from top to bottom.
struct Bar {
    Part part;
    qreal width;
    qreal top;
    qreal bottom;
};

constexpr Bar bars[] = {
    {Part::Lead, 20, 40, 86},     {Part::Plate, 152, 86, 110}, {Part::Dielectric, 136, 110, 146},
    {Part::Plate, 152, 146, 170}, {Part::Lead, 20, 170, 216},
};

QColor colourOf(Part part) {
    switch (part) {
        case Part::Lead:
        case Part::Plate:
            return symbolPlatePen().color();
        case Part::Dielectric:
            return dielectricShade();
    }
    return {};
}

// The tile's edge stays visible on a white panel, and the white inside keeps
// the dark symbol readable on a dark one.
QColor borderColour() {
    return metalShade();
}

// An edge of a small icon that falls inside a pixel turns into a grey
// smear, so the bars are snapped to whole pixels. A bar keeps an even width
// because the middle line falls between two pixels at every size, and an
// edge in the lower half is rounded from the bottom so that both halves
// stay mirror images.
int snapY(qreal y, int size) {
    const qreal scale = size / canvas;
    return y <= canvas / 2 ? qRound(y * scale) : size - qRound((canvas - y) * scale);
}

QRect snapped(const Bar& bar, int size) {
    const int width = std::max(2, 2 * qRound(bar.width * size / canvas / 2));
    const int top = snapY(bar.top, size);
    const int bottom = std::max(top + 1, snapY(bar.bottom, size));
    return QRect(size / 2 - width / 2, top, width, bottom - top);
}

QString svgNumber(qreal value) {
    return QString::number(value, 'g', 6);
}

}  // namespace

QImage renderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    const qreal scale = size / canvas;
    const int inset = qRound(tileInset * scale);
    const QRectF tile(inset, inset, size - 2 * inset, size - 2 * inset);
    const qreal radius = tileRadius * scale;
    const qreal border = std::max<qreal>(1, qRound(tileBorder * scale));
    p.setBrush(borderColour());
    p.drawRoundedRect(tile, radius, radius);
    p.setBrush(Qt::white);
    p.drawRoundedRect(tile.adjusted(border, border, -border, -border), radius - border, radius - border);

    for (const Bar& bar : bars)
        p.fillRect(snapped(bar, size), colourOf(bar.part));
    p.end();
    return image;
}

QByteArray iconSvg() {
    // SVG strokes straddle their path, so the tile's outline runs half a
    // border inside the tile's edge.
    const qreal half = tileBorder / 2;
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                      "  <rect x=\"%2\" y=\"%2\" width=\"%3\" height=\"%3\" rx=\"%4\" fill=\"#ffffff\" "
                      "stroke=\"%5\" stroke-width=\"%6\"/>\n")
                      .arg(svgNumber(canvas), svgNumber(tileInset + half), svgNumber(canvas - 2 * (tileInset + half)),
                           svgNumber(tileRadius - half), borderColour().name(), svgNumber(tileBorder));
    // The bars say they have no stroke, although that is SVG's default,
    // because some renderers carry the tile's stroke over to them.
    for (const Bar& bar : bars)
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"none\"/>\n")
                   .arg(svgNumber((canvas - bar.width) / 2), svgNumber(bar.top), svgNumber(bar.width),
                        svgNumber(bar.bottom - bar.top), colourOf(bar.part).name());
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace picgen
