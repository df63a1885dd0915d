#pragma once

#include <csignal>
#include <cstdlib>

#include <unistd.h>

// Ends the test program with a message when what runs in its scope takes
// longer than the given seconds, so that a call that blocks (opening a named
// pipe for reading waits for a writer) fails the test at once instead of
// holding it until the test runner gives up.
class Deadline {
public:
    explicit Deadline(unsigned seconds) {
        std::signal(SIGALRM, expired);
        ::alarm(seconds);
    }
    ~Deadline() { ::alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    static void expired(int) {
        static const char message[] = "FAIL: the deadline passed; a call blocked or ran on\n";
        [[maybe_unused]] auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
        ::_exit(EXIT_FAILURE);
    }
};
