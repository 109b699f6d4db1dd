// quorvel --check GROUP..., run in-process on each engine: the verdict each
// standard gives a stored group, with the inputs from the command line or from
// the group's inspection record, the printed blocks, and the exit status when
// groups end differently or the run cannot go on.

#include "InspectionFixtures.h"
#include "StoreFixture.h"
#include "app/CommandLineCheck.h"
#include "records/RecordsStore.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::StoreOnEachEngineTest;

namespace {

using namespace quorvel::test;

const QDateTime kTime(QDate(2026, 4, 2), QTime(10, 30));

std::vector<float> repeated(float value, int count) { return std::vector<float>(size_t(count), value); }

std::vector<float> with(std::vector<float> readings, size_t at, float value)
{
    readings[at] = value;
    return readings;
}

QString join(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

class CommandLineCheckTest : public StoreOnEachEngineTest {
protected:
    // Saves a group, with a record when given; its number.
    int save(const std::vector<float>& readings, std::optional<InspectionRecord> record = {})
    {
        GroupToSave group{readings, kTime, 1, QStringLiteral("deck")};
        group.inspection = std::move(record);
        const StoreResult<int> gid = store->saveGroup(group);
        EXPECT_TRUE(gid.ok()) << debugText(gid.error()).toStdString();
        return gid.ok() ? *gid : 0;
    }
    // The run, with the fixture's store closed as a script finds it.
    CheckRun check(const QList<int>& gids, const std::optional<InspectionInputs>& inputs)
    {
        QStringList groups;
        for (int gid : gids)
            groups << QString::number(gid);
        return check(groups, inputs);
    }
    CheckRun check(const QStringList& groups, const std::optional<InspectionInputs>& inputs)
    {
        store->close();
        return checkGroups(groups, inputs, scratch.config());
    }
};

struct VerdictCase {
    const char* name;
    std::vector<float> readings;
    InspectionInputs inputs;
    int exitCode;
    const char* outcome;   // the block's first line after "Group N: "
    const char* says;      // and a line of the block holds this
};

const std::vector<float> kPspcGood{260, 270, 250, 255, 300, 280, 265, 290, 275, 240};

const VerdictCase kVerdictCases[] = {
    {"isoConforms", {110, 120, 105, 100, 115}, iso(100), kCheckConforms, "Conforms",
     "met (b) Every value at least 80 % of the nominal"},
    {"isoValueBelowEightyPercent", {110, 120, 105, 70, 115}, iso(100), kCheckDoesNotConform, "Does not conform",
     "Readings: 4"},
    {"isoAboveTheMaximum", {110, 120, 105, 100, 315}, iso(100, 300), kCheckDoesNotConform, "Does not conform",
     "NOT MET (d) No value above the maximum"},
    {"pspcConforms", kPspcGood, pspc(250), kCheckConforms, "Conforms",
     "met 90 % of the readings at or above the nominal"},
    {"pspcBelowNinetyPercentOfNominal", with(kPspcGood, 3, 220), pspc(250), kCheckDoesNotConform, "Does not conform",
     "NOT MET No reading below 90 % of the nominal"},
    {"sspcConforms", repeated(120, 15), sspc(100, 150), kCheckConforms, "Conforms", "met Every spot within its band"},
    {"sspcSpotBelowItsBand", with(with(with(repeated(120, 15), 6, 60), 7, 60), 8, 60), sspc(100, 150),
     kCheckDoesNotConform, "Does not conform", "Spots: 3 (readings 7–9)"},
    {"sspcNotWholeSpots", repeated(120, 14), sspc(100, 150), kCheckDoesNotConform, "Cannot judge",
     "not a whole number of spots"},
    {"sspcTooFewSpots", repeated(120, 12), sspc(100, 150), kCheckDoesNotConform, "Cannot judge", "4 spots"},
};

InspectionRecord recordOf(const InspectionInputs& inputs)
{
    InspectionRecord record;
    record.inputs = inputs;
    record.inspector = QStringLiteral("A. Inspector");
    return record;
}

// Each standard's verdict on a stored group, the same with the inputs from
// the command line and from the group's record; a block per group.
TEST_P(CommandLineCheckTest, shouldGiveEachStandardsVerdictFromTheCommandLineAndFromTheRecord)
{
    std::vector<std::pair<int, int>> gids;   // without a record, with one
    for (const VerdictCase& c : kVerdictCases)
        gids.emplace_back(save(c.readings), save(c.readings, recordOf(c.inputs)));
    store->close();
    for (size_t i = 0; i < std::size(kVerdictCases); ++i) {
        const VerdictCase& c = kVerdictCases[i];
        const struct {
            const char* from;
            int gid;
            CheckRun run;
        } runs[] = {
            {"from the command line", gids[i].first, check(QList<int>{gids[i].first}, c.inputs)},
            {"from the record", gids[i].second, check(QList<int>{gids[i].second}, std::nullopt)},
        };
        for (const auto& [from, saved, run] : runs) {
            SCOPED_TRACE(std::string(c.name) + ", " + from);
            EXPECT_EQ(run.exitCode, c.exitCode) << join(run.problems).toStdString();
            EXPECT_TRUE(run.problems.isEmpty()) << join(run.problems).toStdString();
            ASSERT_FALSE(run.output.isEmpty());
            const int gid = run.output.first().section(QLatin1Char(' '), 1, 1).chopped(1).toInt();
            EXPECT_EQ(gid, saved);
            EXPECT_EQ(run.output.first().section(QStringLiteral(": "), 1), QString::fromUtf8(c.outcome));
            EXPECT_TRUE(join(run.output).contains(QString::fromUtf8(c.says))) << join(run.output).toStdString();
            for (const QString& line : run.output.mid(1))
                EXPECT_TRUE(line.startsWith(QStringLiteral("  "))) << line.toStdString();
        }
    }
}

// The command line's inputs outrank the record's.
TEST_P(CommandLineCheckTest, shouldJudgeWithTheCommandLinesInputsOverTheRecords)
{
    const int gid = save({110, 120, 105, 100, 115}, recordOf(iso(200)));
    EXPECT_EQ(check(QList<int>{gid}, std::nullopt).exitCode, kCheckDoesNotConform);
    EXPECT_EQ(check(QList<int>{gid}, iso(100)).exitCode, kCheckConforms);
}

// The whole block of one group, line by line, numbers with a point.
TEST_P(CommandLineCheckTest, shouldPrintTheGroupsBlockLineByLine)
{
    const int gid = save({110, 120, 105, 70, 95});
    InspectionInputs inputs = iso(100, 300);
    inputs.correction = {RoughnessProfile::Value, 2.5};
    const CheckRun run = check(QList<int>{gid}, inputs);
    const QStringList expected{
        QStringLiteral("Group %1: Does not conform").arg(gid),
        QStringLiteral("  ISO 19840: NDFT 100 µm, maximum 300 µm, correction 2.5 µm"),
        QStringLiteral("  Does not conform"),
        QStringLiteral("  Each reading less 2.5 µm for the roughness of the surface."),
        QStringLiteral("  NOT MET (a) Mean at least the nominal: mean of 5 values 97.5 µm; required: at least 100 µm"),
        QStringLiteral("  NOT MET (b) Every value at least 80 % of the nominal: 1 of 5 values below 80 µm; lowest "
                       "67.5 µm; allowed: none. Readings: 4"),
        QStringLiteral("  NOT MET (c) Fewer than 20 % of the values below the nominal: 1 of 5 values (20 %) from 80 "
                       "up to 100 µm; allowed: fewer than 20 %. Readings: 5"),
        QStringLiteral("  met (d) No value above the maximum: 0 of 5 values above 300 µm; highest 117.5 µm; allowed: "
                       "none"),
    };
    EXPECT_EQ(run.exitCode, kCheckDoesNotConform);
    ASSERT_EQ(run.output.size(), expected.size()) << join(run.output).toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(run.output[i], expected[i]) << "line " << i;
    EXPECT_TRUE(run.problems.isEmpty()) << join(run.problems).toStdString();
}

struct EndCase {
    const char* name;
    QStringList groups;   // "good", "bad", "bare" (no record), "unusable" (a record it cannot judge with),
                          // "missing" or as written
    bool fromCommandLine;
    int exitCode;
    int blocks;           // groups judged and printed
    const char* problem;  // a problem line holds this ("" for none)
};

// A table of groups that end differently: which status wins, which blocks
// are printed anyway, what the problem lines say.
TEST_P(CommandLineCheckTest, shouldEndWithTheStatusThatOutranksTheOthers)
{
    const std::vector<float> good{110, 120, 105, 100, 115};
    const std::vector<float> bad{110, 120, 105, 70, 115};
    const QMap<QString, int> gids{
        {QStringLiteral("good"), save(good, recordOf(iso(100)))},
        {QStringLiteral("bad"), save(bad, recordOf(iso(100)))},
        {QStringLiteral("bare"), save(good)},
        {QStringLiteral("unusable"), save(good, recordOf(iso(30)))},
        {QStringLiteral("missing"), 900},
        {QStringLiteral("nameless"), save(good)},
        {QStringLiteral("unreadable"), save(good)},
    };
    store->close();
    // Records as another station may have kept them: details but no standard
    // chosen, and a correction of a kind this program does not know.
    for (const auto& [group, standard, profile] : {std::tuple{"nameless", "", "none"}, std::tuple{"unreadable", "pspc", "rough"}}) {
        QString why;
        ASSERT_TRUE(test::rawSql(scratch.config(),
                                 QStringLiteral("INSERT INTO \"inspection\" (\"GID\", \"Standard\", \"Nominal\", "
                                                "\"Profile\", \"Inspector\", \"SpotSize\", \"SpotLow\", \"SpotHigh\") "
                                                "VALUES (%1, '%2', 250, '%3', 'A. Inspector', 3, 80, 120)")
                                     .arg(gids[QString::fromLatin1(group)])
                                     .arg(QString::fromLatin1(standard), QString::fromLatin1(profile)),
                                 &why))
            << why.toStdString();
    }
    const EndCase cases[] = {
        {"allConform", {"good", "good"}, false, kCheckConforms, 1, ""},
        {"oneDoesNot", {"good", "bad"}, false, kCheckDoesNotConform, 2, ""},
        {"missingOutranksDoesNot", {"bad", "missing", "good"}, false, kCheckNoSuchGroup, 2, "900"},
        {"noRecord", {"good", "bare"}, false, kCheckUsage, 1,
         "Group %1 has no inspection record; give --standard and its inputs."},
        {"recordNamesNoStandard", {"nameless", "good"}, false, kCheckUsage, 1, "names no standard"},
        {"unreadableRecordOutranksTheRest", {"bare", "unreadable", "bad"}, false, kCheckDatabase, 1, "\"Profile\""},
        {"noRecordOutranksMissing", {"missing", "bare", "bad"}, false, kCheckUsage, 1, "has no inspection record"},
        {"recordCannotBeJudgedWith", {"unusable", "good"}, false, kCheckUsage, 1, "40 µm or more"},
        {"commandLineJudgesTheBareGroup", {"bare", "good"}, true, kCheckConforms, 2, ""},
        {"notAGroupNumber", {"good", "x"}, false, kCheckUsage, 0, "\"x\" is not a group number"},
        {"zero", {"0"}, true, kCheckUsage, 0, "\"0\""},
        {"negative", {"-3"}, true, kCheckUsage, 0, "\"-3\""},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList groups;
        for (const QString& g : c.groups)
            groups << (gids.contains(g) ? QString::number(gids[g]) : g);
        const CheckRun run = check(groups, c.fromCommandLine ? std::optional(iso(100)) : std::nullopt);
        EXPECT_EQ(run.exitCode, c.exitCode) << join(run.problems).toStdString();
        EXPECT_EQ(run.output.filter(QRegularExpression(QStringLiteral("^Group "))).size(), c.blocks)
            << join(run.output).toStdString();
        QString problem = QString::fromUtf8(c.problem);
        if (problem.contains(QStringLiteral("%1")))
            problem = problem.arg(gids[QStringLiteral("bare")]);
        if (problem.isEmpty()) {
            EXPECT_TRUE(run.problems.isEmpty()) << join(run.problems).toStdString();
            continue;
        }
        EXPECT_TRUE(join(run.problems).contains(problem)) << join(run.problems).toStdString();
        for (const QString& line : run.problems)
            EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) << line.toStdString();
    }
}

// A group named twice is judged once.
TEST_P(CommandLineCheckTest, shouldJudgeAGroupNamedTwiceOnce)
{
    const int gid = save({110, 120, 105, 100, 115});
    const CheckRun run = check({QString::number(gid), QString::number(gid)}, iso(100));
    EXPECT_EQ(run.exitCode, kCheckConforms);
    EXPECT_EQ(run.output.filter(QRegularExpression(QStringLiteral("^Group "))).size(), 1);
}

// Figures no standard judges with are a wrong use, found before the database is opened.
TEST_P(CommandLineCheckTest, shouldRefuseInputsItCannotJudgeWithBeforeOpening)
{
    DatabaseConfig missing;
    missing.file = scratch.dir() + QStringLiteral("/gone.mdb");
    const CheckRun run = checkGroups({"1"}, pspc(-1), missing);
    EXPECT_EQ(run.exitCode, kCheckUsage);
    ASSERT_EQ(run.problems.size(), 1);
    EXPECT_TRUE(run.problems.first().contains(QStringLiteral("nominal"))) << run.problems.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, CommandLineCheckTest,
                         testing::Values(DatabaseConfig::Engine::SQLite, DatabaseConfig::Engine::PostgreSQL),
                         quorvel::test::engineName);

// The database: missing, in use; a wrong group number is told before the
// database is looked at.
TEST(CommandLineCheckDatabaseTest, shouldNameAMissingDatabaseAndKeepAWrongNumberFirst)
{
    QTemporaryDir dir;
    DatabaseConfig missing;
    missing.file = dir.filePath(QStringLiteral("gone.mdb"));
    CheckRun run = checkGroups({"1"}, std::nullopt, missing);
    EXPECT_EQ(run.exitCode, kCheckDatabase);
    ASSERT_EQ(run.problems.size(), 1);
    EXPECT_TRUE(run.problems.first().contains(QStringLiteral("gone.mdb"))) << run.problems.first().toStdString();
    EXPECT_TRUE(run.output.isEmpty());

    run = checkGroups({"1", "one"}, std::nullopt, missing);
    EXPECT_EQ(run.exitCode, kCheckUsage);
    EXPECT_TRUE(run.problems.first().contains(QStringLiteral("\"one\""))) << run.problems.first().toStdString();
}

TEST(CommandLineCheckDatabaseTest, shouldSayPlainlyThatTheDatabaseIsInUse)
{
    test::ScratchDatabase scratch;
    QString why;
    ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
    RecordsStore holder(scratch.config());   // the running program's open dialog
    ASSERT_TRUE(openStore(holder, &why)) << why.toStdString();
    const CheckRun run = checkGroups({"1"}, pspc(250), scratch.config());
    EXPECT_EQ(run.exitCode, kCheckDatabase);
    ASSERT_EQ(run.problems.size(), 1);
    EXPECT_TRUE(run.problems.first().contains(QStringLiteral("is in use"))) << run.problems.first().toStdString();
}

} // namespace
