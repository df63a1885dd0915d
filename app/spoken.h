#pragma once

class QLineEdit;
class QRadioButton;
class QString;
class QWidget;

// What screen readers hear of changes away from the focus, said once the
// event that made them has been handled: the results written, and a choice
// selected whose handler moved the focus elsewhere.
namespace spoken {

// A result was written into box (shown::write). Said are every result box
// its window shows with a value, from the first one written on, in the
// window's order.
void resultWritten(const QLineEdit* box);

// Says again the last results of window, in the words they were said in
// once written, as the window shows them now; nothing where it shows none.
void sayResultsAgain(QWidget* window);

// The user selected button, a choice of a radio group.
void selected(const QRadioButton* button);

// A box as a screen reader names it with its value: its caption, its text
// and its unit ("Capacitance (C) 8.850 nF").
QString heard(const QLineEdit* box);

// Forgets what a handler that failed changed: the unexpected-error box is
// all the user hears (handlers::runHandler).
void handlerFailed();

}  // namespace spoken
