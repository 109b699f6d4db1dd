#pragma once
// Bytes on their way over one direction of the line. Paced, each byte is due
// 10 bits after the previous one (or after it was queued, on an idle line),
// like a UART at 2400 baud; due times are absolute, so a late wake-up does
// not slow the line down. Unpaced, every byte is due at once.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace quorvel::sim {

class PacedQueue {
public:
    static constexpr int64_t kByteNs2400 = 10'000'000'000LL / 2400;   // 10 bits at 2400 baud

    explicit PacedQueue(int64_t byteNs = 0) : m_byteNs(byteNs) {}

    void push(std::string_view bytes, int64_t nowNs);
    // The bytes whose time has come, oldest first (not removed).
    std::string due(int64_t nowNs) const;
    void pop(size_t count);
    // When the next byte is due; -1 when empty.
    int64_t nextDueNs() const { return m_dueNs.empty() ? -1 : m_dueNs.front(); }
    bool empty() const { return m_bytes.empty(); }
    void clear();

private:
    int64_t m_byteNs;
    int64_t m_lastDueNs = 0;
    std::deque<char> m_bytes;
    std::deque<int64_t> m_dueNs;
};

} // namespace quorvel::sim
