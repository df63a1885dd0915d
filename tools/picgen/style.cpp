#include "style.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <initializer_list>

namespace picgen {
namespace {

// Near-black rather than black: pure black strokes look harsh beside the
// soft fills once the JPEG encoder has blurred their edges.
const QColor ink(0x1b, 0x1e, 0x23);
// Annotations in a muted blue, so that a dimension arrow is never mistaken
// for a wire or a plate.
const QColor annotation(0x2b, 0x5c, 0x8a);

constexpr qreal arrowHeadLength = 7.5;
constexpr qreal arrowHeadHalfWidth = 2.8;

QPen roundPen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Pixel sizes, not point sizes: the pictures are bitmaps shown unscaled, so
// a label must have the same height whatever resolution the tool runs at.
QFont dejaVu(int pixelSize, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

struct Run {
    QFont font;
    QString text;
};

// Lays the runs out on one baseline and aligns the whole row to the anchor.
// The vertical box is the first run's capital height, so subscripts and
// descenders hang below it instead of shifting the label upwards.
void drawRuns(QPainter& p, QPointF anchor, Qt::Alignment align, std::initializer_list<Run> runs) {
    qreal width = 0;
    for (const Run& run : runs)
        width += QFontMetricsF(run.font).horizontalAdvance(run.text);
    const qreal capHeight = QFontMetricsF(runs.begin()->font).capHeight();

    qreal x = anchor.x();
    if (align & Qt::AlignRight)
        x -= width;
    else if (align & Qt::AlignHCenter)
        x -= width / 2;

    qreal baseline = anchor.y();
    if (align & Qt::AlignTop)
        baseline += capHeight;
    else if (align & Qt::AlignVCenter)
        baseline += capHeight / 2;

    p.save();
    p.setPen(ink);
    for (const Run& run : runs) {
        p.setFont(run.font);
        p.drawText(QPointF(x, baseline), run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    p.restore();
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    const QPointF unit = (back.p2() - back.p1()) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip + unit * arrowHeadLength;
    const QPolygonF head{tip, base + normal * arrowHeadHalfWidth, base - normal * arrowHeadHalfWidth};

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(annotation);
    p.drawPolygon(head);
    p.restore();
}

// Where the shaft of an arrow ends under its head: a shaft drawn to the tip
// would show its round cap past the head's point.
QPointF underHead(QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    return tip + (back.p2() - back.p1()) / back.length() * (arrowHeadLength - 1.0);
}

}  // namespace

QPen wirePen() {
    return roundPen(ink, 1.7);
}

QPen outlinePen() {
    return roundPen(ink, 1.4);
}

QPen symbolPlatePen() {
    return QPen(ink, 3.0, Qt::SolidLine, Qt::FlatCap);
}

QPen dimensionPen() {
    return QPen(annotation, 1.2, Qt::SolidLine, Qt::FlatCap);
}

QColor metalFill() {
    return QColor(0xc9, 0xcf, 0xd6);
}

QColor metalShade() {
    return QColor(0x9a, 0xa3, 0xae);
}

QColor dielectricFill() {
    return QColor(0xdc, 0xea, 0xf7);
}

QColor dielectricShade() {
    return QColor(0xc2, 0xd8, 0xee);
}

void drawQuantity(QPainter& p, QPointF anchor, Qt::Alignment align, const QString& symbol, const QString& index) {
    // The symbol is italic and its index upright, as physics texts set them.
    drawRuns(p, anchor, align, {{dejaVu(13, true), symbol}, {dejaVu(13, false), index}});
}

void drawText(QPainter& p, QPointF anchor, Qt::Alignment align, const QString& text) {
    drawRuns(p, anchor, align, {{dejaVu(12, false), text}});
}

void drawArrow(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setPen(dimensionPen());
    p.drawLine(from, underHead(to, from));
    p.restore();
    drawArrowHead(p, to, from);
}

void drawDimension(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(dimensionPen());
    p.drawLine(underHead(a, b), underHead(b, a));
    p.restore();
    drawArrowHead(p, a, b);
    drawArrowHead(p, b, a);
}

void drawExtensionLine(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(QPen(annotation, 0.8));
    p.drawLine(a, b);
    p.restore();
}

void drawCentreLine(QPainter& p, QPointF a, QPointF b) {
    QPen pen(annotation, 0.9, Qt::DashDotLine, Qt::FlatCap);
    pen.setDashPattern({8.0, 3.0, 1.5, 3.0});
    p.save();
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

void drawBrace(QPainter& p, qreal x, qreal top, qreal bottom) {
    // Half the brace's depth, and the radius of its four bends.
    constexpr qreal half = 3.0;
    constexpr qreal bend = 4.0;
    const qreal mid = (top + bottom) / 2;
    QPainterPath brace(QPointF(x, top));
    brace.quadTo(x + half, top, x + half, top + bend);
    brace.lineTo(x + half, mid - bend);
    brace.quadTo(x + half, mid, x + 2 * half, mid);
    brace.quadTo(x + half, mid, x + half, mid + bend);
    brace.lineTo(x + half, bottom - bend);
    brace.quadTo(x + half, bottom, x, bottom);

    p.save();
    p.setPen(QPen(annotation, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brace);
    p.restore();
}

}  // namespace picgen
