#include "measure/Histogram.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <numeric>
#include <vector>

using namespace quorvel;

namespace {

// Sort-based quartiles, the slow way, to check the fast one against.
double referenceIqr(std::vector<float> v)
{
    std::sort(v.begin(), v.end());
    auto q = [&v](double p) {
        const double h = double(v.size() - 1) * p;
        const size_t k = size_t(h);
        const double upper = k + 1 < v.size() ? v[k + 1] : v[k];
        return v[k] + (h - double(k)) * (upper - v[k]);
    };
    return q(0.75) - q(0.25);
}

int classOf(const Histogram& h, float v)
{
    for (int i = 0; i < h.classCount(); ++i) {
        const bool last = i == h.classCount() - 1;
        if (v >= h.edge(i) && (v < h.edge(i + 1) || (last && v <= h.edge(i + 1))))
            return i;
    }
    return -1;
}

std::vector<float> pseudoRandom(int n, unsigned seed)
{
    std::vector<float> v;
    unsigned x = seed;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        v.push_back(float((x >> 8) % 2000) / 10.0f + 20.0f);
    }
    return v;
}

struct Case {
    const char* name;
    std::vector<float> readings;
    BinRule rule;
    int classes;   // 0: not checked
};

} // namespace

// Every reading in exactly one class, the minimum in the first and the
// maximum in the last, whatever rule chose the width.
TEST(HistogramTest, everyReadingFallsInExactlyOneClass)
{
    std::vector<float> outlier(1000);
    for (int i = 0; i < 1000; ++i)
        outlier[size_t(i)] = float(i) / 100.0f;
    outlier.push_back(6000.0f);
    std::vector<float> spike(20, 10.0f);
    spike.push_back(50.0f);
    std::vector<float> oneToHundred(100);
    std::iota(oneToHundred.begin(), oneToHundred.end(), 1.0f);

    const std::vector<Case> cases = {
        {"one reading", {25.4f}, BinRule::SingleClass, 1},
        {"equal readings", std::vector<float>(50, 30.0f), BinRule::SingleClass, 1},
        {"too few for quartiles", {1.0f, 2.0f, 3.0f, 4.0f, 9.0f}, BinRule::Sturges, 4},
        {"no interquartile range", spike, BinRule::Sturges, 6},
        {"one to hundred", oneToHundred, BinRule::FreedmanDiaconis, 5},
        {"far outlier, capped", outlier, BinRule::FreedmanDiaconis, Histogram::kMaxClasses},
        {"random", pseudoRandom(5000, 7), BinRule::FreedmanDiaconis, 0},
        {"full group", pseudoRandom(65530, 3), BinRule::FreedmanDiaconis, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Histogram h = buildHistogram(c.readings);
        EXPECT_EQ(h.rule, c.rule);
        if (c.classes) {
            EXPECT_EQ(h.classCount(), c.classes);
        }
        ASSERT_GE(h.classCount(), 1);
        ASSERT_LE(h.classCount(), Histogram::kMaxClasses);
        std::vector<int> expected(size_t(h.classCount()), 0);
        for (float v : c.readings) {
            const int i = classOf(h, v);
            ASSERT_GE(i, 0) << v;
            ++expected[size_t(i)];
        }
        EXPECT_EQ(h.counts, expected);
        EXPECT_EQ(std::accumulate(h.counts.begin(), h.counts.end(), 0), int(c.readings.size()));
        const auto [lo, hi] = std::minmax_element(c.readings.begin(), c.readings.end());
        EXPECT_EQ(classOf(h, *lo), 0);
        EXPECT_EQ(classOf(h, *hi), h.classCount() - 1);
    }
}

TEST(HistogramTest, freedmanDiaconisWidthFromTheInterquartileRange)
{
    for (int n : {8, 9, 100, 4097}) {
        SCOPED_TRACE(n);
        const auto readings = pseudoRandom(n, unsigned(n));
        const Histogram h = buildHistogram(readings);
        ASSERT_EQ(h.rule, BinRule::FreedmanDiaconis);
        EXPECT_NEAR(h.width, 2.0 * referenceIqr(readings) / std::cbrt(double(n)), 1e-9);
    }
}

TEST(HistogramTest, sturgesSplitsTheRangeEvenly)
{
    const Histogram h = buildHistogram(std::vector<float>{10.0f, 11.0f, 12.0f, 14.0f, 18.0f});
    ASSERT_EQ(h.rule, BinRule::Sturges);
    EXPECT_EQ(h.classCount(), 4);   // ceil(log2 5) + 1
    EXPECT_DOUBLE_EQ(h.start, 10.0);
    EXPECT_DOUBLE_EQ(h.width, 2.0);
    EXPECT_EQ(h.counts, (std::vector<int>{2, 1, 1, 1}));
}

TEST(HistogramTest, equalReadingsGiveOneClassAroundTheValue)
{
    const Histogram h = buildHistogram(std::vector<float>(7, 30.0f));
    ASSERT_EQ(h.classCount(), 1);
    EXPECT_DOUBLE_EQ(h.centre(0), 30.0);
    EXPECT_EQ(h.counts[0], 7);
    EXPECT_EQ(h.largestCount(), 7);
}

TEST(HistogramTest, anEmptyGroupHasNoClasses)
{
    auto group = std::make_unique<CurrentGroup>();
    group->appendLive(5.0f);
    group->clear();   // the cleared reading is no part of the group
    const Histogram h = buildHistogram(*group);
    EXPECT_EQ(h.classCount(), 0);
    EXPECT_EQ(h.rule, BinRule::None);
    EXPECT_EQ(h.largestCount(), 0);
}

TEST(HistogramTest, normalCurveIsScaledToTheCounts)
{
    const double peak = normalCurveAt(50.0, 50.0, 2.0, 100, 1.5);
    EXPECT_NEAR(peak, 100 * 1.5 / (2.0 * std::sqrt(2.0 * std::numbers::pi)), 1e-12);
    EXPECT_NEAR(normalCurveAt(52.0, 50.0, 2.0, 100, 1.5), peak * std::exp(-0.5), 1e-12);
    EXPECT_EQ(normalCurveAt(50.0, 50.0, 0.0, 100, 1.5), 0.0);
}
