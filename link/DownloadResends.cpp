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

bool DownloadResends::isResend(const Frame& frame)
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
bool DownloadResends::sameFrame(const Frame& a, const Frame& b)
{
    return a.length == b.length && a.address == b.address && a.command == b.command && a.payloadLength == b.payloadLength
           && a.payload == b.payload;
}

} // namespace quorvel
