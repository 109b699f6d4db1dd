#include "platform/FileSyncer.h"

#include "platform/AppendOnlyFile.h"

#include <QtGlobal>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace {

#ifdef Q_OS_WIN
int copyDescriptor(int fd) { return _dup(fd); }
void closeCopy(int fd) { _close(fd); }
#else
int copyDescriptor(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }
void closeCopy(int fd) { ::close(fd); }
#endif

} // namespace

FileSyncer::FileSyncer() : m_thread([this] { run(); }) {}

FileSyncer::~FileSyncer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        if (m_pending >= 0)
            closeCopy(m_pending);
        m_pending = -1;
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
        m_failure = errno;
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_pending >= 0)
            closeCopy(m_pending);
        m_pending = copy;
    }
    m_wake.notify_one();
}

void FileSyncer::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_pending < 0 && !m_busy; });
}

void FileSyncer::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_pending >= 0; });
        if (m_stop)
            break;
        const int fd = m_pending;
        m_pending = -1;
        m_busy = true;
        lock.unlock();
        if (!syncToDisk(fd))
            m_failure = errno;
        closeCopy(fd);
        ++m_done;
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
    m_idle.notify_all();
}

} // namespace quorvel
