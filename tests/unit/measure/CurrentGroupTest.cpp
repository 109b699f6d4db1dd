#include "measure/CurrentGroup.h"
#include <gtest/gtest.h>
#include <memory>

using namespace quorvel;

class CurrentGroupTest : public ::testing::Test {
protected:
    std::unique_ptr<CurrentGroup> group = std::make_unique<CurrentGroup>();
    void fill(std::initializer_list<float> values)
    {
        group->count = 0;
        for (float v : values)
            group->readings[++group->count] = v;
    }
};

TEST_F(CurrentGroupTest, liveReadingsAreAppendedAtTheTop)
{
    addLiveReading(*group, 123.4f);
    addLiveReading(*group, 6553.5f);
    EXPECT_EQ(group->count, 2);
    EXPECT_EQ(group->top, 2);
    EXPECT_FLOAT_EQ(group->readings[1], 123.4f);
    EXPECT_FLOAT_EQ(group->readings[2], 6553.5f);
}

TEST_F(CurrentGroupTest, theGroupStopsGrowingAt65530)
{
    group->count = 65529;
    group->top = 65529;
    addLiveReading(*group, 0.1f);
    EXPECT_EQ(group->count, 65530);
    EXPECT_EQ(group->top, 65530);
    group->top = 65520;   // the user scrolled down
    addLiveReading(*group, 0.2f);
    EXPECT_EQ(group->count, 65530);
    EXPECT_EQ(group->top, 65520);
    EXPECT_FLOAT_EQ(group->readings[65530], 0.2f);
    EXPECT_FLOAT_EQ(group->readings[65531], 0.0f);
}

TEST_F(CurrentGroupTest, resetKeepsCommentsTimeAndOldReadings)
{
    fill({1.0f, 2.0f});
    group->source = 2;
    group->probeType = 4;
    group->comment = "abc";
    group->time = 45000.5;
    group->top = 2;
    resetGroup(*group);
    EXPECT_EQ(group->source, 0);
    EXPECT_EQ(group->count, 0);
    EXPECT_EQ(group->top, 0);
    EXPECT_EQ(group->probeType, 1);
    EXPECT_EQ(group->comment, "abc");
    EXPECT_EQ(group->time, 45000.5);
    EXPECT_FLOAT_EQ(group->readings[2], 2.0f);
}

TEST_F(CurrentGroupTest, statisticsOfTwoReadings)
{
    fill({10.0f, 12.0f});
    const GroupStats s = calculateStats(*group);
    EXPECT_FLOAT_EQ(s.average, 11.0f);
    EXPECT_FLOAT_EQ(s.stdDev, 1.4142135f);
    EXPECT_FLOAT_EQ(s.maximum, 12.0f);
    EXPECT_FLOAT_EQ(s.minimum, 10.0f);
}

TEST_F(CurrentGroupTest, statisticsOfOneReadingNeverDivideByZero)
{
    fill({25.4f});
    const GroupStats s = calculateStats(*group);
    EXPECT_FLOAT_EQ(s.average, 25.4f);
    EXPECT_FLOAT_EQ(s.maximum, 25.4f);
    EXPECT_FLOAT_EQ(s.minimum, 25.4f);
    EXPECT_EQ(s.stdDev, 0.0f);
}

TEST_F(CurrentGroupTest, statisticsAccumulateInSinglePrecision)
{
    // 65530 readings of 0.1: a single accumulator drifts visibly from the
    // exact 6553.0, and the average follows the drift.
    group->count = 65530;
    for (int i = 1; i <= 65530; ++i)
        group->readings[i] = 0.1f;
    float sum = 0.0f;
    for (int i = 1; i <= 65530; ++i)
        sum += 0.1f;
    const GroupStats s = calculateStats(*group);
    EXPECT_EQ(s.average, float(double(sum) / 65530));
    EXPECT_NE(s.average, 0.1f);
    EXPECT_GT(s.stdDev, 0.0f);   // the rounded average differs from each reading
}
