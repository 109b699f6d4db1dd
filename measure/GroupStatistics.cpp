#include "measure/GroupStatistics.h"

#include <algorithm>

namespace quorvel {

namespace {

void addLimitFigures(GroupFigures& f, int outsideCount, const Limits& limits)
{
    f.limitsApplied = limits.markingOn;
    if (!limits.markingOn)
        return;
    f.outsideCount = outsideCount;
    f.outsidePercent = 100.0 * f.outsideCount / f.count;
    const double sd = f.standardDeviation;
    if (f.count < 2 || !(sd > 0.0) || limits.upper < limits.lower)
        return;
    const double hi = limits.upper;
    const double lo = limits.lower;
    f.cp = (hi - lo) / (6.0 * sd);
    f.cpk = std::min(hi - f.mean, f.mean - lo) / (3.0 * sd);
}

} // namespace

std::span<const float> groupReadings(const CurrentGroup& data)
{
    return data.readings();
}

GroupFigures computeGroupFigures(const CurrentGroup& data, const Limits& limits)
{
    const std::span<const float> readings = groupReadings(data);
    if (readings.empty())
        return groupFiguresFrom(GroupStats{}, 0, 0, limits);
    // The bar chart's test: the reading itself, exact single comparisons.
    const int outside = limits.markingOn ? int(std::count_if(readings.begin(), readings.end(),
                                                             [&limits](float v) { return limits.isMarked(v); }))
                                         : 0;
    // The main window's own figures, so both show the same digits.
    return groupFiguresFrom(calculateStats(data), int(readings.size()), outside, limits);
}

GroupFigures groupFiguresFrom(const GroupStats& s, int count, int outsideCount, const Limits& limits)
{
    GroupFigures f;
    f.limitsApplied = limits.markingOn;
    f.count = count;
    if (f.count == 0)
        return f;
    f.mean = s.average;
    f.standardDeviation = s.stdDev;
    f.minimum = s.minimum;
    f.maximum = s.maximum;
    f.range = f.maximum - f.minimum;
    if (f.mean != 0.0)
        f.coefficientOfVariation = 100.0 * f.standardDeviation / f.mean;
    addLimitFigures(f, outsideCount, limits);
    return f;
}

} // namespace quorvel
