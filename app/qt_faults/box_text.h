#pragma once

// Qt fault: Qt's interface for a line edit reports an empty run of text
// attributes at every offset, and Orca, which reads a line by its runs,
// reads a box's value one character short ("8.67" for "8.673") whenever the
// box gets the focus. Seen in Qt 6.4.2 (Debian 12, Orca 43) and 6.8.2
// (Debian 13, Orca 48); the build for Windows (Qt 6.8.2) presents its boxes
// the same way. Applies up to and including the newest Qt checked
// (checked.h); qt_faults_test fails when Qt's own interface no longer has the
// fault.

class QAccessibleInterface;
class QObject;
class QString;

namespace box_text {

// An accessibility factory (QAccessible::installFactory) that stands in for
// Qt's interface of every line edit that shows its text: the same text,
// caret and selection, with one run of attributes over the whole text.
QAccessibleInterface* standIn(const QString& className, QObject* object);

}  // namespace box_text
