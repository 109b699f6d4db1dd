// What a user reads when the store fails: each kind of failure in the words
// of what was asked for, naming the group and the numbers involved.

#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

StoreError error(StoreErrorKind kind, int gid = 0, qint64 count = 0, const char* engine = "")
{
    StoreError e = storeError(kind, gid, count);
    e.engineText = QString::fromLatin1(engine);
    return e;
}

TEST(StoreMessagesTest, shouldSayWhatFailedWhatWasLeftAndWhatToDo)
{
    DatabaseConfig config;
    config.file = QStringLiteral("/data/Qr.mdb");
    StoreError unreadReadings = error(StoreErrorKind::Engine, 4, 0, "disk I/O error");
    unreadReadings.inReadings = true;
    StoreError noTime = error(StoreErrorKind::IncompleteGroup, 9);
    noTime.missing = MissingValue::Time;
    const struct {
        const char* name;
        StoreTask task;
        StoreError error;
        QStringList says;
    } cases[] = {
        {"not open", StoreTask::Delete, error(StoreErrorKind::NotOpen), {"The records database is not open."}},
        {"save, engine", StoreTask::Save, error(StoreErrorKind::Engine, 0, 0, "disk full"),
         {"Saving the group failed: disk full", "Nothing of it was stored", "press save again"}},
        {"save, held by a station", StoreTask::Save, error(StoreErrorKind::HeldByStation),
         {"another station is holding", "Press Save again in a moment", "60 seconds"}},
        {"modify, server slow", StoreTask::Modify, error(StoreErrorKind::ServerTimedOut, 7),
         {"The group 7 could not be changed", "within 30 seconds", "It is as it was"}},
        {"delete, in use", StoreTask::Delete, error(StoreErrorKind::InUse, 3, 0, "database is locked"),
         {"The group 3 could not be deleted", "in use by another program (database is locked)", "It is still there"}},
        {"load, damaged", StoreTask::Load, error(StoreErrorKind::Damaged, 2, 0, "malformed"),
         {"The group 2 cannot be read", "is damaged (malformed)", "backup"}},
        {"load, readings unread", StoreTask::Load, unreadReadings,
         {"The readings of group 4 cannot all be read", "the current readings are as they were"}},
        {"load, gone", StoreTask::Load, error(StoreErrorKind::NoSuchGroup, 5),
         {"The group 5 is no longer in the records database."}},
        {"export, no such group", StoreTask::Export, error(StoreErrorKind::NoSuchGroup, 99),
         {"There is no group 99 in the records", "Qr.mdb"}},
        {"load, no time", StoreTask::Load, noTime, {"The group 9 has no valid date-time (\u65f6\u95f4)", "Modify Parameters"}},
        {"save, long comment", StoreTask::Save, error(StoreErrorKind::CommentTooLong, 0, 51),
         {"A comment holds at most 50 characters."}},
        {"modify, long comment", StoreTask::Modify, error(StoreErrorKind::CommentTooLong, 1, 51),
         {"at most 50 characters; this one has 51"}},
        {"save, numbers used up", StoreTask::Save, error(StoreErrorKind::NumbersUsedUp, 0, 2147483647),
         {"already holds group 2147483647", "--init-database"}},
        {"import, numbers used up", StoreTask::Import, error(StoreErrorKind::NumbersUsedUp, 12, 2147483647),
         {"no free number above 2147483647 for the group 12", "Nothing was stored."}},
        {"list, engine without words", StoreTask::List, error(StoreErrorKind::Engine),
         {"The saved groups cannot be listed: unknown database error"}},
    };
    for (const auto& c : cases) {
        const QString text = storeMessage(c.task, c.error, config);
        for (const QString& part : c.says)
            EXPECT_TRUE(text.contains(part)) << c.name << ": " << text.toStdString();
    }
}

TEST(StoreMessagesTest, shouldSayHowManyReadingsOfAnOversizedGroupWereLoaded)
{
    LoadedGroup g;
    g.gid = 8;
    g.readings.resize(RecordsStore::kMaxLoadedReadings);
    g.storedCount = 70000;
    EXPECT_EQ(firstPartMessage(g), QStringLiteral("The group 8 holds 70000 readings, more than the 65530 a group can "
                                                  "hold; the first 65530 were loaded."));
}

} // namespace
