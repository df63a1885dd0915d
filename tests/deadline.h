#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Ends the test program with a message when what runs in its scope takes
// longer than the given seconds, so that a call that blocks (opening a named
// pipe for reading waits for a writer) fails the test at once instead of
// holding it until the test runner gives up. A thread of its own keeps the
// time, as Windows has no alarm signal.
class Deadline {
public:
    explicit Deadline(unsigned seconds)
        : watch_([this, seconds] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fputs("FAIL: the deadline passed; a call blocked or ran on\n", stderr);
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    ~Deadline() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        watch_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};
