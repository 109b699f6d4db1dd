// The figures and histogram kept up to date reading by reading must be the
// very ones a full recomputation gives, bit for bit, whatever happened to the
// group: growth, the cap, CLEAR, a loaded or downloaded group, a save.

#include "measure/LiveGroupFigures.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

enum class Op { Append, LoadStored, LoadFile, Clear, Save };

struct Step {
    Op op;
    std::vector<float> values;   // readings appended one by one, or the group loaded
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

std::vector<float> pseudoRandom(int n, unsigned seed, int spread = 2000, float offset = 20.0f)
{
    std::vector<float> v;
    unsigned x = seed;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        v.push_back(float(int((x >> 8) % unsigned(spread))) / 10.0f + offset);
    }
    return v;
}

std::vector<float> concat(std::vector<float> a, const std::vector<float>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Another group of the same size ending in the same reading.
std::vector<float> sameSizeAndLast(std::vector<float> other, unsigned seed)
{
    std::vector<float> v = pseudoRandom(int(other.size()), seed);
    v.back() = other.back();
    return v;
}

constexpr int kCap = CurrentGroup::kMaxCount;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Readings past the cap: repeats (the same mean again), new extremes, the old
// last value, values equal to others already in the group.
const std::vector<float> kPastTheCap = {120.0f, 120.0f, 0.0f,   6553.5f, 120.0f, 35.5f, 35.5f,
                                        0.1f,   199.9f, 6553.5f, 20.0f,  219.9f, 120.0f, 77.7f};

const std::vector<Case> kCases = {
    {"OneReading", {{Op::Append, {25.4f}}}},
    {"TwoReadings", {{Op::Append, {10.0f, 12.0f}}}},
    {"GrowingFromEmpty", {{Op::Append, pseudoRandom(300, 7)}}},
    {"EqualReadingsThenAnother", {{Op::Append, concat(std::vector<float>(9, 30.0f), {31.0f})}}},
    {"NarrowThenWide", {{Op::Append, concat(pseudoRandom(50, 3, 20, 100.0f), {5.0f, 900.0f, 100.0f})}}},
    {"UpToTheCapAndPast",
     {{Op::LoadStored, pseudoRandom(kCap - 4, 11)}, {Op::Append, concat(pseudoRandom(4, 5), kPastTheCap)}}},
    {"PastTheCapFromAFullGroup", {{Op::LoadFile, pseudoRandom(kCap, 13)}, {Op::Append, kPastTheCap}}},
    {"ClearInTheMiddle",
     {{Op::Append, pseudoRandom(40, 17)}, {Op::Clear, {}}, {Op::Append, pseudoRandom(25, 19, 500, 300.0f)}}},
    {"ClearAtTheCap", {{Op::LoadStored, pseudoRandom(kCap, 23)}, {Op::Append, {1.0f, 2.0f}}, {Op::Clear, {}},
                       {Op::Append, {3.0f, 4.0f, 5.0f}}}},
    {"LoadedGroupGrowsLive",
     {{Op::Append, pseudoRandom(30, 29)}, {Op::LoadStored, pseudoRandom(50, 31)}, {Op::Append, pseudoRandom(20, 37)}}},
    {"FileReplacesAGroup",
     {{Op::Append, pseudoRandom(12, 41)}, {Op::LoadFile, pseudoRandom(100, 43)}, {Op::Append, {0.0f, 6553.5f}}}},
    {"AfterASaveANewGroupBegins",
     {{Op::Append, pseudoRandom(60, 47)}, {Op::Save, {}}, {Op::Append, pseudoRandom(15, 53)}}},
    {"AfterSavingOneReadingTheNextStartsAGroup", {{Op::Append, {5.0f}}, {Op::Save, {}}, {Op::Append, {7.0f, 9.0f}}}},
    {"ReplacedByAGroupOfTheSameSizeAndLastReading",
     {{Op::LoadStored, pseudoRandom(100, 83)}, {Op::LoadFile, sameSizeAndLast(pseudoRandom(100, 83), 89)}}},
    {"ReplacedByAnEmptyGroup", {{Op::Append, {1.0f, 2.0f}}, {Op::LoadStored, {}}, {Op::Append, {4.0f}}}},
    {"NaNInAStoredGroup", {{Op::LoadStored, {12.0f, kNaN, 14.0f, 9.0f, 11.0f, 10.0f, 13.0f, 15.0f, 8.0f}},
                           {Op::Append, {16.0f, kNaN, 7.0f}}}},
};

const Limits kLimitSets[] = {
    Limits{},                                  // marking off
    Limits{true, 150.0f, 50.0f},               // a band inside the readings
    Limits{true, 120.0f, 120.0f},              // a single value
    Limits{true, 10.0f, 200.0f},               // lower above upper: everything marked
};

bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool sameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
bool sameBits(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

void expectSameStats(const GroupStats& live, const GroupStats& full)
{
    EXPECT_TRUE(sameBits(live.average, full.average)) << live.average << " vs " << full.average;
    EXPECT_TRUE(sameBits(live.stdDev, full.stdDev)) << live.stdDev << " vs " << full.stdDev;
    EXPECT_TRUE(sameBits(live.maximum, full.maximum)) << live.maximum << " vs " << full.maximum;
    EXPECT_TRUE(sameBits(live.minimum, full.minimum)) << live.minimum << " vs " << full.minimum;
}

void expectSameFigures(const GroupFigures& live, const GroupFigures& full)
{
    EXPECT_EQ(live.count, full.count);
    EXPECT_TRUE(sameBits(live.mean, full.mean));
    EXPECT_TRUE(sameBits(live.standardDeviation, full.standardDeviation));
    EXPECT_TRUE(sameBits(live.minimum, full.minimum));
    EXPECT_TRUE(sameBits(live.maximum, full.maximum));
    EXPECT_TRUE(sameBits(live.range, full.range));
    EXPECT_TRUE(sameBits(live.coefficientOfVariation, full.coefficientOfVariation));
    EXPECT_EQ(live.limitsApplied, full.limitsApplied);
    EXPECT_EQ(live.outsideCount, full.outsideCount);
    EXPECT_TRUE(sameBits(live.outsidePercent, full.outsidePercent));
    EXPECT_TRUE(sameBits(live.cp, full.cp));
    EXPECT_TRUE(sameBits(live.cpk, full.cpk));
}

void expectSameHistogram(const Histogram& live, const Histogram& full)
{
    EXPECT_EQ(live.rule, full.rule);
    EXPECT_TRUE(sameBits(live.start, full.start)) << live.start << " vs " << full.start;
    EXPECT_TRUE(sameBits(live.width, full.width)) << live.width << " vs " << full.width;
    EXPECT_EQ(live.counts, full.counts);
}

class LiveGroupFiguresTest : public ::testing::TestWithParam<Case> {
protected:
    // Every figure the two followers give now equals the full recomputation.
    void expectAllEqual(LiveGroupFigures& live)
    {
        expectSameStats(live.stats(), calculateStats(group));
        for (const Limits& limits : kLimitSets)
            expectSameFigures(live.figures(limits), computeGroupFigures(group, limits));
        expectSameHistogram(live.histogram(), buildHistogram(group));
    }

    CurrentGroup group;
};

} // namespace

// One follower is asked after every change, as the windows do with readings
// a second apart; the other only after each step, as after a burst.
TEST_P(LiveGroupFiguresTest, equalsTheFullRecomputationAfterEveryChange)
{
    LiveGroupFigures& everyChange = LiveGroupFigures::of(group);   // the one the views share
    ASSERT_EQ(&LiveGroupFigures::of(group), &everyChange);
    LiveGroupFigures afterBursts(group);
    int stored = 0;
    for (const Step& step : GetParam().steps) {
        switch (step.op) {
        case Op::Append:
            for (size_t i = 0; i < step.values.size(); ++i) {
                group.appendLive(step.values[i]);
                SCOPED_TRACE("reading " + std::to_string(i) + " of the step, group of " +
                             std::to_string(group.count()));
                expectAllEqual(everyChange);
                if (HasFailure())
                    return;
            }
            break;
        case Op::LoadStored:
            group.replaceWithStored(++stored, step.values, QDateTime(), QString(), 1);
            expectAllEqual(everyChange);
            break;
        case Op::LoadFile:
            group.replaceWithFile(1, step.values);
            expectAllEqual(everyChange);
            break;
        case Op::Clear:
            group.clear();
            expectAllEqual(everyChange);
            break;
        case Op::Save:
            group.markStored(++stored, QDateTime(), 1, QString());
            expectAllEqual(everyChange);
            break;
        }
        SCOPED_TRACE("after the step");
        expectAllEqual(afterBursts);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, LiveGroupFiguresTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The ordered copy gives the histogram of the readings as they are, with
// classes that move with every reading (the width follows n and the quartiles).
TEST(SortedReadingsTest, histogramOfTheOrderedCopyEqualsTheDirectOne)
{
    const std::vector<std::vector<float>> groups = {
        {5.0f},
        {1.0f, 2.0f},
        {3.0f, 3.0f, 3.0f},
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 9.0f},   // quartiles equal: Sturges
        pseudoRandom(7, 61),
        pseudoRandom(1000, 67),
        concat(pseudoRandom(500, 71, 10, 50.0f), {0.0f, 6553.5f}),    // outliers: the class cap
        // Both zeros compare equal; the first of them starts the classes.
        {0.0f, -0.0f, 3.0f, 0.0f, 7.5f, -0.0f, 1.0f, 2.0f, 0.0f, 4.0f},
        {-0.0f, 0.0f, 3.0f, -0.0f, 7.5f, 0.0f, 1.0f, 2.0f, -0.0f, 4.0f},
        {-12.5f, 3.0f, -0.1f, 40.0f, -7.0f, 0.0f, 2.5f, -3.25f, 1e-30f, -1e-30f, 100.0f},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.size());
        SortedReadings sorted;
        sorted.assign(g);
        expectSameHistogram(sorted.histogram(g), buildHistogram(std::span<const float>(g)));
        // Taken one by one, as live readings come.
        SortedReadings oneByOne;
        for (const float v : g)
            oneByOne.append(v);
        expectSameHistogram(oneByOne.histogram(g), buildHistogram(std::span<const float>(g)));
    }
}
