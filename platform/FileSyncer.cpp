/*
 * Queues duplicated descriptors and hands them to one worker thread, which the constructor starts.
 * syncSoon and syncFolderSoon pass a descriptor to queue. Under m_mutex, queue drops any waiting
 * copy of the same file and wakes run. run takes the whole pending batch, sets m_busy, and passes
 * each descriptor to syncToDisk without holding the lock. It then signals m_idle so that
 * waitUntilIdle can return. The destructor closes any copies still waiting and joins the thread.
 */
#include "platform/FileSyncer.h"

#include "platform/AppendOnlyFile.h"

#include <QtGlobal>
#include <cerrno>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace {

#ifdef Q_OS_WIN
int copyDescriptor(int fd) { return _dup(fd); }
// Windows has no device and inode check here, so queue never merges requests and each copy gets
// its own flush.
bool sameFile(int, int) { return false; }
#else
// F_DUPFD_CLOEXEC gives a copy that child processes do not inherit, and the copy stays open after
// the caller closes its own descriptor.
int copyDescriptor(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }
bool sameFile(int a, int b)
{
    struct stat sa, sb;
    // Two descriptors name the same file when both device and inode match. If either fstat fails
    // they count as different, so nothing is dropped.
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
#endif

} // namespace

FileSyncer::FileSyncer() : m_thread([this] { run(); }) {}

FileSyncer::~FileSyncer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        // Waiting copies are closed without a flush. A batch that run has already taken finishes,
        // and run sees m_stop only after it relocks.
        for (const int fd : m_pending)
            closeDescriptor(fd);
        m_pending.clear();
    }
    m_wake.notify_one();
    m_thread.join();
}

void FileSyncer::syncSoon(int descriptor)
{
    if (descriptor < 0)
        return;
    const int copy = copyDescriptor(descriptor);
    if (copy < 0) {
        // The errno of the failed duplication is kept for takeFailure, and this request is not
        // queued.
        m_failure = errno;
        return;
    }
    queue(copy);
}

void FileSyncer::syncFolderSoon(const QString& path)
{
    const int folder = openFolderOf(path);
    if (folder >= 0)
        queue(folder);
}

void FileSyncer::queue(int copy)
{
    {
        std::lock_guard lock(m_mutex);
        // One flush of a file does for every request before it.
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (sameFile(*it, copy)) {
                closeDescriptor(*it);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
        m_pending.push_back(copy);
    }
    m_wake.notify_one();
}

void FileSyncer::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_pending.empty() && !m_busy; });
}

void FileSyncer::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_pending.empty(); });
        if (m_stop)
            break;
        // Swapping out the whole vector leaves m_pending empty, so queue can keep adding while
        // this batch is flushed.
        const std::vector<int> batch = std::exchange(m_pending, {});
        m_busy = true;
        lock.unlock();
        for (const int fd : batch) {
            if (!syncToDisk(fd))
                m_failure = errno;
            closeDescriptor(fd);
            ++m_done;
        }
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
    // Wakes any waitUntilIdle caller still blocked once the thread stops.
    m_idle.notify_all();
}

} // namespace quorvel
