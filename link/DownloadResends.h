#pragma once
// Tells the gauge's repeats apart from new data during a download. The gauge
// answers every request with exactly one frame, in order: F and Y with its
// next frame (a D frame, or Z at the end), N with the frame it sent last.
// The frames carry no number, so the program counts instead: once an N has
// gone out it asks for nothing more until every reply due has come or the
// reply timer has run out. The first D frame of such a round is the frame
// asked for, and each later one is the gauge's repeat of it; a junk packet
// or a late reply is thus told apart without looking at the readings.
//
// One case stays open. When a time-out was followed by a single reply,
// either the request was lost (the gauge repeats the frame stored before)
// or the gauge's frame was (the reply is new). Other readings settle it;
// the same readings cannot, so the frame is kept and reported as one that
// may be a repeat, for a second download to settle.

#include "FrameCodec.h"

namespace quorvel {

class DownloadResends {
public:
    enum class Arrival { New, Repeat };

    // A new download (F) went out: one reply due, nothing stored yet.
    void reset();
    // Y went out: the next frame is asked for.
    void nextRequested();
    // An N went out: one more reply due, the gauge's last frame again.
    void nakSent();
    // A packet that was no frame, or a frame that fits no request: it may
    // have been the reply, garbled.
    void badPacket();
    // A D frame arrived: new data to store, or the repeat of the frame
    // stored in this round.
    Arrival dataFrame(const Frame& frame);

    // The round has its frame and every reply due has come.
    bool answered() const { return m_haveFrame && m_replies >= m_repliesDue; }
    // The round has its frame: a time-out then only ends the wait for repeats.
    bool hasFrame() const { return m_haveFrame; }
    // Ends the round before the next request. True when its frame may be
    // the gauge's repeat of the frame stored before it (see above); that
    // frame is then lastStored().
    bool settle();
    const Frame& lastStored() const { return m_lastStored; }
    // Z arrived. True when it answered the F only after a time-out, with no
    // file frame before it: the gauge may not have heard the F and repeated
    // the end of an earlier download.
    bool endMayBeRepeat() const { return !m_haveLastStored && !m_haveFrame && m_repliesDue - 1 - m_badPackets > 0; }

private:
    static bool sameFrame(const Frame& a, const Frame& b);
    void startRound();

    int m_repliesDue = 1;    // the request of the round and each N since
    int m_replies = 0;       // D frames heard in the round
    int m_badPackets = 0;    // packets in the round that may have been replies
    Frame m_frame;           // the round's frame, once it came
    bool m_haveFrame = false;
    Frame m_lastStored;      // the frame of the round before
    bool m_haveLastStored = false;
};

} // namespace quorvel
