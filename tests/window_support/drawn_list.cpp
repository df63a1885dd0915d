#include "window_support/drawn_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

// The rows of a picture that hold ink: the first and one past the last, -1
// for both where none does.
struct Ink {
    int top = -1;
    int bottom = -1;
};

bool differs(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 48;
}

// The rows from top to bottom in which some pixel between left and right
// differs from what lies behind.
Ink inkOn(const QImage& drawn, const QColor& behind, int top, int bottom, int left, int right) {
    Ink ink;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (differs(drawn.pixelColor(x, y), behind)) {
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y + 1;
                break;
            }
        }
    }
    return ink;
}

// Where a text's ink lies when the text is centred in a row of this height
// in the list's font.
Ink centredInk(const QComboBox* list, const QString& text, int height, double ratio) {
    const QSize logical(list->view()->viewport()->width(), height);
    QImage drawn(QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio))),
                 QImage::Format_RGB32);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(list->font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), logical), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    return inkOn(drawn, Qt::white, 0, drawn.height(), 0, drawn.width());
}

}  // namespace

QString popupRowFault(QComboBox* list, int row, int rowHeight) {
    const int current = list->currentIndex();
    list->setCurrentIndex(row);
    list->showPopup();
    QWidget* rows = list->view()->viewport();
    const double ratio = rows->devicePixelRatioF();
    const QImage drawn = rows->grab().toImage();
    const Ink centred = centredInk(list, list->itemText(row), rowHeight, ratio);
    list->hidePopup();
    list->setCurrentIndex(current);

    // The highlight's band in a column clear of the text, then the text's
    // ink inside the outline some styles draw around the band.
    const int edge = int(std::ceil(ratio));
    const int column = drawn.width() - 1 - 2 * edge;
    const Ink band = inkOn(drawn, drawn.pixelColor(column, 0), 0, drawn.height(), column, column + 1);
    // A fractional ratio puts the rows' edges between pixels of the screen.
    const double slack = ratio == std::floor(ratio) ? 0 : 1;
    const double top = row * rowHeight * ratio;
    const double bottom = (row + 1) * rowHeight * ratio;
    if (band.top < 0 || std::abs(band.top - top) > slack || std::abs(band.bottom - bottom) > slack)
        return QStringLiteral("%1: row %2 drawn from %3 to %4 pixels, designed from %5 to %6")
            .arg(list->objectName())
            .arg(row)
            .arg(band.top)
            .arg(band.bottom)
            .arg(top)
            .arg(bottom);

    const QColor fill = drawn.pixelColor(column, (band.top + band.bottom) / 2);
    Ink ink = inkOn(drawn, fill, band.top + edge, band.bottom - edge, 2 * edge, column);
    if (ink.top >= 0) {
        ink.top -= band.top;
        ink.bottom -= band.top;
    }
    if (ink.top < 0 || std::abs(ink.top - centred.top) > 1 || std::abs(ink.bottom - centred.bottom) > 1)
        return QStringLiteral("%1: \"%2\" drawn from %3 to %4 pixels into its row, centred from %5 to %6")
            .arg(list->objectName(), list->itemText(row))
            .arg(ink.top)
            .arg(ink.bottom)
            .arg(centred.top)
            .arg(centred.bottom);
    return {};
}
