#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// Speech for what changed away from the focus: results written into boxes
// that are no tab stops, a heading that changed. Screen readers read text
// changes only in the focused control.
namespace announce {

// Has screen readers say text, a change in window, without moving the
// focus and without anything a sighted user sees (qt_faults/announcement.h).
// It is said once the event being handled is done, after the focus has moved
// wherever it goes: Orca drops a notification that reaches it amid a burst of
// other changes before a focus change. The texts of one event are said
// together, in order; a text for a window that is hidden by then is not said.
void say(QWidget* window, const QString& text);

// One text as it is said, with the window it was said for.
struct Said {
    const QWidget* window;
    QString text;
};

// Hands what is said, the texts of one event at a time, to hearer instead
// of screen readers, as if one listened; null gives them back. For tests of
// what the windows say, where no screen reader runs.
void hearInstead(std::function<void(const std::vector<Said>&)> hearer);

// Whether anyone hears what is said: a screen reader, or a hearer.
bool heard();

}  // namespace announce
