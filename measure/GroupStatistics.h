#pragma once
// Every figure of the statistics window for the current group, computed in one
// place so that the window, the printed summary and the tests agree.
//
// The first five (count, mean, standard deviation, minimum, maximum) are the
// ones calculateStats gives the main window: same two-pass single-precision rule,
// sample standard deviation (divisor n - 1, 0 for one reading), so the one
// decimal shown in both places is always the same digit.
//
// Outside the limits: counted only while marking is on, with the very rule the
// bar chart colours by (the reading itself against lower/upper, both
// limits in range). With marking off the stored limits may be any pair, so
// nothing is counted and Cp/Cpk are not defined.
//
// Cp  = (upper - lower) / (6 sd)
// Cpk = min(upper - mean, mean - lower) / (3 sd)
// defined only while marking is on, with at least two readings and sd > 0.

#include "measure/CurrentGroup.h"
#include "measure/Limits.h"

#include <optional>
#include <span>

namespace quorvel {

struct GroupFigures {
    int count = 0;                  // readings in the group; 0: every other figure is 0 / not defined
    double mean = 0.0;              // calculateStats' average (single, widened)
    double standardDeviation = 0.0; // calculateStats' stdDev: sample, 0 for one reading
    double minimum = 0.0;
    double maximum = 0.0;
    double range = 0.0;             // maximum - minimum
    // Percent: 100 * sd / mean; not defined for an empty group or a mean of 0.
    std::optional<double> coefficientOfVariation;
    bool limitsApplied = false;     // marking was on: the outside figures and Cp/Cpk mean something
    int outsideCount = 0;           // readings marked by the limits
    double outsidePercent = 0.0;    // 100 * outsideCount / count (0 for an empty group)
    std::optional<double> cp;
    std::optional<double> cpk;
};

// The group's readings, in order.
std::span<const float> groupReadings(const CurrentGroup& data);

GroupFigures computeGroupFigures(const CurrentGroup& data, const Limits& limits);
// The same figures from the five of calculateStats and the number of readings
// the limits mark, however they were come by.
GroupFigures groupFiguresFrom(const GroupStats& stats, int count, int outsideCount, const Limits& limits);

} // namespace quorvel
