#include "CurrentGroup.h"

#include <cmath>

namespace quorvel {

void resetGroup(CurrentGroup& data)
{
    data.source = 0;
    data.count = 0;
    data.top = 0;
    data.probeType = 1;
}

void addLiveReading(CurrentGroup& data, float value)
{
    if (data.count < CurrentGroup::kMaxCount) {
        ++data.count;
        data.top = data.count;
    }
    data.readings[data.count] = value;
}

GroupStats calculateStats(const CurrentGroup& data)
{
    GroupStats s;
    const int n = data.count;
    const float* v = data.readings.data();
    s.maximum = v[1];
    s.minimum = v[1];
    if (n <= 1) {
        s.average = v[1];
        s.stdDev = 0.0f;   // the sample formula would divide by zero
        return s;
    }
    float sum = 0.0f;   // single: rounded after every addition
    float maximum = v[1], minimum = v[1];
    for (int i = 1; i <= n; ++i) {
        maximum = std::max(maximum, v[i]);
        minimum = std::min(minimum, v[i]);
        sum = sum + v[i];
    }
    const float average = float(double(sum) / n);
    float squares = 0.0f;
    for (int i = 1; i <= n; ++i) {
        // The difference and its square are exact in double; only the
        // accumulator is rounded to single, after every addition.
        const double d = double(average) - double(v[i]);
        squares = float(double(squares) + d * d);
    }
    s.average = average;
    s.stdDev = float(std::sqrt(double(squares) / double(n - 1)));
    s.maximum = maximum;
    s.minimum = minimum;
    return s;
}

} // namespace quorvel
