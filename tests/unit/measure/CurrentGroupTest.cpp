#include "measure/CurrentGroup.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

using namespace quorvel;

namespace {

const QDateTime kStoredAt(QDate(2026, 3, 12), QTime(14, 5));

std::vector<float> numbered(int n, float first = 1.0f)
{
    std::vector<float> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = first + float(i);
    return v;
}

class CurrentGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(group.get(), &CurrentGroup::changed, [this](GroupChange c) { changes.push_back(c); });
    }
    void fill(std::initializer_list<float> values)
    {
        group->clear();
        for (float v : values)
            group->appendLive(v);
    }
    void load(int number, int n) { group->replaceWithStored(number, numbered(n), kStoredAt, QStringLiteral("c"), 3); }

    std::unique_ptr<CurrentGroup> group = std::make_unique<CurrentGroup>();
    std::vector<GroupChange> changes;
};

TEST_F(CurrentGroupTest, liveReadingsAreAppendedInOrder)
{
    group->appendLive(123.4f);
    group->appendLive(6553.5f);
    ASSERT_EQ(group->count(), 2);
    EXPECT_FLOAT_EQ(group->value(0), 123.4f);
    EXPECT_FLOAT_EQ(group->value(1), 6553.5f);
    EXPECT_EQ(changes, (std::vector<GroupChange>{GroupChange::Appended, GroupChange::Appended}));
}

TEST_F(CurrentGroupTest, theGroupStopsGrowingAt65530AndTheLastReadingIsOverwritten)
{
    load(4, CurrentGroup::kMaxCount - 1);
    group->appendLive(0.1f);
    EXPECT_EQ(group->count(), CurrentGroup::kMaxCount);
    EXPECT_EQ(changes.back(), GroupChange::Appended);
    group->appendLive(0.2f);
    EXPECT_EQ(group->count(), CurrentGroup::kMaxCount);
    EXPECT_EQ(changes.back(), GroupChange::LastOverwritten);
    EXPECT_FLOAT_EQ(group->value(CurrentGroup::kMaxCount - 1), 0.2f);
    EXPECT_FLOAT_EQ(group->value(CurrentGroup::kMaxCount - 2), float(CurrentGroup::kMaxCount - 1));
    EXPECT_EQ(int(group->readings().size()), CurrentGroup::kMaxCount);
}

TEST_F(CurrentGroupTest, aReplacementBeyondTheCapKeepsTheFirst65530)
{
    group->replaceWithStored(9, numbered(CurrentGroup::kMaxCount + 5), kStoredAt, QString(), 1);
    EXPECT_EQ(group->count(), CurrentGroup::kMaxCount);
    EXPECT_FLOAT_EQ(group->value(CurrentGroup::kMaxCount - 1), float(CurrentGroup::kMaxCount));
    EXPECT_EQ(group->countFrom(ReadingSource::StoredGroup), CurrentGroup::kMaxCount);
}

TEST_F(CurrentGroupTest, clearEmptiesAndForgetsTheStoredGroup)
{
    load(6, 25);
    group->clear();
    EXPECT_TRUE(group->isEmpty());
    EXPECT_EQ(group->probeType(), 1);
    EXPECT_EQ(group->storedGroupNumber(), 0);
    EXPECT_EQ(group->unstoredCount(), 0);
    EXPECT_EQ(changes.back(), GroupChange::Cleared);
}

TEST_F(CurrentGroupTest, aStoredGroupCarriesItsDetails)
{
    load(6, 2);
    EXPECT_EQ(group->storedGroupNumber(), 6);
    EXPECT_EQ(group->probeType(), 3);
    EXPECT_EQ(group->comment(), QStringLiteral("c"));
    EXPECT_EQ(group->time(), kStoredAt);
    EXPECT_FALSE(group->isJustSaved());
    EXPECT_EQ(changes, std::vector<GroupChange>{GroupChange::Replaced});

    group->markStored(7, kStoredAt.addDays(1), 5, QStringLiteral("again"));
    EXPECT_EQ(group->storedGroupNumber(), 7);
    EXPECT_EQ(group->probeType(), 5);
    EXPECT_EQ(group->comment(), QStringLiteral("again"));
    EXPECT_EQ(group->time(), kStoredAt.addDays(1));
    EXPECT_TRUE(group->isJustSaved());
    EXPECT_EQ(group->count(), 2);   // the saved readings stay
    EXPECT_EQ(changes.back(), GroupChange::Stored);
}

TEST_F(CurrentGroupTest, theFirstPartOfALargerStoredGroupKnowsTheWholeCount)
{
    group->replaceWithStored(4, numbered(CurrentGroup::kMaxCount), kStoredAt, QStringLiteral("c"), 1, 70000);
    EXPECT_EQ(group->wholeCount(), 70000);
    group->appendLive(1.0f);   // a live reading makes it a group of its own
    EXPECT_EQ(group->wholeCount(), group->count());

    group->replaceWithStored(4, numbered(CurrentGroup::kMaxCount), kStoredAt, QStringLiteral("c"), 1, 70000);
    group->clear();
    EXPECT_EQ(group->wholeCount(), 0);
    load(5, 3);   // a group loaded whole
    EXPECT_EQ(group->wholeCount(), 3);
}

TEST_F(CurrentGroupTest, eachReadingKnowsWhereItCameFrom)
{
    load(7, 3);
    group->appendLive(50.0f);
    group->appendLive(51.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->origin(i), (ReadingOrigin{ReadingSource::StoredGroup, 7})) << i;
        EXPECT_TRUE(group->isStored(i)) << i;
    }
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(group->origin(i), (ReadingOrigin{ReadingSource::Gauge, 0})) << i;
        EXPECT_FALSE(group->isStored(i)) << i;
    }
}

// What the group holds after a sequence of operations, counted by source.
struct SourceCase {
    const char* name;
    std::function<void(CurrentGroup&)> steps;
    int count;
    int gauge;
    int file;
    int stored;
    int storedNumber;   // the stored group on screen, 0 for none
    bool justSaved;
    int downloadedFile;
};

class SourceCounts : public CurrentGroupTest, public ::testing::WithParamInterface<SourceCase> {};

void live(CurrentGroup& g, int n)
{
    for (int i = 0; i < n; ++i)
        g.appendLive(10.0f + float(i));
}

const SourceCase kSourceCases[] = {
    {"empty", [](CurrentGroup&) {}, 0, 0, 0, 0, 0, false, 0},
    {"liveOnly", [](CurrentGroup& g) { live(g, 4); }, 4, 4, 0, 0, 0, false, 0},
    {"loadedThenOneLive",
     [](CurrentGroup& g) {
         g.replaceWithStored(5, numbered(30), kStoredAt, QString(), 1);
         live(g, 1);
     },
     31, 1, 0, 30, 0, false, 0},
    {"loadedUnchanged",
     [](CurrentGroup& g) { g.replaceWithStored(5, numbered(30), kStoredAt, QString(), 1); },
     30, 0, 0, 30, 5, false, 0},
    {"downloadedThenLive",
     [](CurrentGroup& g) {
         g.replaceWithFile(3, numbered(20));
         live(g, 5);
     },
     25, 5, 20, 0, 0, false, 3},
    {"liveThenFileReplacesAll",
     [](CurrentGroup& g) {
         live(g, 4);
         g.replaceWithFile(2, numbered(10));
     },
     10, 0, 10, 0, 0, false, 2},
    {"savedStaysOnScreen",
     [](CurrentGroup& g) {
         live(g, 3);
         g.markStored(8, kStoredAt, 2, QString());
     },
     3, 0, 0, 3, 8, true, 0},
    {"savedThenLiveStartsANewGroup",
     [](CurrentGroup& g) {
         live(g, 3);
         g.markStored(8, kStoredAt, 2, QString());
         live(g, 1);
     },
     1, 1, 0, 0, 0, false, 0},
    {"downloadedThenSaved",
     [](CurrentGroup& g) {
         g.replaceWithFile(1, numbered(20));
         live(g, 2);
         g.markStored(9, kStoredAt, 1, QString());
     },
     22, 0, 0, 22, 9, true, 0},
    {"loadedLiveSavedAsNewNumber",
     [](CurrentGroup& g) {
         g.replaceWithStored(5, numbered(30), kStoredAt, QString(), 1);
         live(g, 2);
         g.markStored(11, kStoredAt, 1, QString());
     },
     32, 0, 0, 32, 11, true, 0},
    {"loadedFullThenLiveOverwritesTheLast",
     [](CurrentGroup& g) {
         g.replaceWithStored(5, numbered(CurrentGroup::kMaxCount), kStoredAt, QString(), 1);
         live(g, 3);
     },
     CurrentGroup::kMaxCount, 1, 0, CurrentGroup::kMaxCount - 1, 0, false, 0},
    {"savedFullThenLiveStartsAfresh",
     [](CurrentGroup& g) {
         g.replaceWithFile(1, numbered(CurrentGroup::kMaxCount));
         g.markStored(12, kStoredAt, 1, QString());
         live(g, 2);
     },
     2, 2, 0, 0, 0, false, 0},
    {"clearedAfterLoad",
     [](CurrentGroup& g) {
         g.replaceWithStored(5, numbered(30), kStoredAt, QString(), 1);
         g.clear();
         live(g, 2);
     },
     2, 2, 0, 0, 0, false, 0},
};

TEST_P(SourceCounts, countsEachSourceExactly)
{
    const SourceCase& c = GetParam();
    c.steps(*group);
    EXPECT_EQ(group->count(), c.count);
    EXPECT_EQ(group->countFrom(ReadingSource::Gauge), c.gauge);
    EXPECT_EQ(group->countFrom(ReadingSource::DownloadedFile), c.file);
    EXPECT_EQ(group->countFrom(ReadingSource::StoredGroup), c.stored);
    EXPECT_EQ(group->unstoredCount(), c.gauge + c.file);
    EXPECT_EQ(group->storedGroupNumber(), c.storedNumber);
    EXPECT_EQ(group->isJustSaved(), c.justSaved);
    EXPECT_EQ(group->downloadedFile(), c.downloadedFile);
    int perReading[3] = {0, 0, 0};
    for (int i = 0; i < group->count(); ++i)
        ++perReading[int(group->origin(i).source)];
    EXPECT_EQ(perReading[int(ReadingSource::Gauge)], c.gauge);
    EXPECT_EQ(perReading[int(ReadingSource::DownloadedFile)], c.file);
    EXPECT_EQ(perReading[int(ReadingSource::StoredGroup)], c.stored);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SourceCounts, ::testing::ValuesIn(kSourceCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST_F(CurrentGroupTest, liveReadingsAfterALoadGoOnFromItsLastIndex)
{
    load(2, 50);
    group->appendLive(99.0f);
    ASSERT_EQ(group->count(), 51);
    EXPECT_FLOAT_EQ(group->value(49), 50.0f);
    EXPECT_FLOAT_EQ(group->value(50), 99.0f);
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
    group->replaceWithFile(1, std::vector<float>(CurrentGroup::kMaxCount, 0.1f));
    float sum = 0.0f;
    for (int i = 1; i <= 65530; ++i)
        sum += 0.1f;
    const GroupStats s = calculateStats(*group);
    EXPECT_EQ(s.average, float(double(sum) / 65530));
    EXPECT_NE(s.average, 0.1f);
    EXPECT_GT(s.stdDev, 0.0f);   // the rounded average differs from each reading
}

} // namespace
