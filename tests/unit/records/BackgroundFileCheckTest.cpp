// The records file checked on a thread of its own: what it leaves behind for
// the stores opened later, a store opened while it runs, a damaged file, and
// a check stopped half way.

#include "records/BackgroundFileCheck.h"
#include "records/HeldSqliteFiles.h"
#include "records/RecordsStore.h"
#include "records/SqliteFileCheck.h"
#include "records/StoreConnection.h"
#include "records/ui/SchemaMessages.h"
#include "records/ui/StoreMessages.h"

#include "StoreTestSupport.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

using namespace quorvel;

namespace {

// Waits on the check's thread until `ready` holds; bounded, so a fault shows
// as a failed expectation instead of a test that never ends.
void waitOnCheckThreadUntil(const std::function<bool()>& ready)
{
    const QDeadlineTimer deadline(10000);
    while (!ready() && !deadline.hasExpired())
        QThread::msleep(2);
}

class BackgroundFileCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        config.file = dir.filePath(QStringLiteral("Qr.mdb"));
        QString why;
        ASSERT_EQ(initDatabase(config, &why), 0) << why.toStdString();
        RecordsStore store(config);
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
        std::vector<float> values(20000);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = float(i % 5000) / 10.0f;
        ASSERT_TRUE(store.saveGroup({values, QDateTime::currentDateTime(), 1, QStringLiteral("x")}).ok());
        store.close();
        // Something else changed it since: the next open checks it whole. The
        // file is left to age a little, or its stamp would prove nothing.
        ASSERT_TRUE(test::rawSql(config, QStringLiteral("UPDATE \"group\" SET \"Rem\" = 'y'")).has_value());
        QThread::msleep(120);
        ASSERT_FALSE(checkedEarlier(config.file));
    }
    void TearDown() override { setBackgroundCheckHookForTest({}); }

    QTemporaryDir dir;
    DatabaseConfig config;
};

TEST_F(BackgroundFileCheckTest, shouldLeaveTheFileCheckedSoTheNextOpenRunsNoCheck)
{
    const int before = sqliteQuickChecksStarted();
    BackgroundFileCheck check(config.file);
    waitForBackgroundChecks();
    ASSERT_TRUE(check.isFinished());
    ASSERT_TRUE(check.foundSound());
    EXPECT_EQ(sqliteQuickChecksStarted(), before + 1);
    EXPECT_FALSE(heldByThisProcess(config.file));   // it let go of the file
    EXPECT_TRUE(checkedEarlier(config.file));

    RecordsStore store(config);
    QString why;
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    EXPECT_EQ(sqliteQuickChecksStarted(), before + 1);
}

// A SAVE while the check still holds the file: the store waits for the check
// instead of meeting the file locked, and needs no check of its own after.
TEST_F(BackgroundFileCheckTest, shouldLetAStoreOpenedWhileTheCheckRunsWaitForItAndSave)
{
    setBackgroundCheckHookForTest([](const std::function<bool()>&) {
        waitOnCheckThreadUntil([] { return backgroundCheckWaitersForTest() > 0; });
    });
    const int before = sqliteQuickChecksStarted();
    BackgroundFileCheck check(config.file);
    RecordsStore store(config);
    QString why;
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    EXPECT_TRUE(check.foundSound());
    const std::vector<float> one{1.0f};
    EXPECT_EQ(store.saveGroup({one, QDateTime::currentDateTime(), 1, QString()}).value(), 2);
    EXPECT_EQ(sqliteQuickChecksStarted(), before + 1);
}

// Damage is never remembered: the store's own open checks again and says so.
TEST_F(BackgroundFileCheckTest, shouldLeaveADamagedFileForTheStoreToReport)
{
    QString why;
    ASSERT_TRUE(test::damagePages(config.file, int(QFileInfo(config.file).size() / 4096 / 2), 3, &why))
        << why.toStdString();
    QThread::msleep(120);
    BackgroundFileCheck check(config.file);
    waitForBackgroundChecks();
    ASSERT_TRUE(check.isFinished());
    EXPECT_FALSE(check.foundSound());
    EXPECT_FALSE(checkedEarlier(config.file));

    const int before = sqliteQuickChecksStarted();
    RecordsStore store(config);
    EXPECT_FALSE(openStore(store, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("is damaged"))) << why.toStdString();
    EXPECT_EQ(sqliteQuickChecksStarted(), before + 1);
}

// Stopped (the window closes) before the check could end: the thread ends,
// lets go of the file and leaves nothing remembered.
TEST_F(BackgroundFileCheckTest, shouldEndCleanlyWhenStoppedWhileItRuns)
{
    bool sawStop = false;
    setBackgroundCheckHookForTest([&sawStop](const std::function<bool()>& stopAsked) {
        waitOnCheckThreadUntil(stopAsked);
        sawStop = stopAsked();
    });
    auto check = std::make_unique<BackgroundFileCheck>(config.file);
    waitOnCheckThreadUntil([&] { return heldByThisProcess(config.file); });
    ASSERT_TRUE(heldByThisProcess(config.file));
    check.reset();
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(heldByThisProcess(config.file));
    EXPECT_FALSE(checkedEarlier(config.file));
    EXPECT_FALSE(waitForBackgroundChecks());   // none left running

    const int before = sqliteQuickChecksStarted();
    RecordsStore store(config);
    QString why;
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    EXPECT_EQ(sqliteQuickChecksStarted(), before + 1);
}

} // namespace
