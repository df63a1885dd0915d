#pragma once

#include "app/picture.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <algorithm>
#include <cmath>

// The picture of a shipped data file, or of a built-in one (":/..."), whole,
// as a box large enough for it shows it: what a test compares a window's
// picture box with.
inline QImage imageOf(const QString& source) {
    QLabel box;
    box.resize(1000, 1000);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    if (source.startsWith(u':'))
        picture::showBuiltIn(&box, source);
    else
        picture::load(&box, QStringLiteral(FERROVANE_DATA_DIR "/") + source);
    return picture::shown(&box);
}

// What of a shipped picture file the box shows: its top-left corner, as far
// as the box reaches in the pixels of its screen.
inline QImage imageIn(const QLabel* box, const QString& fileName) {
    const QImage whole = imageOf(fileName);
    const qreal ratio = box->devicePixelRatioF();
    return whole.copy(0, 0, std::min(whole.width(), int(std::ceil(box->width() * ratio))),
                      std::min(whole.height(), int(std::ceil(box->height() * ratio))));
}
