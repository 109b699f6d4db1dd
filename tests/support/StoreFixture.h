#pragma once
// A test run on each engine: a store open on a fresh scratch database,
// skipped on PostgreSQL when no test server is named; and a save that
// reports its failure to the test.

#include "StoreTestSupport.h"

#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::test {

class StoreOnEachEngineTest : public ::testing::TestWithParam<DatabaseConfig::Engine> {
protected:
    void SetUp() override
    {
        QString why;
        if (!scratch.create(GetParam(), &why)) {
            if (GetParam() == DatabaseConfig::Engine::PostgreSQL && pgTestUrl().isEmpty())
                GTEST_SKIP() << "no PostgreSQL server for this run";
            FAIL() << why.toStdString();
        }
        store = std::make_unique<RecordsStore>(scratch.config());
        ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
    }

    ScratchDatabase scratch;
    std::unique_ptr<RecordsStore> store;
};

// For INSTANTIATE_TEST_SUITE_P: "SQLite" or "PostgreSQL".
inline std::string engineName(const ::testing::TestParamInfo<DatabaseConfig::Engine>& info)
{
    return info.param == DatabaseConfig::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

// Saves one group through an open store; its number, or 0 with a failure
// added to the test.
inline int saveOrFail(RecordsStore& store, const QDateTime& time, int probeType, const QString& comment,
                      const std::vector<float>& readings)
{
    const StoreResult<int> gid = store.saveGroup({readings, time, probeType, comment});
    EXPECT_TRUE(gid.ok()) << debugText(gid.error()).toStdString();
    return gid.ok() ? *gid : 0;
}

} // namespace quorvel::test
