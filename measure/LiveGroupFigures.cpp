#include "measure/LiveGroupFigures.h"

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {
// Readings come in at most this many at a time before sorting them all again
// is cheaper than inserting each into the ordered copy.
constexpr size_t kInsertAtMost = 64;

bool sameBits(std::span<const float> a, std::span<const float> b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// The first place where a and b differ in their bits, or the shorter size.
size_t firstDifference(std::span<const float> a, std::span<const float> b)
{
    const size_t n = std::min(a.size(), b.size());
    constexpr size_t kBlock = 1024;
    size_t i = 0;
    while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock * sizeof(float)) == 0)
        i += kBlock;
    while (i < n && std::memcmp(a.data() + i, b.data() + i, sizeof(float)) == 0)
        ++i;
    return i;
}
} // namespace

LiveGroupFigures::LiveGroupFigures(const CurrentGroup& group, QObject* parent) : QObject(parent), m_group(group)
{
    m_seen.reserve(size_t(CurrentGroup::kMaxCount));
}

LiveGroupFigures& LiveGroupFigures::of(const CurrentGroup& group)
{
    if (auto* shared = group.findChild<LiveGroupFigures*>(QString(), Qt::FindDirectChildrenOnly))
        return *shared;
    // A cache of what the readings give, not part of the group's state: it
    // may hang on a group its views only read.
    return *new LiveGroupFigures(group, const_cast<CurrentGroup*>(&group));
}

void LiveGroupFigures::follow()
{
    const std::span<const float> now = m_group.readings();
    if (sameBits(now, m_seen))
        return;
    m_stats.reset();
    const size_t before = m_seen.size();
    const size_t same = firstDifference(now, m_seen);
    const bool grown = now.size() >= before;
    const bool lastOverwritten = grown && before > 0 && same == before - 1;
    if (!grown || (same < before && !lastOverwritten) || (m_keepSorted && now.size() - same > kInsertAtMost))
        m_sortedStale = true;
    if (!grown || (same < before && !lastOverwritten)) {
        m_running.assign(now);
        m_seen.assign(now.begin(), now.end());
        return;
    }
    const bool sorted = m_keepSorted && !m_sortedStale;
    if (lastOverwritten) {
        m_running.replaceLast(now[same]);
        if (sorted)
            m_sorted.replaceLast(m_seen.back(), now[same]);
        m_seen.back() = now[same];
    }
    for (size_t i = before; i < now.size(); ++i) {
        m_running.append(now[i]);
        if (sorted)
            m_sorted.append(now[i]);
        m_seen.push_back(now[i]);
    }
}

void LiveGroupFigures::followSorted()
{
    follow();
    m_keepSorted = true;
    if (m_sortedStale) {
        m_sorted.assign(m_seen);
        m_sortedStale = false;
    }
}

GroupStats LiveGroupFigures::stats()
{
    follow();
    if (!m_stats)
        m_stats = m_running.stats(m_seen);
    return *m_stats;
}

GroupFigures LiveGroupFigures::figures(const Limits& limits)
{
    const GroupStats s = stats();
    int outside = 0;
    if (limits.markingOn && !m_seen.empty()) {
        followSorted();
        outside = m_sorted.outsideCount(limits, m_seen);
    }
    return groupFiguresFrom(s, int(m_seen.size()), outside, limits);
}

Histogram LiveGroupFigures::histogram()
{
    followSorted();
    return m_sorted.histogram(m_seen);
}

} // namespace quorvel
