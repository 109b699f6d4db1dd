#pragma once
// The run with the main window, as main() starts it after reading the
// command line. Tests that play a user run the same, and act once the
// window shows.

#include "app/AppOptions.h"

#include <functional>

namespace quorvel {

class MainWindow;
struct RunState;

// Called once, right after the window is first shown.
using WhenShown = std::function<void(MainWindow& window, RunState& state)>;

// Runs until the window closes or something from outside ends the run;
// returns the exit status. The QApplication must exist.
int runWindow(const CommandLine& commandLine, const WhenShown& whenShown = {});

} // namespace quorvel
