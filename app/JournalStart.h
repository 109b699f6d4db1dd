#pragma once
// The journal of unsaved readings at the start of a run: made for this copy
// of the program, and what an earlier run left in it offered back once the
// window is up.

#include <QString>
#include <memory>

namespace quorvel {

class CurrentGroup;
class MainWindow;
class Messages;
class UnsavedJournal;

// Reads what an earlier run left, then makes this run's journal and hands it
// to the window. Once the window shows, a question offers the readings back
// (Restore by default), or a box says that a damaged journal was kept aside.
// Without a folder for it the status bar says so and nothing is returned:
// the program goes on without one.
std::unique_ptr<UnsavedJournal> startJournal(const QString& instanceName, CurrentGroup& group, MainWindow& window,
                                             Messages& messages);

} // namespace quorvel
