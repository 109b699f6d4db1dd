#include "DownloadResends.h"

namespace quorvel {

void DownloadResends::startRound()
{
    repliesDue_ = 1;
    replies_ = 0;
    badPackets_ = 0;
    haveFrame_ = false;
}

void DownloadResends::reset()
{
    haveLastStored_ = false;
    startRound();
}

void DownloadResends::nextRequested()
{
    startRound();
}

void DownloadResends::nakSent()
{
    ++repliesDue_;
}

void DownloadResends::badPacket()
{
    ++badPackets_;
}

DownloadResends::Arrival DownloadResends::dataFrame(const Frame& frame)
{
    ++replies_;
    if (haveFrame_ && sameFrame(frame, frame_))
        return Arrival::Repeat;
    // Other bytes cannot be the gauge's repeat: whatever went wrong, they
    // are readings the program does not have yet.
    if (haveFrame_) {
        lastStored_ = frame_;
        haveLastStored_ = true;
    }
    frame_ = frame;
    haveFrame_ = true;
    return Arrival::New;
}

bool DownloadResends::settle()
{
    if (!haveFrame_)
        return false;
    // Replies neither heard nor garbled: a request or a reply was lost.
    const int lost = repliesDue_ - replies_ - badPackets_;
    const bool mayRepeat = lost > 0 && haveLastStored_ && sameFrame(frame_, lastStored_);
    lastStored_ = frame_;
    haveLastStored_ = true;
    haveFrame_ = false;
    return mayRepeat;
}

// Decoded and checksum-tested frames: the same fields are the same bytes.
bool DownloadResends::sameFrame(const Frame& a, const Frame& b)
{
    return a.length == b.length && a.address == b.address && a.command == b.command && a.payloadLength == b.payloadLength
           && a.payload == b.payload;
}

} // namespace quorvel
