#pragma once
// The link's reply timer: one-shot, in milliseconds. The program uses a
// QTimer (QtReplyTimer); tests fire a fake one when they choose.

#include <chrono>
#include <functional>

namespace quorvel {

class ReplyTimer {
public:
    virtual ~ReplyTimer() = default;
    // What runs when the timer runs out; set once by its owner.
    virtual void setTimeoutHandler(std::function<void()> handler) = 0;
    // Starts, or restarts, the count.
    virtual void start(std::chrono::milliseconds duration) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

} // namespace quorvel
