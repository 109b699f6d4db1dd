/*
 * Keeps queued bytes and their absolute due times in two parallel deques, which push, pop and
 * clear keep at the same length. due reads without removing, so a caller writes what it can and
 * then pops just that many.
 */
#include "PacedQueue.h"

#include <algorithm>

namespace quorvel::sim {

void PacedQueue::push(std::string_view bytes, int64_t nowNs)
{
    for (char c : bytes) {
        // Paced, a byte is due one byte time after the later of the previous due time and now.
        // Example: "ab" pushed at 0 is due at b and 2b. Unpaced, it is due at now.
        m_lastDueNs = m_byteNs > 0 ? std::max(m_lastDueNs, nowNs) + m_byteNs : nowNs;
        m_bytes.push_back(c);
        m_dueNs.push_back(m_lastDueNs);
    }
}

std::string PacedQueue::due(int64_t nowNs) const
{
    std::string out;
    // Stops at the first byte not yet due, so a later byte never leaves ahead of an earlier one.
    for (size_t i = 0; i < m_bytes.size() && m_dueNs[i] <= nowNs; ++i)
        out.push_back(m_bytes[i]);
    return out;
}

void PacedQueue::pop(size_t count)
{
    // Asking to pop more than is queued just empties the queue.
    count = std::min(count, m_bytes.size());
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + std::ptrdiff_t(count));
    m_dueNs.erase(m_dueNs.begin(), m_dueNs.begin() + std::ptrdiff_t(count));
}

void PacedQueue::clear()
{
    m_bytes.clear();
    m_dueNs.clear();
}

} // namespace quorvel::sim
