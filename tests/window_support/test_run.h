#pragma once

#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"

#include <initializer_list>
#include <memory>

// What each test function of a window test runs in: a watch on the message
// boxes and, where the test needs the program's files, a scratch working
// directory. A test class takes it as a base, begins the run in init() and
// ends it in cleanup() once its windows are gone.
class TestRun {
protected:
    // A new scratch directory as the working directory, holding these files
    // of the shipped data folder.
    void beginRun(std::initializer_list<const char*> dataFiles = {});
    // Gives the previous working directory back, and fails the test function
    // when a message box was unexpected or an expected one never came.
    void endRun();

    MessageWatch watch_;
    std::unique_ptr<ScratchDir> scratch_;
};
