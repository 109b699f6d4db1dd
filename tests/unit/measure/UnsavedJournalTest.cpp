// The journal follows the current group: it holds exactly the group while the
// group has unsaved readings, is gone when nothing needs keeping, and gives
// the same group back after a restart.

#include "measure/CurrentGroup.h"
#include "measure/journal/JournalRecovery.h"
#include "measure/journal/UnsavedJournal.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Fixture giving each test a fresh temporary folder, a journal path inside it and an empty
// CurrentGroup; each test builds its own UnsavedJournal on these, so nothing carries over between
// tests.
class UnsavedJournalTest : public ::testing::Test {
protected:
    // Reads and parses the file as it stands at this moment; a missing or unopenable file gives
    // empty contents, so tests that care whether the file exists call exists() instead.
    journal::JournalContents onDisk() const
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return journal::readJournal(f.readAll());
    }
    bool exists() const { return QFile::exists(path); }
    // Copies the group's readings into a vector so EXPECT_EQ can compare them with a literal list.
    std::vector<float> groupValues(const CurrentGroup& g) const { return {g.readings().begin(), g.readings().end()}; }

    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before its path is asked for; no file
    // is created here.
    QString path = dir.filePath(QStringLiteral("unsaved.journal"));
    CurrentGroup group;
};

} // namespace

TEST_F(UnsavedJournalTest, shouldHoldTheLiveReadingsUntilTheGroupIsSavedOrCleared)
{
    // Building the journal writes nothing, because an empty group has nothing to keep.
    UnsavedJournal journal(group, path);
    EXPECT_FALSE(exists());
    for (float v : {20.1f, 20.2f, 20.3f})
        group.appendLive(v);
    EXPECT_EQ(onDisk().group.values, (std::vector<float>{20.1f, 20.2f, 20.3f}));

    group.markStored(4, QDateTime::currentDateTime(), 1, QString());
    EXPECT_FALSE(exists()) << "saved readings need no journal";
    // A live reading after a stored group starts a new group, so the journal then holds only 30.0
    // and none of the three stored readings.
    group.appendLive(30.0f);   // starts a new group
    EXPECT_EQ(onDisk().group.values, std::vector<float>{30.0f});
    group.clear();
    EXPECT_FALSE(exists());
}

TEST_F(UnsavedJournalTest, shouldKeepADownloadedFileButNotAStoredGroup)
{
    UnsavedJournal journal(group, path);
    const std::vector<float> file{1.5f, 2.5f};
    // A downloaded file counts as unsaved: both its values are journaled, and unsavedCount() is 2.
    group.replaceWithFile(3, file);
    EXPECT_EQ(onDisk().group.values, file);
    EXPECT_EQ(onDisk().unsavedCount(), 2);

    const std::vector<float> stored{7.0f, 8.0f, 9.0f};
    group.replaceWithStored(12, stored, QDateTime::currentDateTime(), QString(), 1);
    EXPECT_FALSE(exists()) << "the database holds them";

    // After a live reading the journal keeps all four values and names stored group 12 as the
    // first origin, but only the live reading counts as unsaved.
    group.appendLive(10.0f);   // the stored group with one live reading after it
    const journal::JournalContents c = onDisk();
    EXPECT_EQ(c.group.values, (std::vector<float>{7.0f, 8.0f, 9.0f, 10.0f}));
    EXPECT_EQ(c.group.firstOrigin, (ReadingOrigin{ReadingSource::StoredGroup, 12}));
    EXPECT_EQ(c.unsavedCount(), 1);
}

TEST_F(UnsavedJournalTest, shouldGiveTheSameGroupBackAfterARestart)
{
    const std::vector<float> stored{7.0f, 8.0f};
    {
        UnsavedJournal journal(group, path);
        group.replaceWithStored(5, stored, QDateTime::currentDateTime(), QString(), 1);
        for (float v : {40.0f, 41.0f, 42.0f})
            group.appendLive(v);
        // Called before the journal leaves scope so the file is still there for the restart below.
        journal.keepForNextStart();
    }
    ASSERT_TRUE(exists()) << "an end without a question keeps the journal";
    const journal::JournalContents before = onDisk();

    CurrentGroup next;
    // Recovery reads the file on its own, before any journal follows the new group; 3 unsaved
    // shows that the two stored values are not counted.
    const RecoveredJournal recovered = recoverJournal(path);
    ASSERT_EQ(recovered.outcome, RecoveredJournal::Outcome::Readings);
    EXPECT_EQ(recovered.contents.unsavedCount(), 3);
    UnsavedJournal journal(next, path);
    restoreRecovered(recovered.contents, next, journal);

    EXPECT_EQ(groupValues(next), (std::vector<float>{7.0f, 8.0f, 40.0f, 41.0f, 42.0f}));
    EXPECT_EQ(next.countFrom(ReadingSource::StoredGroup), 2);
    EXPECT_EQ(next.unstoredCount(), 3);
    EXPECT_EQ(next.storedGroupNumber(), 0) << "no longer the stored group unchanged";
    // The journal holds the restored group, with the times of the readings' first run.
    const journal::JournalContents after = onDisk();
    // Restoring must keep sinceMs and lastMs from the file instead of stamping the restore time.
    EXPECT_EQ(after.group.values, before.group.values);
    EXPECT_EQ(after.group.sinceMs, before.group.sinceMs);
    EXPECT_EQ(after.group.lastMs, before.group.lastMs);
    // The new journal now follows next, so a later reading reaches the file.
    next.appendLive(43.0f);
    EXPECT_EQ(onDisk().group.values.back(), 43.0f);
}

TEST_F(UnsavedJournalTest, shouldCountARestoredDownloadedFileAsTheGaugesReadings)
{
    {
        UnsavedJournal journal(group, path);
        group.replaceWithFile(2, std::vector<float>{3.0f, 4.0f});
        journal.keepForNextStart();
    }
    CurrentGroup next;
    UnsavedJournal journal(next, path);
    restoreRecovered(recoverJournal(path).contents, next, journal);
    EXPECT_EQ(next.countFrom(ReadingSource::Gauge), 2) << "the file's slot did not outlive the run";
    EXPECT_EQ(next.downloadedFile(), 0);
}

TEST_F(UnsavedJournalTest, shouldLeaveNoJournalWhenDiscardedOrWithNothingUnsaved)
{
    {
        UnsavedJournal journal(group, path);
        group.appendLive(1.0f);
        // discard() removes the file even though a live reading is still unsaved.
        journal.discard();
    }
    EXPECT_FALSE(exists());
    // An earlier run's journal with only a stored group in it is deleted unasked.
    {
        CurrentGroup g;
        UnsavedJournal journal(g, path);
        g.appendLive(1.0f);
        journal.keepForNextStart();
    }
    // WriteOnly truncates the journal left above, so the file holds only the hand-built contents
    // written next.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    journal::GroupSnapshot stored;
    stored.values = {1.0f};
    stored.firstPart = 1;
    stored.firstOrigin = {ReadingSource::StoredGroup, 3};
    // A header and one begin record whose only value comes from stored group 3: nothing is
    // unsaved, so recovery reports Nothing and deletes the file.
    f.write(journal::header() + journal::beginRecord(stored));
    f.close();
    EXPECT_EQ(recoverJournal(path).outcome, RecoveredJournal::Outcome::Nothing);
    EXPECT_FALSE(exists());
}

TEST_F(UnsavedJournalTest, shouldKeepADamagedJournalAsideUnderAFreeName)
{
    // Runs twice: on the second pass ".damaged" is taken, so the copy goes to ".damaged.2".
    for (int i = 0; i < 2; ++i) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a journal at all");
        f.close();
        const RecoveredJournal r = recoverJournal(path);
        EXPECT_EQ(r.outcome, RecoveredJournal::Outcome::SetAside);
        EXPECT_EQ(r.keptAs, i == 0 ? path + QStringLiteral(".damaged") : path + QStringLiteral(".damaged.2"));
        EXPECT_TRUE(QFile::exists(r.keptAs));
        EXPECT_FALSE(exists());
    }
}

TEST_F(UnsavedJournalTest, shouldSayOnceThatItCannotWriteAndRecoverAfterwards)
{
    // The folder does not exist, so every write to this path fails.
    const QString blocked = dir.filePath(QStringLiteral("missing-folder/unsaved.journal"));
    UnsavedJournal journal(group, blocked);
    QSignalSpy failures(&journal, &UnsavedJournal::writeFailed);
    for (int i = 0; i < 5; ++i)
        group.appendLive(float(i));
    // Five failing writes raise writeFailed only once; its arguments are the path and a non-empty
    // reason.
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), blocked);
    EXPECT_FALSE(failures.at(0).at(1).toString().isEmpty());
    // Once the folder is there, the next reading brings the whole group back.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("missing-folder")));
    // With the folder in place, one more reading writes all six values, 0 to 5, not only the
    // newest.
    group.appendLive(5.0f);
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(journal::readJournal(f.readAll()).group.values, (std::vector<float>{0, 1, 2, 3, 4, 5}));
}

TEST_F(UnsavedJournalTest, shouldPutTheFileOnTheDiskWithinASecond)
{
    UnsavedJournal journal(group, path);
    group.appendLive(1.0f);
    QSignalSpy none(&journal, &UnsavedJournal::writeFailed);
    // The new file's folder is flushed at once, the file when the sync timer
    // is due; both on the flushing thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return journal.flushesDone() >= 2; }, 3 * UnsavedJournal::kSyncIntervalMs));
    EXPECT_EQ(none.count(), 0);
}
