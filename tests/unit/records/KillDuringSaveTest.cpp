// A program killed (SIGKILL) while it saves a full group must leave a sound
// records file that holds the whole group or none of it. QUORVEL_KILL_RUNS
// sets how many kills (a few by default).

#include "SaveChildProcess.h"
#include "StoreTestSupport.h"

#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::rawSql;

namespace {

constexpr float kMark = 12.5f;

int killRuns()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUORVEL_KILL_RUNS", &ok);
    return ok && n > 0 ? n : 4;
}

// Checks the file and returns how many groups it holds, -1 when it is unsound.
int soundGroupCount(const DatabaseConfig& config)
{
    QString why;
    {
        // The program itself opens it first, as the next SAVE or LOAD would.
        RecordsStore store(config);
        EXPECT_TRUE(openStore(store, &why)) << why.toStdString();
    }
    const auto check = rawSql(config, QStringLiteral("PRAGMA integrity_check"), &why, 5000);
    EXPECT_TRUE(check && !check->isEmpty() && check->at(0).at(0).toString() == QStringLiteral("ok"))
        << (check && !check->isEmpty() ? check->at(0).at(0).toString() : why).toStdString();
    const auto groups = rawSql(config,
                               QStringLiteral("SELECT g.\"GID\", COUNT(d.\"DID\"), MIN(d.\"Data\"), MAX(d.\"Data\") "
                                              "FROM \"group\" g LEFT JOIN \"data\" d ON d.\"GID\" = g.\"GID\" GROUP BY g.\"GID\""),
                               &why, 5000);
    const auto strays = rawSql(config,
                               QStringLiteral("SELECT COUNT(*) FROM \"data\" WHERE \"GID\" NOT IN (SELECT \"GID\" FROM \"group\")"),
                               &why, 5000);
    if (!groups || !strays) {
        ADD_FAILURE() << why.toStdString();
        return -1;
    }
    EXPECT_EQ(strays->at(0).at(0).toInt(), 0);
    for (const QVariantList& g : *groups) {
        EXPECT_EQ(g[1].toInt(), RecordsStore::kMaxLoadedReadings) << "group " << g[0].toInt();
        EXPECT_EQ(g[2].toDouble(), kMark);
        EXPECT_EQ(g[3].toDouble(), kMark);
    }
    return int(groups->size());
}

TEST(KillDuringSaveTest, shouldLeaveASoundFileWithTheWholeGroupOrNoneOfIt)
{
    test::ScratchDatabase scratch;
    QString why;
    ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();

    // One save left alone tells how long a full group takes on this machine.
    qint64 fullMs = 0;
    {
        test::SaveChildProcess child;
        ASSERT_TRUE(child.start(scratch.config(), RecordsStore::kMaxLoadedReadings, 1, kMark, &why)) << why.toStdString();
        QElapsedTimer clock;
        clock.start();
        child.go();
        ASSERT_TRUE(child.finish(&why)) << why.toStdString();
        fullMs = clock.elapsed();
    }
    int groups = soundGroupCount(scratch.config());
    ASSERT_EQ(groups, 1);

    const int kills = killRuns();
    int beforeCommit = 0;
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE(i);
        test::SaveChildProcess child;
        ASSERT_TRUE(child.start(scratch.config(), RecordsStore::kMaxLoadedReadings, 1, kMark, &why)) << why.toStdString();
        child.go();
        // Spread over the save and a little beyond its end.
        QThread::msleep(qMax<qint64>(1, fullMs * (i + 1) * 5 / (4 * kills)));
        child.kill();
        const bool reported = !child.savedGroups().isEmpty();
        const int now = soundGroupCount(scratch.config());
        ASSERT_GE(now, 0);
        EXPECT_TRUE(now == groups || now == groups + 1) << now << " after " << groups;
        if (reported) {
            EXPECT_EQ(now, groups + 1);
        }
        beforeCommit += now == groups ? 1 : 0;
        groups = now;
    }
    std::printf("[ kills    ] %d kills during a %lld ms save, %d before the group was whole\n", kills,
                static_cast<long long>(fullMs), beforeCommit);

    RecordsStore store(scratch.config());
    EXPECT_TRUE(openStore(store, &why)) << why.toStdString();
}

} // namespace
