#pragma once
// Numbers the frames the gauge sends (from 1) and decides which of them the
// line loses or garbles, to provoke the program's retries.

namespace quorvel::sim {

struct FaultSettings {
    bool silent = false;   // never answers anything
    int silentAfter = 0;   // frames after this many are never sent (0: off)
    int dropReply = 0;     // this frame is not sent, once (0: off)
    int corruptReply = 0;  // this frame goes out with a wrong checksum, once (0: off)
    int lateReply = 0;     // this frame goes out lateMs late, once (0: off)
    int lateMs = 6000;
    int junkAfter = 0;     // a packet that is no frame follows this frame, once (0: off)
};

enum class ReplyFate { Send, Drop, Corrupt, Late };

class ReplyFaults {
public:
    explicit ReplyFaults(FaultSettings settings) : m_settings(settings) {}
    // The fate of the next frame; counts it.
    ReplyFate next();
    int count() const { return m_count; }
    // Whether a junk packet follows the frame just counted.
    bool junkFollows() const { return m_settings.junkAfter > 0 && m_count == m_settings.junkAfter; }

private:
    FaultSettings m_settings;
    int m_count = 0;
};

} // namespace quorvel::sim
