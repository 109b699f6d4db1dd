#include "measure/GroupStatistics.h"

#include <algorithm>

namespace quorvel {

namespace {

void addLimitFigures(GroupFigures& f, std::span<const float> readings, const Limits& limits)
{
    f.limitsApplied = limits.markingOn;
    if (!limits.markingOn)
        return;
    // The bar chart's test: the reading itself, exact single comparisons.
    f.outsideCount = int(std::count_if(readings.begin(), readings.end(),
                                       [&limits](float v) { return limits.isMarked(v); }));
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
    return std::span<const float>(data.readings.data() + 1, data.count);
}

GroupFigures computeGroupFigures(const CurrentGroup& data, const Limits& limits)
{
    GroupFigures f;
    f.limitsApplied = limits.markingOn;
    f.count = data.count;
    if (f.count == 0)
        return f;
    // The main window's own figures, so both show the same digits.
    const GroupStats s = calculateStats(data);
    f.mean = s.average;
    f.standardDeviation = s.stdDev;
    f.minimum = s.minimum;
    f.maximum = s.maximum;
    f.range = f.maximum - f.minimum;
    if (f.mean != 0.0)
        f.coefficientOfVariation = 100.0 * f.standardDeviation / f.mean;
    addLimitFigures(f, groupReadings(data), limits);
    return f;
}

} // namespace quorvel
