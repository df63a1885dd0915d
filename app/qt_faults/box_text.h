#pragma once

// Qt fault: Qt's interface for a line edit reports an empty run of text
// attributes at every offset, and Orca, which reads a line by its runs,
// reads a box's value one character short ("8.67" for "8.673") whenever the
// box gets the focus. Seen in Qt 6.4.2 (Debian 12, Orca 43) and 6.8.2
// (Debian 13, Orca 48); the build for Windows (Qt 6.8.2) presents its boxes
// the same way. Applies up to and including the newest Qt checked
// (checked.h); qt_faults_test fails when Qt's own interface no longer has the
// fault.
namespace box_text {

// Has screen readers read every edit box that shows its text through an
// interface of the program's, with one run of attributes over the whole
// text. Once, before the first box is made.
void presentBoxes();

}  // namespace box_text
