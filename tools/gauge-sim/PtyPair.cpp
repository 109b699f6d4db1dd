/*
 * Creates and owns a pseudo-terminal pair for the simulator. open gets a non-blocking master,
 * grants and unlocks it, then opens the slave itself in raw mode at 2400 baud. makeLink adds a
 * symbolic link to the recorded slave path, so it needs a successful open first. The destructor
 * removes the link, then closes the slave and the master.
 */
#include "PtyPair.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace quorvel::sim {

namespace {
// Fills error, when one is given, with the failed step and errno's text, and returns false so
// callers can return its result directly.
bool fail(std::string* error, const char* what)
{
    if (error)
        *error = std::string(what) + ": " + std::strerror(errno);
    return false;
}
} // namespace

PtyPair::~PtyPair()
{
    if (!m_linkPath.empty())
        ::unlink(m_linkPath.c_str());
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PtyPair::open(std::string* error)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return fail(error, "posix_openpt");
    // grantpt and unlockpt must both succeed before the slave device can be opened.
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return fail(error, "grantpt/unlockpt");
    const char* name = ::ptsname(m_master);
    if (!name)
        return fail(error, "ptsname");
    m_slavePath = name;

    // Raw from the start, so nothing the gauge sends is echoed or translated
    // before the program sets the line up itself.
    m_slave = ::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_slave < 0)
        return fail(error, "open slave");
    termios tio{};
    // If tcgetattr fails, the slave keeps its settings and open still succeeds.
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B2400);
        ::cfsetospeed(&tio, B2400);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    return true;
}

bool PtyPair::makeLink(const std::string& linkPath, std::string* error)
{
    ::unlink(linkPath.c_str());   // a stale link from an earlier run
    if (::symlink(m_slavePath.c_str(), linkPath.c_str()) != 0)
        return fail(error, "symlink");
    // The path is recorded only once the link exists, so the destructor never unlinks a path this
    // call did not create.
    m_linkPath = linkPath;
    return true;
}

} // namespace quorvel::sim
