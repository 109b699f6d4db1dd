#pragma once
// The readings of a group kept in ascending order as they come, so that the
// statistics window's histogram and its count outside the limits need no
// pass over the whole group per live reading. Equal readings keep the order
// they came in; a NaN (never from the gauge) is only counted, and then the
// answers come from the readings themselves.

#include "measure/Histogram.h"
#include "measure/Limits.h"

#include <span>
#include <vector>

namespace quorvel {

class SortedReadings {
public:
    void clear();
    void assign(std::span<const float> readings);
    void append(float value);
    // The last reading, oldValue, became newValue.
    void replaceLast(float oldValue, float newValue);

    int count() const { return int(m_sorted.size()) + m_nanCount; }
    // Both equal what a pass over readings gives; readings must be the ones
    // fed so far (they are read only when a NaN is among them).
    Histogram histogram(std::span<const float> readings) const;
    int outsideCount(const Limits& limits, std::span<const float> readings) const;

private:
    void insert(float value);
    void erase(float value);

    std::vector<float> m_sorted;
    int m_nanCount = 0;
};

} // namespace quorvel
