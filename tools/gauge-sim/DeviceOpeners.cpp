/*
 * Keeps the open count through an inotify instance. watch creates a non-blocking instance that
 * watches the path for opens and closes. update drains the queued events, raising the count for
 * each open and lowering it for each close. fd() can be polled so that update runs only when
 * notices are waiting; the destructor closes the instance.
 */
#include "DeviceOpeners.h"

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace quorvel::sim {

DeviceOpeners::~DeviceOpeners()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool DeviceOpeners::watch(const std::string& path, std::string* error)
{
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // IN_CLOSE covers closes both with and without writing.
    if (m_fd < 0 || ::inotify_add_watch(m_fd, path.c_str(), IN_OPEN | IN_CLOSE) < 0) {
        if (error)
            *error = std::string("watching ") + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

int DeviceOpeners::update()
{
    int opens = 0;
    alignas(inotify_event) char buf[4096];
    for (;;) {
        // The descriptor is non-blocking, so an empty queue ends the loop (n < 0 with EAGAIN)
        // instead of waiting.
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return opens;
        // Each record is the fixed header followed by event->len bytes of name, and the loop steps
        // over both.
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buf + at);
            if (event->mask & IN_OPEN) {
                ++m_count;
                ++opens;
            }
            // Identical notices in a row may arrive merged; never go below none.
            if ((event->mask & IN_CLOSE) && m_count > 0)
                --m_count;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace quorvel::sim
