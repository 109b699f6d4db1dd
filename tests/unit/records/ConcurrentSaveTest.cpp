// Two stations saving into one PostgreSQL database at the same moment, and a
// station that stops in the middle of a save.

#include "SaveChildProcess.h"
#include "StoreTestSupport.h"

#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace quorvel;

namespace {

// Group i of a station gets 40 + i readings, so each group loaded back can be matched to its
// position by its size.
constexpr int kGroupsPerStation = 15;

// One station: its own connection, made and used on its own thread.
std::vector<int> saveMany(const DatabaseConfig& config, float mark, QString* error)
{
    // Opens its own store on the calling thread. If the open fails it returns an empty list; if a
    // save fails it stops and returns the groups saved so far. Either way the error text is set
    // for the caller's size check to print.
    std::vector<int> gids;
    RecordsStore store(config);
    if (!openStore(store, error))
        return gids;
    for (int i = 0; i < kGroupsPerStation; ++i) {
        std::vector<float> readings(40 + i, mark);
        const StoreResult<int> gid = store.saveGroup({readings, QDateTime::currentDateTime(), 1, QString()});
        if (!gid) {
            *error = debugText(gid.error());
            break;
        }
        gids.push_back(*gid);
    }
    return gids;
}

TEST(ConcurrentSaveTest, shouldGiveEveryGroupOfTwoStationsItsOwnNumberAndAllItsReadings)
{
    test::ScratchDatabase scratch;
    QString why;
    if (test::pgTestUrl().isEmpty())
        GTEST_SKIP() << "no PostgreSQL server for this run";
    ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::PostgreSQL, &why)) << why.toStdString();

    std::vector<int> a, b;
    QString errA, errB;
    // The lambdas write a, b, errA and errB by reference; these are read only after both wait()
    // calls, so the threads and the test never touch them at the same time.
    QThread* ta = QThread::create([&] { a = saveMany(scratch.config(), 1.5f, &errA); });
    QThread* tb = QThread::create([&] { b = saveMany(scratch.config(), 2.5f, &errB); });
    ta->start();
    tb->start();
    ta->wait();
    tb->wait();
    delete ta;
    delete tb;
    ASSERT_EQ(a.size(), size_t(kGroupsPerStation)) << errA.toStdString();
    ASSERT_EQ(b.size(), size_t(kGroupsPerStation)) << errB.toStdString();

    std::set<int> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    // The union has 30 members only if no group number was given to both stations.
    EXPECT_EQ(all.size(), size_t(2 * kGroupsPerStation));

    RecordsStore store(scratch.config());
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    // Each group must load back with 40 + i readings, and its last reading must equal its own
    // station's mark.
    for (const auto& [gids, mark] : {std::pair{a, 1.5f}, std::pair{b, 2.5f}}) {
        for (size_t i = 0; i < gids.size(); ++i) {
            const StoreResult<LoadedGroup> g = store.loadGroup(gids[i]);
            ASSERT_TRUE(g.ok()) << debugText(g.error()).toStdString();
            EXPECT_EQ(g->readings.size(), 40 + i);
            EXPECT_EQ(g->readings.back(), mark);
        }
    }
}

TEST(ConcurrentSaveTest, shouldKeepNumbersUniqueAndReadingsWholeWhenTwoProgramsSaveAtOnce)
{
    if (test::pgTestUrl().isEmpty())
        GTEST_SKIP() << "no PostgreSQL server for this run";
    test::ScratchDatabase scratch;
    QString why;
    ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::PostgreSQL, &why)) << why.toStdString();

    constexpr int kGroups = 25;
    constexpr int kReadings = 300;   // enough that the two programs' saves overlap
    test::SaveChildProcess a, b;
    // Both child programs are started before either is told to go, and finish() is awaited only
    // after both go() calls, so their saves can overlap.
    ASSERT_TRUE(a.start(scratch.config(), kReadings, kGroups, 1.5f, &why)) << why.toStdString();
    ASSERT_TRUE(b.start(scratch.config(), kReadings, kGroups, 2.5f, &why)) << why.toStdString();
    a.go();
    b.go();
    ASSERT_TRUE(a.finish(&why)) << why.toStdString();
    ASSERT_TRUE(b.finish(&why)) << why.toStdString();

    const QList<int> ga = a.savedGroups();
    const QList<int> gb = b.savedGroups();
    ASSERT_EQ(ga.size(), kGroups);
    ASSERT_EQ(gb.size(), kGroups);
    std::set<int> all(ga.begin(), ga.end());
    all.insert(gb.begin(), gb.end());
    EXPECT_EQ(all.size(), size_t(2 * kGroups));

    RecordsStore store(scratch.config());
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    const StoreResult<QList<GroupRow>> rows = store.listGroups();
    ASSERT_TRUE(rows.ok()) << debugText(rows.error()).toStdString();
    // Exactly 50 rows: no extra group and no leftover from a save that went wrong.
    EXPECT_EQ(rows->size(), 2 * kGroups);
    for (const auto& [gids, mark] : {std::pair{ga, 1.5f}, std::pair{gb, 2.5f}}) {
        for (int i = 0; i < gids.size(); ++i) {
            const StoreResult<LoadedGroup> g = store.loadGroup(gids[i]);
            ASSERT_TRUE(g.ok()) << debugText(g.error()).toStdString();
            EXPECT_EQ(g->readings.size(), size_t(kReadings + i));
            // Every reading must equal its own program's mark, so no value from the other program
            // ended up in the group.
            EXPECT_TRUE(std::all_of(g->readings.begin(), g->readings.end(), [&](float v) { return v == mark; }))
                << "group " << gids[i];
        }
    }
}

// A station stopped in the middle of a save holds the group table; the others
// give up after a few seconds, say why, and store nothing.
TEST(ConcurrentSaveTest, shouldGiveUpWithinSecondsWhileAnotherStationHoldsTheDatabase)
{
    if (test::pgTestUrl().isEmpty())
        GTEST_SKIP() << "no PostgreSQL server for this run";
    test::ScratchDatabase scratch;
    QString why;
    ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::PostgreSQL, &why)) << why.toStdString();
    RecordsStore store(scratch.config());
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    const std::vector<float> readings{1.0f, 2.0f};
    // This becomes group 1, which the held-up modify and delete below aim at.
    ASSERT_TRUE(store.saveGroup({readings, QDateTime::currentDateTime(), 1, QStringLiteral("first")}).ok());

    {
        // The other station holds the lock while this object lives; leaving the block ends the
        // hold.
        test::StationHoldingTheLock other(scratch.config());
        ASSERT_TRUE(other.holds()) << other.error().toStdString();
        // Each write is paired with the task whose wording storeMessage uses for its failure.
        const struct {
            StoreTask task;
            std::function<StoreError()> write;
        } writes[] = {
            {StoreTask::Save, [&] { return store.saveGroup({readings, QDateTime::currentDateTime(), 1, QString()}).error(); }},
            {StoreTask::Modify, [&] { return store.updateGroup(1, {QDateTime::currentDateTime(), 3, QStringLiteral("new")}); }},
            {StoreTask::Delete, [&] { return store.deleteGroup(1); }},
        };
        for (const auto& w : writes) {
            QElapsedTimer clock;
            clock.start();
            const StoreError e = w.write();
            // A bound, not a measurement: the server gives up on the holder after a minute.
            EXPECT_LT(clock.elapsed(), 45000);
            // Each write must fail as HeldByStation, and the sentence for the user must say that
            // another station holds the database.
            EXPECT_EQ(e.kind, StoreErrorKind::HeldByStation) << debugText(e).toStdString();
            why = storeMessage(w.task, e, scratch.config());
            EXPECT_TRUE(why.contains(QStringLiteral("another station"))) << why.toStdString();
        }
    }
    const StoreResult<LoadedGroup> first = store.loadGroup(1);
    ASSERT_TRUE(first.ok()) << debugText(first.error()).toStdString();
    // Group 1 keeps its first comment and stays the only row, so the failed save, modify and
    // delete changed nothing.
    EXPECT_EQ(first->comment, QStringLiteral("first"));
    const StoreResult<QList<GroupRow>> rows = store.listGroups();
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows->size(), 1);
    // Once the other station is gone, the same connection saves again.
    const StoreResult<int> gid = store.saveGroup({readings, QDateTime::currentDateTime(), 1, QString()});
    ASSERT_TRUE(gid.ok()) << debugText(gid.error()).toStdString();
    // The number 2 shows that the refused save used up no group number.
    EXPECT_EQ(*gid, 2);
}

} // namespace
