#include "QtReplyTimer.h"

#include <algorithm>

namespace quorvel {

QtReplyTimer::QtReplyTimer()
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the gauge is given its whole time.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_handler)
            m_handler();
    });
}

void QtReplyTimer::start(std::chrono::milliseconds duration)
{
    m_timer.start(std::max(duration, std::chrono::milliseconds(0)));
}

} // namespace quorvel
