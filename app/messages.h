#pragma once

#include <QString>

class QWidget;

namespace messages {

// Reports input that fails a handler's check: the focus moves to the
// offending box first, then a modal "Invalid data" box shows the message
// followed by "!". Returns when the user has pressed "OK".
void invalidData(QWidget* offendingBox, const QString& message);

// The report of a failure no handler checks for. "OK" (also Escape) returns
// to the caller; "Abort" ends the program at once with exit code 0. A very
// long quoted text (core/quote.h) shows only its first and last 100
// characters, with the whole message in the box's details.
void unexpectedError(const QString& message);

}  // namespace messages
