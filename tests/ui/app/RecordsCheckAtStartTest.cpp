// The records file is checked on a thread of its own once the window is up:
// the first LOAD after it needs no check of its own, a damaged file is still
// reported on SAVE and LOAD, and closing the window during the check ends it.

#include "app/MainWindow.h"
#include "platform/widgets/SwitchLedButton.h"
#include "records/BackgroundFileCheck.h"
#include "records/HeldSqliteFiles.h"
#include "records/SqliteFileCheck.h"
#include "records/StoreConnection.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"

#include "FakeComPort.h"
#include "FakeMessages.h"
#include "StoreTestSupport.h"
#include "WhenModal.h"
#include "WindowRecordsSteps.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quorvel;
using quorvel::test::whenModal;

namespace {

class RecordsCheckAtStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        std::vector<float> readings(20000);
        for (size_t i = 0; i < readings.size(); ++i)
            readings[i] = float(i % 5000) / 10.0f;
        ASSERT_EQ(test::seedGroups(scratch.config(), {{QDateTime::currentDateTime(), 1, QStringLiteral("seed"), readings}},
                                   &why).size(), 1)
            << why.toStdString();
        // Changed by another program since this run last checked it.
        ASSERT_TRUE(test::rawSql(scratch.config(), QStringLiteral("UPDATE \"group\" SET \"Rem\" = 'x'")).has_value());
        QThread::msleep(120);   // a stamp taken within a tick of the change proves nothing
        window.setDatabase(scratch.config());
    }
    void TearDown() override { setBackgroundCheckHookForTest({}); }
    QString file() const { return scratch.config().resolvedFile(); }

    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    test::ScratchDatabase scratch;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
};

TEST_F(RecordsCheckAtStartTest, shouldNotCheckTheFileAgainOnTheFirstLoadAfterTheBackgroundCheck)
{
    window.checkRecordsInBackground();
    ASSERT_NE(window.recordsCheck(), nullptr);
    waitForBackgroundChecks();
    ASSERT_TRUE(window.recordsCheck()->foundSound());
    const int checks = sqliteQuickChecksStarted();
    test::loadFirstGroup(window);
    EXPECT_EQ(window.state().currentGroup.count(), 20000);
    EXPECT_EQ(sqliteQuickChecksStarted(), checks);
    EXPECT_TRUE(messages.shown.empty());
}

// Where SAVE and LOAD open no SQLite file, nothing is checked at start either.
TEST_F(RecordsCheckAtStartTest, shouldCheckOnlyAnSqliteFileSaveAndLoadMayOpen)
{
    DatabaseConfig server;
    server.engine = DatabaseConfig::Engine::PostgreSQL;
    server.host = QStringLiteral("localhost");
    server.name = QStringLiteral("records");
    const struct {
        const char* name;
        std::function<void(MainWindow&)> setUp;
        bool checked;
    } cases[] = {
        {"an SQLite file", [](MainWindow&) {}, true},
        {"a server", [&](MainWindow& w) { w.setDatabase(server); }, false},
        {"records unavailable", [](MainWindow& w) { w.setRecordsUnavailable(QStringLiteral("no folder")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeComPort ownPort;
        test::FakeMessages quiet;
        RunState runState;
        MainWindow w(runState, ownPort, quiet, [] { return QList<PortEntry>{}; });
        w.setDatabase(scratch.config());
        c.setUp(w);
        w.checkRecordsInBackground();
        EXPECT_EQ(w.recordsCheck() != nullptr, c.checked);
        waitForBackgroundChecks();
    }
}

// The background check only notes damage in the log; the store's own open
// finds it again and SAVE and LOAD say so, as without the check at start.
TEST_F(RecordsCheckAtStartTest, shouldReportADamagedFileOnSaveAndLoad)
{
    QString why;
    ASSERT_TRUE(test::damagePages(file(), int(QFileInfo(file()).size() / 4096 / 2), 3, &why)) << why.toStdString();
    QThread::msleep(120);
    window.checkRecordsInBackground();
    waitForBackgroundChecks();
    ASSERT_FALSE(window.recordsCheck()->foundSound());
    EXPECT_TRUE(messages.shown.empty());   // no box at start

    window.state().currentGroup.appendLive(12.5f);
    const struct {
        const char* name;
        Button button;
    } commands[] = {{"SAVE", Button::Save}, {"LOAD", Button::Load}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        whenModal([](QWidget* w) {
            if (auto* save = qobject_cast<SaveGroupDialog*>(w))
                QTest::mouseClick(save->saveButton, Qt::LeftButton);
            qobject_cast<QDialog*>(w)->reject();
        });
        QTest::mouseClick(window.button(c.button), Qt::LeftButton);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("is damaged")))
            << messages.shown.front().text.toStdString();
    }
    EXPECT_EQ(window.state().currentGroup.count(), 1);
}

TEST_F(RecordsCheckAtStartTest, shouldEndTheCheckWhenTheWindowClosesWhileItRuns)
{
    std::atomic<bool> sawStop = false;
    setBackgroundCheckHookForTest([&sawStop](const std::function<bool()>& stopAsked) {
        const QDeadlineTimer deadline(10000);
        while (!stopAsked() && !deadline.hasExpired())
            QThread::msleep(2);
        sawStop = stopAsked();
    });
    window.show();
    window.checkRecordsInBackground();
    const QDeadlineTimer deadline(10000);
    while (!heldByThisProcess(file()) && !deadline.hasExpired())
        QThread::msleep(2);
    ASSERT_TRUE(heldByThisProcess(file()));

    EXPECT_TRUE(window.close());
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(window.recordsCheck(), nullptr);
    EXPECT_FALSE(heldByThisProcess(file()));   // the file is free for other programs
    EXPECT_FALSE(checkedEarlier(file()));
    EXPECT_FALSE(waitForBackgroundChecks());
}

} // namespace
