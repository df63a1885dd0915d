#pragma once

// Creates the program's four windows, once, in this order: the main window,
// the series/parallel window, the charge/discharge window, the help window.
// Each is reachable through its global reference before its FormCreate
// runs; while the main window's runs, the other three do not exist yet.
void createWindows();

// Ends the run: the windows go away with the main window that owns them.
void destroyWindows();
