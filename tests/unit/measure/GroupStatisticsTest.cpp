#include "measure/GroupStatistics.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quorvel;

namespace {

std::unique_ptr<CurrentGroup> groupOf(const std::vector<float>& values)
{
    auto group = std::make_unique<CurrentGroup>();
    // A cleared larger group first: what it held must not count.
    group->replaceWithFile(1, std::vector<float>(100, 999.0f));
    group->clear();
    for (float v : values)
        group->appendLive(v);
    return group;
}

std::vector<float> fullGroup()
{
    std::vector<float> v;
    for (int i = 1; i <= CurrentGroup::kMaxCount; ++i)
        v.push_back(float((i * 7919) % 65536) / 10.0f);
    return v;
}

QString oneDecimal(double v) { return QString::number(v, 'f', 1); }

struct SharedFiveCase {
    const char* name;
    std::vector<float> readings;
};

} // namespace

// The window and the main window's statistics row show the same digits.
TEST(GroupStatisticsTest, sharedFiguresEqualTheMainWindowsFigures)
{
    const std::vector<SharedFiveCase> cases = {
        {"two readings", {10.0f, 12.0f}},
        {"one reading", {25.4f}},
        {"equal readings", {30.0f, 30.0f, 30.0f, 30.0f}},
        {"spread", {12.3f, 45.6f, 7.8f, 99.9f, 0.1f, 6553.5f}},
        {"full group", fullGroup()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto group = groupOf(c.readings);
        const GroupStats s = calculateStats(*group);
        const GroupFigures f = computeGroupFigures(*group, Limits{});
        EXPECT_EQ(f.count, int(c.readings.size()));
        EXPECT_EQ(f.mean, double(s.average));
        EXPECT_EQ(f.standardDeviation, double(s.stdDev));
        EXPECT_EQ(f.minimum, double(s.minimum));
        EXPECT_EQ(f.maximum, double(s.maximum));
        EXPECT_EQ(oneDecimal(f.mean), oneDecimal(s.average));
        EXPECT_EQ(oneDecimal(f.standardDeviation), oneDecimal(s.stdDev));
        EXPECT_DOUBLE_EQ(f.range, f.maximum - f.minimum);
    }
}

TEST(GroupStatisticsTest, twoReadingsGiveTheSampleDeviation)
{
    const auto f = computeGroupFigures(*groupOf({10.0f, 12.0f}), Limits{});
    EXPECT_DOUBLE_EQ(f.mean, 11.0);
    EXPECT_FLOAT_EQ(float(f.standardDeviation), 1.4142135f);
    EXPECT_DOUBLE_EQ(f.range, 2.0);
    ASSERT_TRUE(f.coefficientOfVariation);
    EXPECT_NEAR(*f.coefficientOfVariation, 100.0 * 1.4142135 / 11.0, 1e-5);
}

TEST(GroupStatisticsTest, anEmptyGroupHasNoFigures)
{
    const auto f = computeGroupFigures(*groupOf({}), Limits{true, 50.0f, 20.0f});
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.mean, 0.0);
    EXPECT_EQ(f.outsideCount, 0);
    EXPECT_EQ(f.outsidePercent, 0.0);
    EXPECT_FALSE(f.coefficientOfVariation);
    EXPECT_FALSE(f.cp);
    EXPECT_FALSE(f.cpk);
}

// A deviation of 0 (one reading, or all equal) must not divide by zero.
TEST(GroupStatisticsTest, capabilityIsNotDefinedWithoutSpread)
{
    const Limits limits{true, 50.0f, 20.0f};
    for (const auto& readings : {std::vector<float>{25.4f}, std::vector<float>(40, 30.0f)}) {
        const auto f = computeGroupFigures(*groupOf(readings), limits);
        EXPECT_EQ(f.standardDeviation, 0.0);
        EXPECT_EQ(f.range, 0.0);
        EXPECT_FALSE(f.cp);
        EXPECT_FALSE(f.cpk);
        ASSERT_TRUE(f.coefficientOfVariation);
        EXPECT_EQ(*f.coefficientOfVariation, 0.0);
    }
}

TEST(GroupStatisticsTest, aMeanOfZeroHasNoCoefficientOfVariation)
{
    const auto f = computeGroupFigures(*groupOf({0.0f, 0.0f}), Limits{});
    EXPECT_FALSE(f.coefficientOfVariation);
}

// The chart's rule: both limits belong to the range, the reading itself is tested.
TEST(GroupStatisticsTest, outsideCountsFollowTheMarkingRule)
{
    const auto group = groupOf({50.1f, 50.0f, 20.0f, 19.9f, 35.0f});
    const auto on = computeGroupFigures(*group, Limits{true, 50.0f, 20.0f});
    EXPECT_TRUE(on.limitsApplied);
    EXPECT_EQ(on.outsideCount, 2);
    EXPECT_DOUBLE_EQ(on.outsidePercent, 40.0);

    const auto off = computeGroupFigures(*group, Limits{false, 50.0f, 20.0f});
    EXPECT_FALSE(off.limitsApplied);
    EXPECT_EQ(off.outsideCount, 0);
    EXPECT_FALSE(off.cp);
    EXPECT_FALSE(off.cpk);
}

TEST(GroupStatisticsTest, capabilityFromTheLimitsAndTheSpread)
{
    // Mean 11, sd sqrt(2); limits 5..20.
    const auto f = computeGroupFigures(*groupOf({10.0f, 12.0f}), Limits{true, 20.0f, 5.0f});
    ASSERT_TRUE(f.cp);
    ASSERT_TRUE(f.cpk);
    EXPECT_NEAR(*f.cp, 15.0 / (6.0 * 1.4142135), 1e-6);
    EXPECT_NEAR(*f.cpk, 6.0 / (3.0 * 1.4142135), 1e-6);   // nearer the lower limit

    // A mean outside the limits gives a negative Cpk.
    const auto outside = computeGroupFigures(*groupOf({30.0f, 32.0f}), Limits{true, 20.0f, 5.0f});
    ASSERT_TRUE(outside.cpk);
    EXPECT_LT(*outside.cpk, 0.0);
}
