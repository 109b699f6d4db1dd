#include "measure/Histogram.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

constexpr int kFreedmanDiaconisMinimum = 8;   // fewer readings give no usable quartiles

// The order statistic at fractional place h (0-based) of values[0..size),
// interpolated linearly; reorders them. nth_element keeps this linear.
double orderStatistic(std::vector<float>& values, size_t size, double h)
{
    const size_t k = size_t(h);
    const auto first = values.begin();
    const auto end = first + std::ptrdiff_t(size);
    const auto kth = first + std::ptrdiff_t(k);
    std::nth_element(first, kth, end);
    const double lower = *kth;
    if (kth + 1 == end)
        return lower;
    const double upper = *std::min_element(kth + 1, end);
    return lower + (h - double(k)) * (upper - lower);
}

// Quartiles by linear interpolation between order statistics.
double interquartileRange(std::span<const float> readings)
{
    std::vector<float> copy(readings.begin(), readings.end());
    const size_t n = copy.size();
    const double h3 = double(n - 1) * 0.75;
    const double h1 = double(n - 1) * 0.25;
    const double q3 = orderStatistic(copy, n, h3);
    // The smallest k3 + 1 values now stand in front: Q1 needs only those.
    const size_t k3 = size_t(h3);
    const size_t front = size_t(h1) + 1 <= k3 ? k3 + 1 : n;
    const double q1 = orderStatistic(copy, front, h1);
    return q3 - q1;
}

int sturgesClasses(size_t n)
{
    return int(std::ceil(std::log2(double(n)))) + 1;
}

// The order statistic at fractional place h of sorted values: what
// orderStatistic gives, read off in place.
double orderStatisticOfSorted(std::span<const float> sorted, double h)
{
    const size_t k = size_t(h);
    const double lower = sorted[k];
    if (k + 1 == sorted.size())
        return lower;
    const double upper = sorted[k + 1];
    return lower + (h - double(k)) * (upper - lower);
}

double interquartileRangeOfSorted(std::span<const float> sorted)
{
    const double n1 = double(sorted.size() - 1);
    return orderStatisticOfSorted(sorted, n1 * 0.75) - orderStatisticOfSorted(sorted, n1 * 0.25);
}

// Width, start and number of classes for n readings over [minimum, minimum + range].
Histogram layOutClasses(size_t n, double minimum, double range, double iqr)
{
    Histogram h;
    if (!(range > 0.0)) {
        h.rule = BinRule::SingleClass;
        h.start = minimum - 0.5;
        h.width = 1.0;
        h.counts.assign(1, int(n));
        return h;
    }
    int classes = 0;
    if (iqr > 0.0) {
        h.rule = BinRule::FreedmanDiaconis;
        h.width = 2.0 * iqr / std::cbrt(double(n));
        classes = int(std::min(std::ceil(range / h.width), double(Histogram::kMaxClasses)));
    } else {
        h.rule = BinRule::Sturges;
        classes = std::min(sturgesClasses(n), Histogram::kMaxClasses);
        h.width = range / classes;
    }
    classes = std::max(classes, 1);
    if (classes * h.width < range)   // capped: widen so the classes still reach the maximum
        h.width = range / classes;
    h.start = minimum;
    h.counts.assign(size_t(classes), 0);
    return h;
}

// The class countReadings puts a reading in. It never falls as the reading
// grows (each step is rounded monotonically), so over sorted readings the
// classes are runs found by bisection.
int classOf(const Histogram& h, float v)
{
    const int i = int(std::floor((double(v) - h.start) / h.width));
    return std::clamp(i, 0, h.classCount() - 1);
}

void countReadings(Histogram& h, std::span<const float> readings)
{
    for (float v : readings)
        h.counts[size_t(classOf(h, v))] += 1;
}

void countSorted(Histogram& h, std::span<const float> sorted)
{
    auto from = sorted.begin();
    for (int c = 0; c < h.classCount(); ++c) {
        const auto to = std::partition_point(from, sorted.end(), [&h, c](float v) { return classOf(h, v) <= c; });
        h.counts[size_t(c)] = int(to - from);
        from = to;
    }
}

} // namespace

int Histogram::largestCount() const
{
    return counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
}

Histogram buildHistogram(std::span<const float> readings)
{
    const size_t n = readings.size();
    if (n == 0)
        return {};
    const auto [lowest, highest] = std::minmax_element(readings.begin(), readings.end());
    const double minimum = *lowest;
    const double range = double(*highest) - minimum;
    const bool quartiles = range > 0.0 && n >= size_t(kFreedmanDiaconisMinimum);
    Histogram h = layOutClasses(n, minimum, range, quartiles ? interquartileRange(readings) : 0.0);
    if (h.rule != BinRule::SingleClass)
        countReadings(h, readings);
    return h;
}

Histogram buildHistogramOfSorted(std::span<const float> sorted)
{
    const size_t n = sorted.size();
    if (n == 0)
        return {};
    const double minimum = sorted.front();
    const double range = double(sorted.back()) - minimum;
    const bool quartiles = range > 0.0 && n >= size_t(kFreedmanDiaconisMinimum);
    Histogram h = layOutClasses(n, minimum, range, quartiles ? interquartileRangeOfSorted(sorted) : 0.0);
    if (h.rule != BinRule::SingleClass)
        countSorted(h, sorted);
    return h;
}

Histogram buildHistogram(const CurrentGroup& data)
{
    return buildHistogram(data.readings());
}

double normalCurveAt(double x, double mean, double standardDeviation, int count, double classWidth)
{
    if (!(standardDeviation > 0.0))
        return 0.0;
    const double z = (x - mean) / standardDeviation;
    const double density = std::exp(-0.5 * z * z) / (standardDeviation * std::sqrt(2.0 * std::numbers::pi));
    return count * classWidth * density;
}

double roundScaleStep(double span, int about)
{
    const double raw = span / about;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10.0 * power;
}

} // namespace quorvel
