#pragma once
// Flushes files to the disk on a thread of its own. fdatasync can take tens
// or hundreds of milliseconds on a busy or slow disk; the window must not
// wait for it while readings arrive.

#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvel {

class FileSyncer {
public:
    FileSyncer();
    // Finishes the flush under way, drops one still waiting.
    ~FileSyncer();
    FileSyncer(const FileSyncer&) = delete;
    FileSyncer& operator=(const FileSyncer&) = delete;

    // Flushes the file (or folder) open as descriptor soon; returns at once.
    // It may be closed or deleted meanwhile: the thread works on a copy of
    // the descriptor. A request for the same file still waiting is dropped.
    void syncSoon(int descriptor);
    // Flushes the folder that holds path soon: a file made or deleted there
    // stays made or deleted after a power cut.
    void syncFolderSoon(const QString& path);
    // Waits until every flush asked for so far is done.
    void waitUntilIdle();
    // The errno of the latest flush that failed since the last call, 0 when none did.
    int takeFailure() { return m_failure.exchange(0); }
    // Flushes done so far, for tests.
    int flushesDone() const { return m_done.load(); }

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    void queue(int copy);

    std::vector<int> m_pending;   // copies of the descriptors to flush next
    bool m_busy = false;
    bool m_stop = false;
    std::atomic<int> m_failure{0};
    std::atomic<int> m_done{0};
    std::thread m_thread;
};

} // namespace quorvel
