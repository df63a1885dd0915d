#pragma once

#include "app/regional.h"

#include <QString>
#include <QStringList>

// The window tests are written with the C locale's separators and run in
// other locales too. localised() turns such a number text into the one the
// user would type or see with the program's separators: every "." becomes
// the decimal separator and every "," the thousands separator, so that
// "2.5" stays a good number and "1,000" stays one that holds the thousands
// separator. Only numbers go through it, never messages or captions, whose
// points are not separators.
inline QString localised(QStringView cText) {
    const ferrovane::Separators& separators = regional::separators();
    const QString decimal = QString::fromStdString(separators.decimal);
    const QString thousands = QString::fromStdString(separators.thousands);
    QString text;
    for (QChar c : cText)
        text += c == u'.' ? decimal : c == u',' ? thousands : QString(c);
    return text;
}

inline QStringList localised(const QStringList& cTexts) {
    QStringList texts;
    for (const QString& text : cTexts)
        texts << localised(text);
    return texts;
}
