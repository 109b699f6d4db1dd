#include "measure/SortedReadings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace quorvel {

namespace {

// A key whose unsigned order is the readings' order; both zeros get one key,
// as they compare equal.
uint32_t orderKey(float v)
{
    const uint32_t bits = v == 0.0f ? 0u : std::bit_cast<uint32_t>(v);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

// Stable like std::stable_sort, several times faster on a full group: a least
// significant digit radix sort in three passes of 11 bits.
void sortStable(std::vector<float>& values)
{
    constexpr int kBits = 11;
    constexpr uint32_t kBuckets = 1u << kBits;
    std::vector<float> buffer(values.size());
    std::vector<uint32_t> starts(kBuckets);
    for (int shift = 0; shift < 32; shift += kBits) {
        std::fill(starts.begin(), starts.end(), 0u);
        for (const float v : values)
            ++starts[(orderKey(v) >> shift) & (kBuckets - 1)];
        uint32_t sum = 0;
        for (uint32_t& s : starts)
            sum += std::exchange(s, sum);
        for (const float v : values)
            buffer[starts[(orderKey(v) >> shift) & (kBuckets - 1)]++] = v;
        values.swap(buffer);
    }
}

} // namespace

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
    sortStable(m_sorted);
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
