#pragma once
// The reply timer on a precise single-shot QTimer, on the GUI thread.

#include "ReplyTimer.h"

#include <QTimer>

namespace quorvel {

class QtReplyTimer : public ReplyTimer {
public:
    QtReplyTimer();

    void setTimeoutHandler(std::function<void()> handler) override { m_handler = std::move(handler); }
    void start(std::chrono::milliseconds duration) override;
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};

} // namespace quorvel
