#include "SimLoop.h"

#include "GaugeFrame.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace quorvel::sim {

namespace {
constexpr int64_t kMs = 1'000'000;
constexpr int64_t kMaxWaitNs = 200 * kMs;   // so a stop request is seen soon
} // namespace

int64_t monotonicNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

SimLoop::SimLoop(int masterFd, int slaveFd, DeviceOpeners& openers, const SimOptions& options)
    : m_master(masterFd),
      m_slave(slaveFd),
      m_openers(openers),
      m_options(options),
      m_faults(options.faults),
      m_model(options.gauge, [this](const Frame& f) { sendFrame(f); }),
      m_in(options.pace ? PacedQueue::kByteNs2400 : 0),
      m_out(options.pace ? PacedQueue::kByteNs2400 : 0)
{
}

void SimLoop::log(const char* prefix, std::string_view bytes) const
{
    if (!m_options.log)
        return;
    std::string line(prefix);
    for (unsigned char c : bytes) {
        if (c == '\r' || c == '\n')
            continue;
        line.push_back(c >= 0x20 && c < 0x7f ? char(c) : '?');
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void SimLoop::sendFrame(const Frame& frame)
{
    std::string bytes = encodeGaugeFrame(frame);
    switch (m_faults.next()) {
    case ReplyFate::Drop:
        log("-> (dropped) ", bytes);
        return;
    case ReplyFate::Corrupt:
        bytes = withWrongChecksum(std::move(bytes));
        log("-> (corrupted) ", bytes);
        break;
    case ReplyFate::Late:
        // Later frames queue behind it, as on a real line.
        log("-> (late) ", bytes);
        m_out.push(bytes, m_nowNs + int64_t(m_options.faults.lateMs) * kMs);
        return;
    case ReplyFate::Send:
        log("-> ", bytes);
        break;
    }
    m_out.push(bytes, m_nowNs);
    if (m_faults.junkFollows()) {
        static constexpr std::string_view kJunk = ":zz\r\n";
        log("-> (junk) ", kJunk);
        m_out.push(kJunk, m_nowNs);
    }
}

void SimLoop::handleInput(int64_t nowNs, bool all)
{
    const std::string bytes = m_in.due(all ? INT64_MAX : nowNs);
    m_in.pop(bytes.size());
    for (const std::string& text : m_collector.feed(bytes.data(), bytes.size(), nowNs / kMs)) {
        Frame frame;
        if (!decodeFrame(text, frame)) {
            log("<- (bad frame) :", text);
            continue;   // a gauge ignores what it cannot read
        }
        log("<- :", text);
        m_model.receive(frame, nowNs / kMs);
    }
}

void SimLoop::readMaster(int64_t nowNs)
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            m_in.push(std::string_view(buf, size_t(n)), nowNs);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno == EIO)
            m_lost = true;   // the program closed the device
        return;
    }
}

void SimLoop::writeOutput(int64_t nowNs)
{
    const std::string bytes = m_out.due(nowNs);
    if (bytes.empty())
        return;
    const ssize_t n = ::write(m_master, bytes.data(), bytes.size());
    if (n > 0)
        m_out.pop(size_t(n));
}

// What the program sent before it closed the device still counts: all of
// it is read and answered to the model first. What the gauge had not yet
// sent is lost with the connection, and nothing of it waits for the next
// program that opens the device.
void SimLoop::peerLost(int64_t nowNs)
{
    readMaster(nowNs);
    handleInput(nowNs, true);
    m_model.reset();
    m_in.clear();
    m_out.clear();
    m_collector.reset();
    ::tcflush(m_master, TCOFLUSH);
    if (m_slave >= 0)
        ::tcflush(m_slave, TCIFLUSH);
    m_present = false;
    m_lost = false;
    if (m_options.log)
        std::fprintf(stderr, "# the device was closed\n");
}

// Until the program opens the device; false when a wait ran out. A visit
// that is already over when it is seen is still heard out.
bool SimLoop::waitForPeer()
{
    pollfd p{m_openers.fd(), POLLIN, 0};
    ::poll(&p, 1, int(kMaxWaitNs / kMs));
    const int opens = m_openers.update();
    if (m_openers.count() > 0)
        return true;
    if (opens > 0)
        peerLost(monotonicNs());
    return false;
}

int64_t SimLoop::wakeNs(int64_t nowNs) const
{
    int64_t wake = nowNs + kMaxWaitNs;
    if (m_in.nextDueNs() >= 0)
        wake = std::min(wake, m_in.nextDueNs());
    if (m_out.nextDueNs() >= 0)
        wake = std::min(wake, std::max(m_out.nextDueNs(), nowNs + kMs));   // a full pty: retry soon
    if (m_model.nextReadingMs() >= 0)
        wake = std::min(wake, m_model.nextReadingMs() * kMs);
    return std::max(wake, nowNs);
}

int SimLoop::run(const volatile std::sig_atomic_t& stop)
{
    while (!stop) {
        if (!m_present) {
            m_present = waitForPeer();
            if (!m_present)
                continue;
        }
        m_nowNs = monotonicNs();
        handleInput(m_nowNs, false);
        m_model.tick(m_nowNs / kMs);
        writeOutput(m_nowNs);

        const int64_t waitNs = wakeNs(m_nowNs) - m_nowNs;
        const timespec timeout{time_t(waitNs / 1'000'000'000LL), long(waitNs % 1'000'000'000LL)};
        pollfd p[2] = {{m_master, POLLIN, 0}, {m_openers.fd(), POLLIN, 0}};
        const int r = ::ppoll(p, 2, &timeout, nullptr);
        m_nowNs = monotonicNs();
        if (r > 0 && (p[0].revents & POLLIN))
            readMaster(m_nowNs);
        if (r > 0 && (p[0].revents & POLLHUP) && !(p[0].revents & POLLIN))
            m_lost = true;
        if (r > 0 && (p[1].revents & POLLIN)) {
            m_openers.update();
            if (m_openers.count() == 0)
                m_lost = true;
        }
        if (m_lost)
            peerLost(m_nowNs);
    }
    return 0;
}

} // namespace quorvel::sim
