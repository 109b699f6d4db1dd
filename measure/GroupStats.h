#pragma once
// Mean, sample standard deviation and extremes of the current group.

namespace quorvel {

struct GroupStats {
    float average = 0.0f;
    float stdDev = 0.0f;
    float maximum = 0.0f;
    float minimum = 0.0f;
};

} // namespace quorvel
