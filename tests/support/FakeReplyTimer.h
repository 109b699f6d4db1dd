#pragma once
// A reply timer that runs out only when the test says so.

#include "link/ReplyTimer.h"

namespace quorvel::test {

class FakeReplyTimer : public ReplyTimer {
public:
    void setTimeoutHandler(std::function<void()> h) override { handler = std::move(h); }
    void start(std::chrono::milliseconds d) override
    {
        armed = true;
        duration = d;
        ++starts;
    }
    void stop() override { armed = false; }
    bool isActive() const override { return armed; }

    // Runs the timer out, as time would, if it is armed.
    void fire()
    {
        if (!armed)
            return;
        armed = false;
        if (handler)
            handler();
    }

    std::function<void()> handler;
    bool armed = false;
    std::chrono::milliseconds duration{0};
    int starts = 0;
};

} // namespace quorvel::test
