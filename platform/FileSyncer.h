#pragma once
// Flushes files to the disk on a thread of its own. fdatasync can take tens
// or hundreds of milliseconds on a busy or slow disk; the window must not
// wait for it while readings arrive.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorvel {

class FileSyncer {
public:
    FileSyncer();
    // Finishes the flush under way, drops one still waiting.
    ~FileSyncer();
    FileSyncer(const FileSyncer&) = delete;
    FileSyncer& operator=(const FileSyncer&) = delete;

    // Flushes the file open as descriptor soon; returns at once. The file may
    // be closed or deleted meanwhile: the thread works on a copy of the
    // descriptor. A request still waiting is replaced by a newer one.
    void syncSoon(int descriptor);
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
    int m_pending = -1;   // a copy of the descriptor to flush next
    bool m_busy = false;
    bool m_stop = false;
    std::atomic<int> m_failure{0};
    std::atomic<int> m_done{0};
    std::thread m_thread;
};

} // namespace quorvel
