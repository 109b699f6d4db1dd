// The journal of unsaved readings in the window's run: what an earlier run
// left is offered back once the window shows (Restore by default), a damaged
// journal is kept aside with a word to the user, the close button deletes
// the journal once the question was answered, and an end from outside keeps
// it without asking.

#include "app/AppTexts.h"
#include "app/JournalLocation.h"
#include "app/JournalStart.h"
#include "app/MainWindow.h"
#include "app/StopRequests.h"
#include "measure/journal/JournalRecords.h"
#include "measure/journal/UnsavedJournal.h"
#include "platform/widgets/SwitchLedButton.h"

#include "FakeComPort.h"
#include "FakeMessages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

class JournalAtStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stateHome.isValid());
        qputenv("XDG_STATE_HOME", stateHome.path().toUtf8());
        path = stateHome.filePath(QStringLiteral("quorvel/") + journalFileName(kInstance));
    }
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }

    // What an earlier run left: a journal of these readings.
    void earlierRun(const std::vector<float>& values)
    {
        CurrentGroup group;
        QDir().mkpath(QFileInfo(path).path());
        UnsavedJournal journal(group, path);
        for (float v : values)
            group.appendLive(v);
        journal.keepForNextStart();
    }
    void writeJournalBytes(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // This run's start, up to the offer once the window shows.
    void start()
    {
        journal = startJournal(kInstance, state->currentGroup, window, messages);
        ASSERT_NE(journal, nullptr);
        window.show();
        QTest::qWait(20);
    }
    std::vector<float> groupValues() const
    {
        const auto r = state->currentGroup.readings();
        return {r.begin(), r.end()};
    }
    int shownWithCaption(const QString& caption) const
    {
        int n = 0;
        for (const auto& m : messages.shown)
            n += m.caption == caption ? 1 : 0;
        return n;
    }

    static inline const QString kInstance = QStringLiteral("journal-test");
    QTemporaryDir stateHome;
    QString path;
    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
    std::unique_ptr<UnsavedJournal> journal;
};

} // namespace

TEST_F(JournalAtStartTest, shouldOfferTheReadingsBackAndRestoreThemOnTheDefaultAnswer)
{
    earlierRun({12.5f, 13.5f, 14.5f});
    start();
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString question = messages.shown[0].text;
    EXPECT_TRUE(question.contains(QStringLiteral("3 readings"))) << question.toStdString();
    EXPECT_EQ(groupValues(), (std::vector<float>{12.5f, 13.5f, 14.5f}));
    EXPECT_EQ(state->currentGroup.countFrom(ReadingSource::Gauge), 3) << "unsaved gauge readings, as they were";
    EXPECT_TRUE(window.button(Button::Print)->isEnabled());
    EXPECT_TRUE(QFile::exists(path)) << "kept until saved or discarded";
}

TEST_F(JournalAtStartTest, shouldDeleteTheJournalWhenTheReadingsAreDiscarded)
{
    earlierRun({1.0f, 2.0f});
    messages.restoreAnswers.push_back(false);
    start();
    EXPECT_TRUE(state->currentGroup.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(JournalAtStartTest, shouldRestoreEveryWholeRecordOfAJournalCutInItsLastRecord)
{
    earlierRun({1.0f, 2.0f, 3.0f});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    writeJournalBytes(whole.left(whole.size() - 3));
    start();
    EXPECT_EQ(groupValues(), (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(JournalAtStartTest, shouldStartCleanAndSaySoWhenTheJournalIsDamaged)
{
    writeJournalBytes(QByteArray("this is no journal of readings"));
    start();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral(".damaged"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(state->currentGroup.isEmpty());
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".damaged")));
    window.liveReading(5.0f);   // and this run's journal works as ever
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(JournalAtStartTest, shouldDeleteTheJournalWhenTheCloseButtonsQuestionWasAnswered)
{
    start();
    window.liveReading(5.0f);
    ASSERT_TRUE(QFile::exists(path));
    messages.saveAnswers.push_back(SaveAnswer::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(QFile::exists(path)) << "cancelled: the readings stay, and so does their journal";
    messages.saveAnswers.push_back(SaveAnswer::Discard);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(JournalAtStartTest, shouldKeepTheJournalWithoutAskingWhenStoppedFromOutside)
{
    start();
    window.liveReading(5.0f);
    window.liveReading(6.0f);
    StopRequests stops;
    QObject::connect(&stops, &StopRequests::stopRequested, &window, &MainWindow::closeWithoutQuestion);
    ::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
    EXPECT_EQ(shownWithCaption(texts::kUnsavedReadingsCaption), 0) << "nobody is there to answer";
    journal.reset();
    CurrentGroup next;
    UnsavedJournal again(next, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(journal::readJournal(f.readAll()).group.values, (std::vector<float>{5.0f, 6.0f}));
}

TEST_F(JournalAtStartTest, shouldAskNothingOnceTheSessionIsEnding)
{
    start();
    window.liveReading(5.0f);
    window.sessionEnding();   // the session manager's word at logout
    EXPECT_TRUE(window.isVisible()) << "the session manager ends the program, not the window";
    EXPECT_TRUE(window.close());
    EXPECT_EQ(shownWithCaption(texts::kUnsavedReadingsCaption), 0);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(JournalAtStartTest, shouldSayOnceInTheStatusBarThatTheJournalCannotBeWritten)
{
    QDir().mkpath(path);   // a folder where the file should be
    start();
    window.liveReading(5.0f);
    const QString said = window.statusText(1);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Unsaved readings are not kept safe: "))) << said.toStdString();
    EXPECT_TRUE(said.contains(path)) << said.toStdString();
    window.setStatusText(1, QString());
    window.liveReading(6.0f);
    EXPECT_FALSE(window.statusText(1).contains(QStringLiteral("not kept safe"))) << "said once";
    EXPECT_EQ(state->currentGroup.count(), 2) << "and the program goes on";
}

TEST_F(JournalAtStartTest, shouldPutTheReadingsOnTheDiskWhenAMeasurementStops)
{
    start();
    window.phaseChanged(LinkPhase::Measuring);
    window.liveReading(5.0f);   // the new file's folder is flushed at once
    window.phaseChanged(LinkPhase::Idle);
    // The file too, well before the once-a-second flush is due.
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return journal->flushesDone() >= 2; }, 2000));
    EXPECT_LT(clock.elapsed(), UnsavedJournal::kSyncIntervalMs / 2);
}

TEST(JournalLocationTest, shouldGiveEachCopyItsOwnFileInTheStateFolder)
{
    qputenv("XDG_STATE_HOME", "/tmp/state-home");
    EXPECT_EQ(journalFolder(), QStringLiteral("/tmp/state-home/quorvel"));
    qputenv("XDG_STATE_HOME", "relative/ignored");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/inspector");
    EXPECT_EQ(journalFolder(), QStringLiteral("/home/inspector/.local/state/quorvel"));
    qputenv("HOME", home);
    qunsetenv("XDG_STATE_HOME");

    EXPECT_EQ(journalFileName(QString()), QStringLiteral("unsaved-readings.journal"));
    EXPECT_EQ(journalFileName(QStringLiteral("bench-2")), QStringLiteral("unsaved-readings-bench-2.journal"));
    const QString a = journalFileName(QStringLiteral("a b"));
    const QString b = journalFileName(QStringLiteral("a_b"));
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains(QLatin1Char(' ')));
    EXPECT_FALSE(journalFileName(QStringLiteral("../x")).contains(QLatin1Char('/')));
}
