#pragma once

// Qt 6.8's screen reader bridge on Linux writes a warning line for every
// request about an object that is gone (Qt 6.4 writes it at debug level, which
// is off), and Orca 48 asks about a window that just closed hundreds of times:
// some 90 kB after each message box. Where the program's output is a pipe
// that is not read at once, the program stops in the write and answers the
// screen reader no more, which then says the focus only after its timeouts.
namespace bridge_warnings {

// Leaves those lines out. Once the application is made; safe to call again.
void quieten();

}  // namespace bridge_warnings
