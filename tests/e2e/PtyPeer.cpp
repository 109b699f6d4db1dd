#include "PtyPeer.h"

#include "link/FrameCodec.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace quorvel::test {

std::string commandFrame(char letter)
{
    Frame frame;
    frame.command = letter;
    uint8_t buffer[kFrameBufferSize];
    const uint8_t len = encodeFrame(frame, buffer);
    return std::string(reinterpret_cast<const char*>(buffer), len);
}

PtyPeer::PtyPeer()
{
    const int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return;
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
    device_ = QString::fromLocal8Bit(name);
    master_ = fd;
}

PtyPeer::~PtyPeer()
{
    if (master_ >= 0)
        ::close(master_);
}

std::string PtyPeer::readAvailable()
{
    std::string bytes;
    char buf[512];
    while (master_ >= 0) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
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
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

} // namespace quorvel::test
