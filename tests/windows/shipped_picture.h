#pragma once

#include "app/picture.h"

#include <QImage>
#include <QLabel>
#include <QString>

// The picture of a shipped data file, or of a built-in one (":/..."), as a
// picture box shows it: what a test compares a window's picture box with.
inline QImage imageOf(const QString& source) {
    QLabel box;
    if (source.startsWith(u':'))
        picture::showBuiltIn(&box, source);
    else
        picture::load(&box, QStringLiteral(FERROVANE_DATA_DIR "/") + source);
    return picture::shown(&box);
}
