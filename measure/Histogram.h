#pragma once
// The class histogram of a group of readings and the normal curve drawn over it.
//
// Class width:
//  - Freedman-Diaconis, width = 2 * IQR * n^(-1/3), for n >= 8 readings and an
//    interquartile range above 0 (quartiles by linear interpolation between
//    order statistics);
//  - otherwise Sturges, ceil(log2 n) + 1 classes over the range;
//  - the number of classes is kept between 1 and kMaxClasses (the width grows
//    when the rule asks for more);
//  - all readings equal (or a single reading): one class centred on the value,
//    1 µm wide.
// The classes start at the minimum; each is [edge(i), edge(i+1)), except the
// last, which also holds its upper edge, so the maximum lands in the last class
// and every reading is counted exactly once.

#include "measure/CurrentGroup.h"

#include <span>
#include <vector>

namespace quorvel {

enum class BinRule { None, FreedmanDiaconis, Sturges, SingleClass };

struct Histogram {
    static constexpr int kMaxClasses = 100;

    double start = 0.0;       // lower edge of the first class, µm
    double width = 0.0;       // width of every class, µm
    std::vector<int> counts;  // readings per class
    BinRule rule = BinRule::None;

    int classCount() const { return int(counts.size()); }
    double edge(int i) const { return start + i * width; }   // edge(classCount()) is the upper end
    double centre(int i) const { return start + (i + 0.5) * width; }
    int largestCount() const;
};

// An empty group gives no classes (rule None).
Histogram buildHistogram(std::span<const float> readings);
Histogram buildHistogram(const CurrentGroup& data);
// The same histogram from the readings in ascending order (no NaN): no copy,
// no pass over every reading.
Histogram buildHistogramOfSorted(std::span<const float> sorted);

// The normal density with this mean and sd scaled to the histogram's counts:
// count * width * phi((x - mean) / sd) / sd. 0 when sd is not above 0.
double normalCurveAt(double x, double mean, double standardDeviation, int count, double classWidth);

// A scale step of 1, 2 or 5 times a power of ten giving about `about` steps
// over span, so that a thickness scale reads like a ruler.
double roundScaleStep(double span, int about);

} // namespace quorvel
