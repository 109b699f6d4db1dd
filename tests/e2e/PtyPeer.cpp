/*
 * Opens a pseudo-terminal so a test can play the device at its far end. The constructor opens the
 * master side, sets the slave side raw, and keeps only the master. readAvailable then takes
 * whatever the program has sent without waiting, and write pushes bytes until they are all sent or
 * a write fails. If any setup step fails, m_master stays -1, so isOpen is false and both reads and
 * writes do nothing.
 */
#include "PtyPeer.h"

#include "Frames.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace quorvel::test {

std::string commandFrame(char letter)
{
    return wireFrame(frameOf(letter));
}

PtyPeer::PtyPeer()
{
    // O_NONBLOCK lets readAvailable return at once when nothing is queued, and O_NOCTTY keeps the
    // pty from becoming the test's controlling terminal.
    const int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return;
    // ptsname is asked only after both grant and unlock succeed; a null name closes the master and
    // leaves the peer unopened.
    const char* name = (::grantpt(fd) == 0 && ::unlockpt(fd) == 0) ? ::ptsname(fd) : nullptr;
    if (!name) {
        ::close(fd);
        return;
    }
    // Raw before the program opens it, so nothing is echoed or translated.
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave >= 0) {
        termios tio{};
        if (::tcgetattr(slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(slave, TCSANOW, &tio);
        }
        ::close(slave);
    }
    // Device and master are set last, so any earlier failure leaves device empty and isOpen false.
    m_device = QString::fromLocal8Bit(name);
    m_master = fd;
}

PtyPeer::~PtyPeer()
{
    if (m_master >= 0)
        ::close(m_master);
}

std::string PtyPeer::readAvailable()
{
    std::string bytes;
    char buf[512];
    while (m_master >= 0) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            bytes.append(buf, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;   // nothing more now (EAGAIN), or the program has closed its side (EIO)
    }
    return bytes;
}

void PtyPeer::write(const std::string& bytes)
{
    size_t done = 0;
    // A short write resumes from done; a zero or failed write (EAGAIN on a full buffer, as the fd
    // is non-blocking) returns with the rest unsent.
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

} // namespace quorvel::test
