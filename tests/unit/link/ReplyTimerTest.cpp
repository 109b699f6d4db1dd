#include "link/QtReplyTimer.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvel;
using namespace std::chrono_literals;

namespace {

// The reply timer runs out once per start, a restart begins the count
// afresh, and a stopped timer never runs out.
TEST(QtReplyTimer, runsOutOncePerStartAndNeverOnceStopped)
{
    QtReplyTimer timer;
    int ranOut = 0;
    timer.setTimeoutHandler([&] { ++ranOut; });

    timer.start(5ms);
    EXPECT_TRUE(timer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ranOut > 0; }, 5000));
    EXPECT_FALSE(timer.isActive());
    QTest::qWait(30);
    EXPECT_EQ(ranOut, 1);

    timer.start(20ms);
    timer.stop();
    EXPECT_FALSE(timer.isActive());
    QTest::qWait(60);
    EXPECT_EQ(ranOut, 1);

    timer.start(10s);
    timer.start(5ms);   // the latest start counts
    ASSERT_TRUE(QTest::qWaitFor([&] { return ranOut > 1; }, 5000));
    EXPECT_EQ(ranOut, 2);
}

TEST(QtReplyTimer, aTimerWithoutHandlerRunsOutQuietly)
{
    QtReplyTimer timer;
    timer.start(1ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }, 5000));
}

} // namespace
