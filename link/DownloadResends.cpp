#include "DownloadResends.h"

namespace quorvel {

void DownloadResends::reset()
{
    resendsDue_ = 0;
    mayAnswer_ = 0;
    haveLastStored_ = false;
}

void DownloadResends::nakSent()
{
    // Besides one frame per N, the reply to the request before the first N
    // may still be on its way: a junk packet or a late reply caused the N,
    // not a lost frame.
    ++resendsDue_;
    mayAnswer_ = resendsDue_ + 1;
}

bool DownloadResends::isResend(const TFrameRec& frame)
{
    bool resend = false;
    if (mayAnswer_ > 0) {
        --mayAnswer_;
        if (resendsDue_ > 0 && haveLastStored_ && sameFrame(frame, lastStored_)) {
            --resendsDue_;
            resend = true;
        }
        if (mayAnswer_ == 0)
            resendsDue_ = 0;
    }
    if (!resend) {
        lastStored_ = frame;
        haveLastStored_ = true;
    }
    return resend;
}

// Decoded and checksum-tested frames: the same fields are the same bytes.
bool DownloadResends::sameFrame(const TFrameRec& a, const TFrameRec& b)
{
    return a.Len == b.Len && a.Addr == b.Addr && a.Cmd == b.Cmd && a.PayloadLen == b.PayloadLen
           && a.Payload == b.Payload;
}

} // namespace quorvel
