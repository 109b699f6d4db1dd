#include "DownloadResends.h"

namespace quorvel {

void DownloadResends::startRound()
{
    m_repliesDue = 1;
    m_replies = 0;
    m_badPackets = 0;
    m_haveFrame = false;
}

void DownloadResends::reset()
{
    m_haveLastStored = false;
    startRound();
}

void DownloadResends::nextRequested()
{
    startRound();
}

void DownloadResends::nakSent()
{
    ++m_repliesDue;
}

void DownloadResends::badPacket()
{
    ++m_badPackets;
}

DownloadResends::Arrival DownloadResends::dataFrame(const Frame& frame)
{
    ++m_replies;
    if (m_haveFrame && sameFrame(frame, m_frame))
        return Arrival::Repeat;
    // Other bytes cannot be the gauge's repeat: whatever went wrong, they
    // are readings the program does not have yet.
    if (m_haveFrame) {
        m_lastStored = m_frame;
        m_haveLastStored = true;
    }
    m_frame = frame;
    m_haveFrame = true;
    return Arrival::New;
}

bool DownloadResends::settle()
{
    if (!m_haveFrame)
        return false;
    // Replies neither heard nor garbled: a request or a reply was lost.
    const int lost = m_repliesDue - m_replies - m_badPackets;
    const bool mayRepeat = lost > 0 && m_haveLastStored && sameFrame(m_frame, m_lastStored);
    m_lastStored = m_frame;
    m_haveLastStored = true;
    m_haveFrame = false;
    return mayRepeat;
}

// Decoded and checksum-tested frames: the same fields are the same bytes.
bool DownloadResends::sameFrame(const Frame& a, const Frame& b)
{
    return a.length == b.length && a.address == b.address && a.command == b.command && a.payloadLength == b.payloadLength
           && a.payload == b.payload;
}

} // namespace quorvel
