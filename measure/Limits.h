#pragma once
// Over-limit marking: a reading outside [lower, upper] is shown red
// while marking is on. Comparisons are exact single-precision ones.

namespace quorvel {

struct Limits {
    bool markingOn = false;
    float upper = 3000.0f;
    float lower = 0.0f;

    bool isMarked(float v) const { return markingOn && (v > upper || v < lower); }
};

} // namespace quorvel
