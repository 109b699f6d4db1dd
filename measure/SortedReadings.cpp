#include "measure/SortedReadings.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

void SortedReadings::clear()
{
    m_sorted.clear();   // the capacity stays for the next group
    m_nanCount = 0;
}

void SortedReadings::assign(std::span<const float> readings)
{
    clear();
    for (const float v : readings) {
        if (std::isnan(v))
            ++m_nanCount;
        else
            m_sorted.push_back(v);
    }
    std::stable_sort(m_sorted.begin(), m_sorted.end());
}

void SortedReadings::append(float value)
{
    if (std::isnan(value))
        ++m_nanCount;
    else
        insert(value);
}

void SortedReadings::replaceLast(float oldValue, float newValue)
{
    if (std::isnan(oldValue))
        --m_nanCount;
    else
        erase(oldValue);
    append(newValue);
}

void SortedReadings::insert(float value)
{
    m_sorted.insert(std::upper_bound(m_sorted.begin(), m_sorted.end(), value), value);
}

// The last reading is the latest of its equals.
void SortedReadings::erase(float value)
{
    const auto after = std::upper_bound(m_sorted.begin(), m_sorted.end(), value);
    if (after != m_sorted.begin() && !(*(after - 1) < value))
        m_sorted.erase(after - 1);
}

Histogram SortedReadings::histogram(std::span<const float> readings) const
{
    if (m_nanCount > 0)
        return buildHistogram(readings);
    return buildHistogramOfSorted(m_sorted);
}

int SortedReadings::outsideCount(const Limits& limits, std::span<const float> readings) const
{
    if (!limits.markingOn)
        return 0;
    if (m_nanCount > 0)
        return int(std::count_if(readings.begin(), readings.end(), [&limits](float v) { return limits.isMarked(v); }));
    // Marked is outside [lower, upper]; with lower above upper that is everything.
    const auto from = std::lower_bound(m_sorted.begin(), m_sorted.end(), limits.lower);
    const auto to = std::upper_bound(m_sorted.begin(), m_sorted.end(), limits.upper);
    const int inside = to > from ? int(to - from) : 0;
    return int(m_sorted.size()) - inside;
}

} // namespace quorvel
