#include "measure/GroupStatistics.h"

#include <algorithm>

namespace quorvel {

namespace {

void addLimitFigures(GroupFigures& f, std::span<const float> readings, const TLimits& limits)
{
    f.limitsApplied = limits.LimitOn;
    if (!limits.LimitOn)
        return;
    // The bar chart's test: the reading itself, exact single comparisons.
    f.outsideCount = int(std::count_if(readings.begin(), readings.end(),
                                       [&limits](float v) { return limits.isMarked(v); }));
    f.outsidePercent = 100.0 * f.outsideCount / f.count;
    const double sd = f.standardDeviation;
    if (f.count < 2 || !(sd > 0.0) || limits.LimitHi < limits.LimitLo)
        return;
    const double hi = limits.LimitHi;
    const double lo = limits.LimitLo;
    f.cp = (hi - lo) / (6.0 * sd);
    f.cpk = std::min(hi - f.mean, f.mean - lo) / (3.0 * sd);
}

} // namespace

std::span<const float> groupReadings(const TDataRec& data)
{
    return std::span<const float>(data.Data.data() + 1, data.Count);
}

GroupFigures computeGroupFigures(const TDataRec& data, const TLimits& limits)
{
    GroupFigures f;
    f.limitsApplied = limits.LimitOn;
    f.count = data.Count;
    if (f.count == 0)
        return f;
    // The main window's own figures, so both show the same digits.
    const TStats s = CalcStats(data);
    f.mean = s.Average;
    f.standardDeviation = s.StdDev;
    f.minimum = s.Minimum;
    f.maximum = s.Maximum;
    f.range = f.maximum - f.minimum;
    if (f.mean != 0.0)
        f.coefficientOfVariation = 100.0 * f.standardDeviation / f.mean;
    addLimitFigures(f, groupReadings(data), limits);
    return f;
}

} // namespace quorvel
