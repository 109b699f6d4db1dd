#pragma once
// SQLite's quick check of the records file on a thread of its own, started
// with the window, so that the first SAVE or LOAD of a run finds the file
// checked already instead of reading all of it first. The thread opens the
// file the way a store does (StoreConnection: held by this process, locked,
// checked, the verdict kept in SqliteFileCheck's once-a-run record), then lets
// go of it; nothing else of it stays behind. A damaged file is only noted in
// the log: the store's own open finds it again and says so, as it always did.
// A store opening an SQLite file meanwhile waits for the check to end first
// (RecordsStore::open), so it never meets the file locked by the check.

#include <QString>
#include <functional>
#include <memory>

class QThread;

namespace quorvel {

class BackgroundFileCheck {
public:
    // Starts the check of the SQLite file at path.
    explicit BackgroundFileCheck(const QString& path);
    // Stops a check still running (SQLite's interrupt) and waits for its thread.
    ~BackgroundFileCheck();
    BackgroundFileCheck(const BackgroundFileCheck&) = delete;
    BackgroundFileCheck& operator=(const BackgroundFileCheck&) = delete;

    bool isFinished() const;
    // True when the check ran to its end and found the file sound.
    bool foundSound() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<QThread> m_thread;
};

// Waits until no background check is running any more; true if one was.
bool waitForBackgroundChecks();

// Test seams. The hook runs on the check's thread just before the quick check
// starts, with a function that tells whether the check was asked to stop.
void setBackgroundCheckHookForTest(std::function<void(const std::function<bool()>& stopAsked)> hook);
// How many callers wait in waitForBackgroundChecks() right now.
int backgroundCheckWaitersForTest();

} // namespace quorvel
