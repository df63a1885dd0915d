#pragma once

class QString;
class QWidget;

// Qt fault: before 6.8, Qt has no way to have screen readers say a text
// without moving the focus (its announcement came with 6.8).
// Seen in Qt 6.4.2 (Debian 12, Orca 43); Qt 6.8.2 (Debian 13, and the build
// for Windows) has the announcement. So a program built with a Qt before 6.8
// shows a notification of its own instead, hidden and shown again with the
// text as its name, drawn at no size; a program built with 6.8 or newer
// cannot run with an older Qt.
namespace announcement {

// Has screen readers say text, for the window, as they hear it.
void speak(QWidget* window, const QString& text);

}  // namespace announcement
