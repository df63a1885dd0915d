#pragma once

// Qt fault: Qt 6.8's screen reader bridge on Linux writes a warning line for
// every request about an object that is gone, and Orca 48 asks about a window
// that just closed hundreds of times: some 90 kB after each message box.
// Where the program's output is a pipe that is not read at once, the program
// stops in the write and answers the screen reader no more, which then says
// the focus only after its timeouts. Seen in Qt 6.8.2 (Debian 13); Qt 6.4.2
// (Debian 12) writes the line at debug level, which is off, and the build for
// Windows (Qt 6.8.2) has no such bridge. It applies from 6.8, checked when the
// program runs (a program built with 6.4 may run with a newer Qt), up to and
// including the newest Qt checked (checked.h); qt_faults_test fails when
// Qt's line no longer has the category and words it is told by.
namespace bridge_warnings {

// Leaves those lines out. Once the application is made; safe to call again.
void quieten();

}  // namespace bridge_warnings
