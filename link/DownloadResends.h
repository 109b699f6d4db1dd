#pragma once
// Tells the gauge's resends apart from new data during a download. The gauge
// answers N by sending its last frame again, and the frames carry no number.
// But the program knows when a resend is due: after each N it sent. A D frame
// that may answer such an N (it is among the frames that can still come in
// reply to the requests outstanding when the N went out) and is byte for
// byte the D frame stored just before it is the resend of a frame already
// stored. Consecutive frames with the same readings and no N between them
// are all new data.

#include "FrameCodec.h"

namespace quorvel {

class DownloadResends {
public:
    // A new download (F) starts: nothing stored, nothing due.
    void reset();
    // An N went out: the gauge will send its last frame again.
    void nakSent();
    // A D frame has arrived. True when it is the resend of the frame stored
    // before it: acknowledge it, store nothing. False when it is to be
    // stored; it is then remembered as the last stored.
    bool isResend(const Frame& frame);

private:
    static bool sameFrame(const Frame& a, const Frame& b);

    int resendsDue_ = 0;   // Ns whose resend has not been recognised
    int mayAnswer_ = 0;    // D frames still to come that may be such a resend
    Frame lastStored_;
    bool haveLastStored_ = false;
};

} // namespace quorvel
