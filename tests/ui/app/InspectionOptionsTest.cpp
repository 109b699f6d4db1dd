// --check and --export --report inspection on the command line: the groups,
// the standard and its figures as the run gets them, and every wrong use
// refused with one line that names the option at fault.

#include "InspectionFixtures.h"
#include "app/AppOptions.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

using namespace quorvel::test;

CommandLine parsed(QStringList args)
{
    args.prepend(QStringLiteral("quorvel"));
    return parseCommandLine(args);
}

struct TakenCase {
    const char* name;
    QStringList args;
    RunMode mode;
    std::optional<InspectionInputs> inputs;   // none: each group's record gives them
    QStringList groups;                       // --check's, or --export's
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

class InspectionOptionsTakenTest : public testing::TestWithParam<TakenCase> {};

TEST_P(InspectionOptionsTakenTest, shouldGiveTheRunItsGroupsAndInputs)
{
    const TakenCase& c = GetParam();
    const CommandLine line = parsed(c.args);
    ASSERT_EQ(line.mode, c.mode) << line.usageError.toStdString();
    EXPECT_EQ(line.options.inspectionInputs, c.inputs);
    EXPECT_EQ(c.mode == RunMode::Check ? line.options.checkGroups : line.options.exportGroups, c.groups);
    if (c.mode == RunMode::Export)
        EXPECT_EQ(line.options.exportReport, ReportKind::Inspection);
    EXPECT_TRUE(runsWithoutWindow(line.mode));
}

const TakenCase kTakenCases[] = {
    {"isoWithEverything",
     {"--check", "3", "--standard", "iso19840", "--nominal", "120", "--maximum", "300", "--correction", "medium",
      "--area", "50"},
     RunMode::Check, iso(120, 300, {RoughnessProfile::Medium, 0.0}, 50), {"3"}},
    {"isoNominalOnly", {"--check", "3", "--standard", "iso19840", "--nominal", "40"}, RunMode::Check, iso(40), {"3"}},
    {"isoCorrectionInMicrometres", {"--check", "3", "--standard", "iso19840", "--nominal", "100", "--correction", "12.5"},
     RunMode::Check, iso(100, {}, {RoughnessProfile::Value, 12.5}), {"3"}},
    {"isoCorrectionZero", {"--check", "3", "--standard", "iso19840", "--nominal", "100", "--correction", "0"},
     RunMode::Check, iso(100, {}, {RoughnessProfile::Value, 0.0}), {"3"}},
    {"isoCorrectionNone", {"--check", "3", "--standard", "iso19840", "--nominal", "100", "--correction", "none"},
     RunMode::Check, iso(100), {"3"}},
    {"isoCorrectionCoarse", {"--check", "3", "--standard", "iso19840", "--nominal", "100", "--correction", "coarse"},
     RunMode::Check, iso(100, {}, {RoughnessProfile::Coarse, 0.0}), {"3"}},
    {"standardInCapitals", {"--check", "3", "--standard", "ISO19840", "--nominal", "100"}, RunMode::Check, iso(100),
     {"3"}},
    {"pspc", {"--check", "3", "5", "--standard", "pspc", "--nominal", "250"}, RunMode::Check, pspc(250), {"3", "5"}},
    {"sspcThreeReadingsASpot", {"--check", "3", "--standard", "sspc-pa2", "--minimum", "100", "--maximum", "150"},
     RunMode::Check, sspc(100, 150), {"3"}},
    {"sspcFiveReadingsASpot",
     {"--check", "3", "--standard=sspc-pa2", "--minimum=100", "--maximum=150", "--spot-size=5"}, RunMode::Check,
     sspc(100, 150, 5), {"3"}},
    {"sspcMaximumEqualsMinimum", {"--check", "3", "--standard", "sspc-pa2", "--minimum", "100", "--maximum", "100"},
     RunMode::Check, sspc(100, 100), {"3"}},
    {"recordsGiveTheInputs", {"--check", "3", "4"}, RunMode::Check, std::nullopt, {"3", "4"}},
    {"groupsInTheOrderGiven", {"--check", "5", "7", "--standard", "pspc", "--nominal", "250", "--check", "3"},
     RunMode::Check, pspc(250), {"5", "7", "3"}},
    {"groupsAfterAFigure", {"--check", "4", "--nominal", "250", "9", "--standard", "pspc", "--", "2"}, RunMode::Check,
     pspc(250), {"4", "9", "2"}},
    {"inspectionReport",
     {"--export", "3", "--to", "g.pdf", "--report", "inspection", "--standard", "pspc", "--nominal", "250"},
     RunMode::Export, pspc(250), {"3"}},
    {"inspectionReportFromTheRecord", {"--export", "3", "--to", "g.pdf", "--report", "inspection"}, RunMode::Export,
     std::nullopt, {"3"}},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, InspectionOptionsTakenTest, testing::ValuesIn(kTakenCases),
                         [](const testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    QStringList args;
    const char* named;   // the one line must mention it
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class InspectionOptionsRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(InspectionOptionsRefusedTest, shouldRefuseWithOneLineNamingTheOption)
{
    const RefusedCase& c = GetParam();
    const CommandLine line = parsed(c.args);
    ASSERT_EQ(line.mode, RunMode::UsageError);
    EXPECT_TRUE(line.usageError.contains(QString::fromUtf8(c.named))) << line.usageError.toStdString();
    EXPECT_FALSE(line.usageError.contains(QLatin1Char('\n'))) << line.usageError.toStdString();
}

const QStringList kCheck{"--check", "3"};
const QStringList kIso = kCheck + QStringList{"--standard", "iso19840"};
const QStringList kPspc = kCheck + QStringList{"--standard", "pspc"};
const QStringList kSspc = kCheck + QStringList{"--standard", "sspc-pa2"};
const QStringList kSspcFigures = kSspc + QStringList{"--minimum", "100", "--maximum", "150"};

const RefusedCase kRefusedCases[] = {
    // The standard itself.
    {"unknownStandard", kCheck + QStringList{"--standard", "iso", "--nominal", "100"}, "\"iso\""},
    {"emptyStandard", kCheck + QStringList{"--standard=", "--nominal", "100"}, "--standard takes"},
    {"figureWithoutStandard", kCheck + QStringList{"--nominal", "100"}, "--nominal needs --standard"},
    {"spotSizeWithoutStandard", kCheck + QStringList{"--spot-size", "5"}, "--spot-size needs --standard"},
    // What each standard needs.
    {"isoWithoutNominal", kIso + QStringList{"--maximum", "300"}, "needs --nominal"},
    {"pspcWithoutNominal", kPspc, "needs --nominal"},
    {"sspcWithoutMinimum", kSspc + QStringList{"--maximum", "150"}, "needs --minimum"},
    {"sspcWithoutMaximum", kSspc + QStringList{"--minimum", "100"}, "needs --maximum"},
    {"isoNominalBelowItsRange", kIso + QStringList{"--nominal", "39.99"}, "40 µm or more"},
    {"isoMaximumBelowNominal", kIso + QStringList{"--nominal", "120", "--maximum", "100"}, "--maximum 100 is below --nominal 120"},
    {"sspcMaximumBelowMinimum", kSspc + QStringList{"--minimum", "100", "--maximum", "90"}, "--maximum 90 is below --minimum 100"},
    {"nominalTooLarge", kPspc + QStringList{"--nominal", "1e7"}, "--nominal"},
    // What a standard does not use.
    {"spotSizeForIso", kIso + QStringList{"--nominal", "100", "--spot-size", "5"}, "--spot-size does not apply"},
    {"minimumForIso", kIso + QStringList{"--nominal", "100", "--minimum", "80"}, "--minimum does not apply"},
    {"correctionForPspc", kPspc + QStringList{"--nominal", "250", "--correction", "fine"}, "--correction does not apply"},
    {"maximumForPspc", kPspc + QStringList{"--nominal", "250", "--maximum", "400"}, "--maximum"},
    {"areaForPspc", kPspc + QStringList{"--nominal", "250", "--area", "10"}, "--area"},
    {"nominalForSspc", kSspcFigures + QStringList{"--nominal", "120"}, "--nominal does not apply"},
    {"correctionForSspc", kSspcFigures + QStringList{"--correction", "0"}, "--correction"},
    // Numbers.
    {"nominalNotANumber", kPspc + QStringList{"--nominal", "thick"}, "\"thick\""},
    {"nominalZero", kPspc + QStringList{"--nominal", "0"}, "--nominal"},
    {"nominalNegative", kPspc + QStringList{"--nominal=-5"}, "--nominal"},
    {"nominalInfinite", kPspc + QStringList{"--nominal", "inf"}, "--nominal"},
    {"nominalNotANumberAtAll", kPspc + QStringList{"--nominal", "nan"}, "--nominal"},
    {"nominalBeyondDouble", kPspc + QStringList{"--nominal", "1e400"}, "--nominal"},
    {"nominalWithAComma", kPspc + QStringList{"--nominal", "120,5"}, "\"120,5\""},
    {"maximumZero", kSspc + QStringList{"--minimum", "100", "--maximum", "0"}, "--maximum"},
    {"areaZero", kIso + QStringList{"--nominal", "100", "--area", "0"}, "--area"},
    {"correctionNegative", kIso + QStringList{"--nominal", "100", "--correction=-1"}, "--correction"},
    {"correctionOfNoGrade", kIso + QStringList{"--nominal", "100", "--correction", "rough"}, "\"rough\""},
    {"correctionValueWithoutANumber", kIso + QStringList{"--nominal", "100", "--correction", "value"}, "--correction"},
    {"correctionTooLarge", kIso + QStringList{"--nominal", "100", "--correction", "1e9"}, "--correction"},
    {"spotSizeZero", kSspcFigures + QStringList{"--spot-size", "0"}, "--spot-size"},
    {"spotSizeNotWhole", kSspcFigures + QStringList{"--spot-size", "2.5"}, "--spot-size"},
    {"spotSizeTooLarge", kSspcFigures + QStringList{"--spot-size", "5000"}, "--spot-size"},
    // Where the options belong.
    {"standardInTheWindow", {"--standard", "pspc", "--nominal", "250"}, "--standard belongs to --check"},
    {"figureInTheWindow", {"--nominal", "250"}, "--nominal belongs to --check"},
    {"standardWithAnImport", {"--import-access", "old.mdb", "--standard", "pspc"}, "--standard"},
    {"standardWithTheDataReport", {"--export", "3", "--to", "g.pdf", "--standard", "pspc", "--nominal", "250"},
     "--report inspection"},
    {"figureWithTheSummary", {"--export", "3", "--to", "g.pdf", "--report", "summary", "--nominal", "250"},
     "--nominal"},
    {"inspectionReportWithLimits", {"--export", "3", "--to", "g.pdf", "--report", "inspection", "--limits", "40,60"},
     "--limits"},
    {"inspectionReportInCapitals", {"--export", "3", "--to", "g.pdf", "--report", "Inspection"}, "\"Inspection\""},
    {"inspectionReportFigureWithoutStandard",
     {"--export", "3", "--to", "g.pdf", "--report", "inspection", "--nominal", "250"}, "--nominal needs --standard"},
    {"checkWithTo", kPspc + QStringList{"--nominal", "250", "--to", "x.csv"}, "--to"},
    {"checkWithReport", kCheck + QStringList{"--report", "summary"}, "--report"},
    {"checkWithLimits", kCheck + QStringList{"--limits", "40,60"}, "--limits"},
    {"checkTakesTheNextOption", {"--check", "--standard", "pspc", "3"}, "group numbers before --standard"},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, InspectionOptionsRefusedTest, testing::ValuesIn(kRefusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
