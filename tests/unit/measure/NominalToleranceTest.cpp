#include "measure/NominalTolerance.h"
#include "measure/ThicknessUnits.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace quorvel;

TEST(NominalToleranceTest, nominalAndToleranceGiveTheLimits)
{
    struct Case {
        NominalTolerance in;
        float lo, hi;
    };
    const std::vector<Case> cases = {
        {{100.0, 10.0, ToleranceKind::Percent}, 90.0f, 110.0f},
        {{100.0, 5.0, ToleranceKind::Micrometres}, 95.0f, 105.0f},
        {{30.0, 0.0, ToleranceKind::Micrometres}, 30.0f, 30.0f},
        {{0.0, 10.0, ToleranceKind::Percent}, 0.0f, 0.0f},
        {{50.0, 60.0, ToleranceKind::Micrometres}, -10.0f, 110.0f},
    };
    for (const auto& c : cases) {
        const auto pair = limitsFromNominal(c.in);
        ASSERT_TRUE(pair);
        EXPECT_FLOAT_EQ(pair->lo, c.lo);
        EXPECT_FLOAT_EQ(pair->hi, c.hi);
    }
}

TEST(NominalToleranceTest, entriesThatGiveNoLimitsAreRefused)
{
    for (const NominalTolerance& nt : {NominalTolerance{-1.0, 5.0, ToleranceKind::Micrometres},
                                       NominalTolerance{100.0, -5.0, ToleranceKind::Percent},
                                       NominalTolerance{NAN, 5.0, ToleranceKind::Micrometres},
                                       NominalTolerance{100.0, INFINITY, ToleranceKind::Micrometres}}) {
        EXPECT_FALSE(limitsFromNominal(nt));
        Limits limits;
        EXPECT_FALSE(applyNominalTolerance(limits, nt));
        EXPECT_FALSE(limits.markingOn);
        EXPECT_EQ(limits.upper, 3000.0f);
        EXPECT_EQ(limits.lower, 0.0f);
    }
}

TEST(NominalToleranceTest, limitsGiveBackNominalAndTolerance)
{
    const auto um = nominalFromLimits(95.0f, 105.0f, ToleranceKind::Micrometres);
    ASSERT_TRUE(um);
    EXPECT_DOUBLE_EQ(um->nominal, 100.0);
    EXPECT_DOUBLE_EQ(um->tolerance, 5.0);
    const auto pct = nominalFromLimits(90.0f, 110.0f, ToleranceKind::Percent);
    ASSERT_TRUE(pct);
    EXPECT_DOUBLE_EQ(pct->nominal, 100.0);
    EXPECT_DOUBLE_EQ(pct->tolerance, 10.0);

    EXPECT_FALSE(nominalFromLimits(20.0f, 10.0f, ToleranceKind::Micrometres));   // upper below lower
    EXPECT_FALSE(nominalFromLimits(-5.0f, 5.0f, ToleranceKind::Percent));       // nominal 0
    EXPECT_TRUE(nominalFromLimits(-5.0f, 5.0f, ToleranceKind::Micrometres));
}

TEST(NominalToleranceTest, applyingSwitchesMarkingOnWithTheNewPair)
{
    Limits limits;
    ASSERT_TRUE(applyNominalTolerance(limits, {40.0, 25.0, ToleranceKind::Percent}));
    EXPECT_TRUE(limits.markingOn);
    EXPECT_EQ(limits.lower, 30.0f);
    EXPECT_EQ(limits.upper, 50.0f);
    // And back again to what was entered.
    const auto back = nominalFromLimits(limits.lower, limits.upper, ToleranceKind::Percent);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->nominal, 40.0);
    EXPECT_DOUBLE_EQ(back->tolerance, 25.0);
}

TEST(ThicknessUnitsTest, milsAreTwentyFivePointFourMicrometres)
{
    EXPECT_DOUBLE_EQ(toDisplayUnit(25.4, ThicknessUnit::Mil), 1.0);
    EXPECT_DOUBLE_EQ(toDisplayUnit(25.4, ThicknessUnit::Micrometre), 25.4);
    EXPECT_DOUBLE_EQ(fromDisplayUnit(2.0, ThicknessUnit::Mil), 50.8);
    EXPECT_DOUBLE_EQ(fromDisplayUnit(toDisplayUnit(123.4, ThicknessUnit::Mil), ThicknessUnit::Mil), 123.4);
    EXPECT_EQ(unitSuffix(ThicknessUnit::Micrometre), QString::fromUtf8(" \xCE\xBCm"));
    EXPECT_EQ(unitSuffix(ThicknessUnit::Mil), QStringLiteral(" mil"));
}
