// The verdict of each standard on small groups, on both sides of every
// clause and exactly on its bounds.

#include "InspectionFixtures.h"
#include "measure/inspection/Inspection.h"
#include "measure/inspection/InspectionRules.h"
#include "measure/inspection/InspectionText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using namespace quorvel::test;

std::vector<float> repeated(std::initializer_list<std::pair<int, float>> runs)
{
    std::vector<float> out;
    for (const auto& [count, value] : runs)
        out.insert(out.end(), size_t(count), value);
    return out;
}

InspectionInputs pspcWithoutNominal()
{
    InspectionInputs in;
    in.standard = InspectionStandard::ImoPspc;
    return in;
}

struct ClauseExpectation {
    ClauseKind kind;
    bool met;
    std::vector<int> breaking;
};

struct VerdictCase {
    std::string name;
    InspectionInputs inputs;
    std::vector<float> readings;
    VerdictOutcome outcome;
    std::vector<ClauseExpectation> clauses;   // every clause, in order
};

class VerdictTable : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTable, shouldJudgeEachClause)
{
    const VerdictCase& c = GetParam();
    const InspectionVerdict verdict = judgeInspection(c.readings, c.inputs);
    EXPECT_EQ(verdict.outcome, c.outcome) << inspection_text::reasonText(verdict, c.inputs).toStdString();
    ASSERT_EQ(verdict.clauses.size(), c.clauses.size());
    for (size_t i = 0; i < c.clauses.size(); ++i) {
        const InspectionClause& got = verdict.clauses[i];
        SCOPED_TRACE(inspection_text::clauseTitle(got.kind).toStdString() + ": "
                     + inspection_text::clauseFigures(got).toStdString());
        EXPECT_EQ(got.kind, c.clauses[i].kind);
        EXPECT_EQ(got.met, c.clauses[i].met);
        EXPECT_EQ(got.breaking, c.clauses[i].breaking);
    }
}

using K = ClauseKind;
using O = VerdictOutcome;

const RoughnessCorrection kMedium{RoughnessProfile::Medium, 0.0};

INSTANTIATE_TEST_SUITE_P(
    Iso19840, VerdictTable,
    ::testing::Values(
        VerdictCase{"AllAtNominal", iso(100), repeated({{10, 100.0f}}), O::Conforms,
                    {{K::IsoMean, true, {}}, {K::IsoLowest, true, {}}, {K::IsoBelowNominal, true, {}}}},
        // the mean exactly the nominal, the lowest exactly 80 %, one value of ten (10 %) below the nominal
        VerdictCase{"MeanAndLowestOnTheirBounds", iso(100), repeated({{1, 120.0f}, {1, 80.0f}, {8, 100.0f}}),
                    O::Conforms,
                    {{K::IsoMean, true, {}}, {K::IsoLowest, true, {}}, {K::IsoBelowNominal, true, {}}}},
        VerdictCase{"MeanJustBelowNominal", iso(100), repeated({{1, 119.99f}, {1, 80.0f}, {8, 100.0f}}),
                    O::DoesNotConform,
                    {{K::IsoMean, false, {}}, {K::IsoLowest, true, {}}, {K::IsoBelowNominal, true, {}}}},
        VerdictCase{"ValueJustBelowEightyPercent", iso(100), repeated({{1, 200.0f}, {1, 79.99f}, {8, 100.0f}}),
                    O::DoesNotConform,
                    {{K::IsoMean, true, {}}, {K::IsoLowest, false, {1}}, {K::IsoBelowNominal, true, {}}}},
        // exactly 20 % from 80 % up to the nominal breaks "fewer than 20 %"
        VerdictCase{"TwentyPercentBelowNominal", iso(100), repeated({{8, 110.0f}, {2, 99.99f}}), O::DoesNotConform,
                    {{K::IsoMean, true, {}}, {K::IsoLowest, true, {}}, {K::IsoBelowNominal, false, {8, 9}}}},
        VerdictCase{"JustUnderTwentyPercentBelowNominal", iso(100), repeated({{5, 110.0f}, {1, 99.99f}}),
                    O::Conforms,
                    {{K::IsoMean, true, {}}, {K::IsoLowest, true, {}}, {K::IsoBelowNominal, true, {}}}},
        VerdictCase{"MaximumReachedNotPassed", iso(100, 300), repeated({{4, 100.0f}, {1, 300.0f}}), O::Conforms,
                    {{K::IsoMean, true, {}},
                     {K::IsoLowest, true, {}},
                     {K::IsoBelowNominal, true, {}},
                     {K::IsoMaximum, true, {}}}},
        VerdictCase{"MaximumPassed", iso(100, 300), repeated({{4, 100.0f}, {1, 300.01f}}), O::DoesNotConform,
                    {{K::IsoMean, true, {}},
                     {K::IsoLowest, true, {}},
                     {K::IsoBelowNominal, true, {}},
                     {K::IsoMaximum, false, {4}}}},
        // medium profile: 25 µm off each reading, so 125 reads as 100 and 104.99 as 79.99
        VerdictCase{"CorrectionTakenOffEachReading", iso(100, {}, kMedium), repeated({{9, 125.0f}, {1, 125.0f}}),
                    O::Conforms,
                    {{K::IsoMean, true, {}}, {K::IsoLowest, true, {}}, {K::IsoBelowNominal, true, {}}}},
        VerdictCase{"CorrectionPushesBelowEightyPercent", iso(100, {}, kMedium),
                    repeated({{1, 104.99f}, {9, 150.0f}}), O::DoesNotConform,
                    {{K::IsoMean, true, {}}, {K::IsoLowest, false, {0}}, {K::IsoBelowNominal, true, {}}}},
        VerdictCase{"CorrectionOfItsOwnValue", iso(40, {}, {RoughnessProfile::Value, 12.5}),
                    repeated({{5, 52.5f}}), O::Conforms,
                    {{K::IsoMean, true, {}}, {K::IsoLowest, true, {}}, {K::IsoBelowNominal, true, {}}}},
        VerdictCase{"NominalBelowScope", iso(39.99), repeated({{5, 50.0f}}), O::CannotJudge, {}},
        VerdictCase{"MaximumBelowNominal", iso(100, 99), repeated({{5, 100.0f}}), O::CannotJudge, {}},
        VerdictCase{"NoReadings", iso(100), {}, O::CannotJudge, {}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    ImoPspc, VerdictTable,
    ::testing::Values(
        // 90 % at the nominal and the one other at exactly 90 % of it
        VerdictCase{"BothOnTheirBounds", pspc(100), repeated({{9, 100.0f}, {1, 90.0f}}), O::Conforms,
                    {{K::PspcAtNominal, true, {}}, {K::PspcLowest, true, {}}}},
        VerdictCase{"ReadingJustBelowNinetyPercent", pspc(100), repeated({{9, 100.0f}, {1, 89.99f}}),
                    O::DoesNotConform, {{K::PspcAtNominal, true, {}}, {K::PspcLowest, false, {9}}}},
        VerdictCase{"EightyPercentAtNominal", pspc(100), repeated({{1, 95.0f}, {8, 120.0f}, {1, 99.99f}}),
                    O::DoesNotConform, {{K::PspcAtNominal, false, {0, 9}}, {K::PspcLowest, true, {}}}},
        VerdictCase{"NoNominal", pspcWithoutNominal(), repeated({{3, 100.0f}}),
                    O::CannotJudge, {}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    SspcPa2, VerdictTable,
    ::testing::Values(
        VerdictCase{"FiveSpotsInside", sspc(100, 200), repeated({{15, 150.0f}}), O::Conforms,
                    {{K::SspcSpots, true, {}}, {K::SspcArea, true, {}}}},
        // single readings far out do not count; their spot's mean does
        VerdictCase{"ReadingsAreNotJudged", sspc(100, 200), repeated({{1, 20.0f}, {1, 280.0f}, {13, 150.0f}}),
                    O::Conforms, {{K::SspcSpots, true, {}}, {K::SspcArea, true, {}}}},
        // a spot's mean exactly 80 % of the minimum and another exactly 120 % of the maximum
        VerdictCase{"SpotsOnTheirBounds", sspc(100, 200), repeated({{3, 80.0f}, {3, 240.0f}, {9, 150.0f}}),
                    O::Conforms, {{K::SspcSpots, true, {}}, {K::SspcArea, true, {}}}},
        VerdictCase{"SpotJustBelowBand", sspc(100, 200),
                    repeated({{9, 150.0f}, {1, 79.99f}, {1, 80.0f}, {1, 79.98f}, {3, 150.0f}}), O::DoesNotConform,
                    {{K::SspcSpots, false, {3}}, {K::SspcArea, true, {}}}},
        VerdictCase{"SpotJustAboveBand", sspc(100, 200), repeated({{1, 240.03f}, {2, 240.0f}, {12, 150.0f}}),
                    O::DoesNotConform, {{K::SspcSpots, false, {0}}, {K::SspcArea, true, {}}}},
        VerdictCase{"AreaOnTheMinimum", sspc(100, 200), repeated({{15, 100.0f}}), O::Conforms,
                    {{K::SspcSpots, true, {}}, {K::SspcArea, true, {}}}},
        VerdictCase{"AreaJustBelowTheMinimum", sspc(100, 200), repeated({{3, 99.95f}, {12, 100.0f}}),
                    O::DoesNotConform, {{K::SspcSpots, true, {}}, {K::SspcArea, false, {}}}},
        VerdictCase{"AreaJustAboveTheMaximum", sspc(100, 200), repeated({{3, 200.05f}, {12, 200.0f}}),
                    O::DoesNotConform, {{K::SspcSpots, true, {}}, {K::SspcArea, false, {}}}},
        // a stricter band of the user's own: every spot between the minimum and the maximum
        VerdictCase{"BandOfTheUsersOwn", sspc(100, 200, 1, 100, 100),
                    repeated({{1, 99.99f}, {4, 150.0f}, {1, 200.01f}}), O::DoesNotConform,
                    {{K::SspcSpots, false, {0, 5}}, {K::SspcArea, true, {}}}},
        VerdictCase{"NotWholeSpots", sspc(100, 200), repeated({{16, 150.0f}}), O::CannotJudge, {}},
        VerdictCase{"FourSpots", sspc(100, 200), repeated({{12, 150.0f}}), O::CannotJudge, {}},
        VerdictCase{"MaximumBelowMinimum", sspc(200, 100), repeated({{15, 150.0f}}), O::CannotJudge, {}},
        VerdictCase{"NoSpotSize", sspc(100, 200, 0), repeated({{15, 150.0f}}), O::CannotJudge, {}}),
    [](const auto& info) { return info.param.name; });

TEST(InspectionVerdict, shouldTellTheInputsFaultFromTheReadings)
{
    struct Case {
        InspectionInputs inputs;
        std::vector<float> readings;
        CannotJudgeReason reason;
    };
    const std::vector<Case> cases{
        {InspectionInputs{}, {100.0f}, CannotJudgeReason::NoStandard},
        {iso(39.99), {100.0f}, CannotJudgeReason::NominalTooLow},
        {iso(100, 99), {100.0f}, CannotJudgeReason::MaximumBelowMinimum},
        {iso(100, {}, {RoughnessProfile::Value, -1.0}), {100.0f}, CannotJudgeReason::BadCorrection},
        {sspc(100, 200, 3, 150, 50), {100.0f}, CannotJudgeReason::BadSpotPercents},
        {iso(100), {}, CannotJudgeReason::NoReadings},
        {sspc(100, 200), repeated({{16, 150.0f}}), CannotJudgeReason::NotWholeSpots},
        {sspc(100, 200), repeated({{12, 150.0f}}), CannotJudgeReason::TooFewSpots},
    };
    for (const Case& c : cases) {
        const InspectionVerdict verdict = judgeInspection(c.readings, c.inputs);
        EXPECT_EQ(verdict.reason, c.reason) << inspection_text::reasonText(verdict, c.inputs).toStdString();
        EXPECT_FALSE(inspection_text::reasonText(verdict, c.inputs).isEmpty());
    }
    EXPECT_TRUE(isInputProblem(CannotJudgeReason::NominalTooLow));
    EXPECT_FALSE(isInputProblem(CannotJudgeReason::NotWholeSpots));
}

TEST(InspectionVerdict, shouldRoundAHalfHundredthAsTheStoredReadingIs)
{
    // 40.125 is exact in binary: a half, which the stored text of a reading
    // (QString::asprintf, as the records store writes it) rounds up.
    ASSERT_EQ(QString::asprintf("%.2f", double(40.125f)), QStringLiteral("40.13"));
    const std::vector<float> readings(5, 40.125f);
    EXPECT_EQ(judgeInspection(readings, iso(40.13)).outcome, VerdictOutcome::Conforms);
    EXPECT_EQ(judgeInspection(readings, iso(40.14)).outcome, VerdictOutcome::DoesNotConform);
}

TEST(InspectionVerdict, shouldGiveNoVerdictOnThePartOfAGroupThatWasLoaded)
{
    const std::vector<float> part = repeated({{10, 120.0f}});
    const InspectionVerdict whole = judgeInspection(part, iso(100), 10);
    EXPECT_EQ(whole.outcome, VerdictOutcome::Conforms);
    const InspectionVerdict first = judgeInspection(part, iso(100), 70000);
    EXPECT_EQ(first.outcome, VerdictOutcome::CannotJudge);
    EXPECT_EQ(first.reason, CannotJudgeReason::PartOfGroup);
    EXPECT_FALSE(isInputProblem(first.reason));
    EXPECT_EQ(inspection_text::reasonText(first, iso(100), QLocale::c()),
              QStringLiteral("Only the first 10 of the group's 70000 readings are loaded, and a verdict needs every "
                             "one: quorvel --check judges them all."));
}

TEST(InspectionVerdict, shouldSayHowManyReadingsAreOverTheLastWholeSpot)
{
    const InspectionInputs in = sspc(100, 200);
    const InspectionVerdict verdict = judgeInspection(repeated({{16, 150.0f}}), in);
    EXPECT_EQ(inspection_text::reasonText(verdict, in, QLocale::c()),
              QStringLiteral("16 readings are not a whole number of spots of 3 readings: the last spot has 1. "
                             "Take the rest of that spot, or change the readings per spot."));
}

TEST(InspectionVerdict, shouldGiveEachClauseItsFigures)
{
    const InspectionInputs in = iso(100);
    const InspectionVerdict verdict =
        judgeInspection(repeated({{3, 90.0f}, {6, 120.0f}, {1, 110.0f}}), in);
    ASSERT_EQ(verdict.clauses.size(), 3u);
    EXPECT_EQ(inspection_text::clauseFigures(verdict.clauses[2], QLocale::c()),
              QStringLiteral("3 of 10 values (30 %) from 80 up to 100 µm; allowed: fewer than 20 %"));
    EXPECT_EQ(inspection_text::breakingText(verdict.clauses[2]), QStringLiteral("Readings: 1, 2, 3"));
    EXPECT_EQ(inspection_text::clauseFigures(verdict.clauses[0], QLocale::c()),
              QStringLiteral("mean of 10 values 110 µm; required: at least 100 µm"));
}

TEST(InspectionVerdict, shouldListTheReadingsOfBreakingSpots)
{
    const InspectionVerdict verdict =
        judgeInspection(repeated({{3, 150.0f}, {3, 50.0f}, {6, 150.0f}, {3, 300.0f}}), sspc(100, 200));
    ASSERT_EQ(verdict.outcome, VerdictOutcome::DoesNotConform);
    EXPECT_EQ(verdict.breakingReadings(), (std::vector<int>{3, 4, 5, 12, 13, 14}));
    EXPECT_EQ(inspection_text::breakingText(verdict.clauses[0], verdict.spotSize),
              QStringLiteral("Spots: 2, 5 (readings 4–6, 13–15)"));
    EXPECT_EQ(verdict.values.size(), 5u);
    EXPECT_DOUBLE_EQ(verdict.values[1], 50.0);
}

TEST(InspectionRules, shouldAdviseReadingsByArea)
{
    struct Case {
        double area;
        int readings;
        bool confirmed;
    };
    for (const Case& c : std::vector<Case>{{0.5, 5, true},
                                           {1.0, 5, true},
                                           {1.01, 10, false},
                                           {3.0, 10, false},
                                           {10.0, 15, false},
                                           {30.0, 20, false},
                                           {100.0, 30, true},
                                           {100.5, 40, true},
                                           {250.0, 50, true}}) {
        const std::optional<rules::AreaAdvice> advice = rules::isoReadingsForArea(c.area);
        ASSERT_TRUE(advice) << c.area;
        EXPECT_EQ(advice->readings, c.readings) << c.area;
        EXPECT_EQ(advice->confirmed, c.confirmed) << c.area;
    }
    EXPECT_FALSE(rules::isoReadingsForArea(std::nullopt));
    EXPECT_FALSE(rules::isoReadingsForArea(0.0));
}

TEST(InspectionRules, shouldNameOnlyTheCheckedSspcLevel)
{
    EXPECT_EQ(rules::sspcLevelOf(80, 120), 3);
    EXPECT_FALSE(rules::sspcLevelOf(100, 100));
    EXPECT_EQ(rules::correctionMicrometres({RoughnessProfile::Fine, 0.0}), 10.0);
    EXPECT_EQ(rules::correctionMicrometres({RoughnessProfile::Medium, 0.0}), 25.0);
    EXPECT_EQ(rules::correctionMicrometres({RoughnessProfile::Coarse, 0.0}), 40.0);
    EXPECT_EQ(rules::correctionMicrometres({RoughnessProfile::None, 7.0}), 0.0);
}

TEST(InspectionInputs, shouldReadBackEveryKey)
{
    for (InspectionStandard s : {InspectionStandard::Iso19840, InspectionStandard::ImoPspc, InspectionStandard::SspcPa2})
        EXPECT_EQ(standardFromKey(standardKey(s)), s);
    for (RoughnessProfile p : {RoughnessProfile::None, RoughnessProfile::Value, RoughnessProfile::Fine,
                               RoughnessProfile::Medium, RoughnessProfile::Coarse})
        EXPECT_EQ(profileFromKey(profileKey(p)), p);
    EXPECT_FALSE(standardFromKey(QStringLiteral("iso")));
}

} // namespace
} // namespace quorvel
