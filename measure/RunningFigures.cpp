#include "measure/RunningFigures.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quorvel {

namespace {
// Means remembered at most; at the cap the mean takes a few dozen values.
constexpr size_t kRememberedMeans = 256;

// One step of the second pass: exactly calculateStats' accumulation.
float addSquare(float squares, float average, float value)
{
    const double d = double(average) - double(value);
    return float(double(squares) + d * d);
}
} // namespace

void RunningFigures::clear()
{
    *this = RunningFigures{};
}

void RunningFigures::assign(std::span<const float> readings)
{
    clear();
    for (const float v : readings)
        append(v);
}

void RunningFigures::append(float value)
{
    if (m_count == 0) {
        m_maximum = value;
        m_minimum = value;
    }
    m_sumBeforeLast = m_sum;
    m_maximumBeforeLast = m_maximum;
    m_minimumBeforeLast = m_minimum;
    m_sum = m_sum + value;
    m_maximum = std::max(m_maximum, value);
    m_minimum = std::min(m_minimum, value);
    m_last = value;
    ++m_count;
    m_squaresBeforeLast.clear();   // the readings before the last changed
}

void RunningFigures::replaceLast(float value)
{
    if (m_count == 0)
        return;
    if (m_count == 1) {
        clear();
        append(value);
        return;
    }
    m_sum = m_sumBeforeLast + value;
    m_maximum = std::max(m_maximumBeforeLast, value);
    m_minimum = std::min(m_minimumBeforeLast, value);
    m_last = value;
}

float RunningFigures::average() const
{
    return float(double(m_sum) / m_count);
}

float RunningFigures::squaresBeforeLast(std::span<const float> readings, float average)
{
    const uint32_t key = std::bit_cast<uint32_t>(average);
    if (const auto it = m_squaresBeforeLast.find(key); it != m_squaresBeforeLast.end())
        return it->second;
    float squares = 0.0f;
    const size_t beforeLast = std::min(readings.size(), size_t(m_count - 1));
    for (size_t i = 0; i < beforeLast; ++i)
        squares = addSquare(squares, average, readings[i]);
    if (m_squaresBeforeLast.size() >= kRememberedMeans)
        m_squaresBeforeLast.clear();
    m_squaresBeforeLast.emplace(key, squares);
    return squares;
}

GroupStats RunningFigures::stats(std::span<const float> readings)
{
    GroupStats s;
    if (m_count == 0)
        return s;
    s.maximum = m_maximum;
    s.minimum = m_minimum;
    if (m_count == 1) {
        s.average = m_last;
        return s;
    }
    s.average = average();
    const float squares = addSquare(squaresBeforeLast(readings, s.average), s.average, m_last);
    s.stdDev = float(std::sqrt(double(squares) / double(m_count - 1)));
    return s;
}

} // namespace quorvel
