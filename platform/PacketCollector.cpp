/*
 * Works byte by byte through two states. Outside a packet, everything up to ':' is skipped. Inside
 * one, bytes build up in m_text until CR LF closes it. feed calls expire first, so a stale half
 * packet from an earlier call is dropped before new bytes join it.
 */
#include "PacketCollector.h"

namespace quorvel {

void PacketCollector::reset()
{
    m_collecting = false;
    m_text.clear();
}

void PacketCollector::expire(int64_t nowMs)
{
    if (m_collecting && nowMs - m_startedMs > m_timeoutMs)
        reset();
}

std::vector<std::string> PacketCollector::feed(const char* data, size_t len, int64_t nowMs)
{
    std::vector<std::string> packets;
    expire(nowMs);
    for (size_t i = 0; i < len; ++i) {
        const char c = data[i];
        if (c == ':') {
            m_collecting = true;
            m_startedMs = nowMs;
            m_text.clear();
            continue;
        }
        if (!m_collecting)
            continue; // noise between packets
        // A LF with no CR before it stays as data. The CR is popped so that the returned text
        // excludes both delimiters.
        if (c == '\n' && !m_text.empty() && m_text.back() == '\r') {
            m_text.pop_back();
            packets.push_back(std::move(m_text));
            reset();
            continue;
        }
        m_text.push_back(c);
        // Text longer than kMaxPacket drops the packet, and bytes are ignored until the next ':'.
        if (m_text.size() > kMaxPacket)
            reset();
    }
    return packets;
}

} // namespace quorvel
