#pragma once

class QString;
class QWidget;

// Speech for what changed away from the focus: results written into boxes
// that are no tab stops, a heading that changed. Screen readers read text
// changes only in the focused control, and Qt has no announcement of its own
// here.
namespace announce {

// Has screen readers say text in window's name, without moving the focus
// and without anything a sighted user sees: a notification of the window's
// that is hidden and shown again, drawn at no size.
void say(QWidget* window, const QString& text);

}  // namespace announce
