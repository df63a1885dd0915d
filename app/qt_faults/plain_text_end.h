#pragma once

// Qt's accessibility interface for a QPlainTextEdit (QAccessiblePlainTextEdit,
// seen in Qt 6.4.2 and 6.8.2) puts a text cursor one past the end of the text
// when a screen reader asks about the offset just after the last character, as
// Qt's own bridge does for every range that ends at the end, and one before
// the start when asked what comes before the first character, word or line:
// each time, Qt writes "QTextCursor::setPosition: Position 'N' out of range"
// to standard error. It also places every paragraph's characters as if the
// paragraph began at the top of the text, so that Orca's flat review reads
// lines out of order (Orca 43) or the whole text as one line (Orca 48).
// Applies up to and including the newest Qt checked (checked.h).

class QAccessibleInterface;
class QObject;
class QString;

namespace plain_text_end {

// An accessibility factory (QAccessible::installFactory) that stands in for
// Qt's interface of every QPlainTextEdit: the same text, caret, selection, lines, words and characters, with
// offsets at and past the end answered within the text, and each character
// placed where it is drawn.
QAccessibleInterface* standIn(const QString& className, QObject* object);

}  // namespace plain_text_end
