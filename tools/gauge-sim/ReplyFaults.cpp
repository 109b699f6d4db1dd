/*
 * Decides what happens to each outgoing frame by counting frames from 1 and testing the settings
 * in a fixed order, so silence wins over drop, drop over corrupt, and corrupt over late.
 */
#include "ReplyFaults.h"

namespace quorvel::sim {

ReplyFate ReplyFaults::next()
{
    ++m_count;
    if (m_settings.silent)
        return ReplyFate::Drop;
    if (m_settings.silentAfter > 0 && m_count > m_settings.silentAfter)
        return ReplyFate::Drop;
    if (m_count == m_settings.dropReply)
        return ReplyFate::Drop;
    if (m_count == m_settings.corruptReply)
        return ReplyFate::Corrupt;
    if (m_count == m_settings.lateReply)
        return ReplyFate::Late;
    return ReplyFate::Send;
}

} // namespace quorvel::sim
