#include "records/ui/StoreMessages.h"

#include "records/GroupCsvFile.h"
#include "records/RecordsStore.h"
#include "records/StoreFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <limits>

namespace quorvel {

namespace {

// The parts of a failed read or write's message.
struct Wording {
    QString failed;        // "Saving the group failed"
    QString nothingDone;   // "Nothing of it was stored"
    QString retry;         // "Press Save again"
};

Wording wordingOf(StoreTask task, const StoreError& e)
{
    switch (task) {
    case StoreTask::NextNumber:
        return {QCoreApplication::translate("Records", "The next group number cannot be read"), QCoreApplication::translate("Records", "Nothing was changed"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::Save:
        return {QCoreApplication::translate("Records", "Saving the group failed"), QCoreApplication::translate("Records", "Nothing of it was stored"), QCoreApplication::translate("Records", "Press Save again")};
    case StoreTask::List:
        return {QCoreApplication::translate("Records", "The saved groups cannot be listed"), QCoreApplication::translate("Records", "Nothing was changed"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::Load:
    case StoreTask::Export:
        if (e.inReadings)
            return {QCoreApplication::translate("Records", "The readings of group %1 cannot all be read").arg(e.gid),
                    QCoreApplication::translate("Records", "Nothing was loaded; the current readings are as they were"), QCoreApplication::translate("Records", "Try again")};
        return {QCoreApplication::translate("Records", "The group %1 cannot be read").arg(e.gid), QCoreApplication::translate("Records", "Nothing was loaded"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::Modify:
        return {QCoreApplication::translate("Records", "The group %1 could not be changed").arg(e.gid), QCoreApplication::translate("Records", "It is as it was"), QCoreApplication::translate("Records", "Press Save again")};
    case StoreTask::Delete:
        return {QCoreApplication::translate("Records", "The group %1 could not be deleted").arg(e.gid), QCoreApplication::translate("Records", "It is still there"), QCoreApplication::translate("Records", "Try again")};
    case StoreTask::Import:
        return {QCoreApplication::translate("Records", "Importing the groups failed"), QCoreApplication::translate("Records", "None of them was stored"), QCoreApplication::translate("Records", "Try again")};
    }
    return {};
}

QString engineWords(const StoreError& e)
{
    return e.engineText.isEmpty() ? QCoreApplication::translate("Records", "unknown database error") : e.engineText;
}

// A failed read or write: what happened, that nothing was done, and what to do.
QString faultMessage(const StoreError& e, const Wording& w)
{
    switch (e.kind) {
    case StoreErrorKind::HeldByStation:
        return QCoreApplication::translate("Records", "%1: another station is holding the records database. It has been saving for more "
                  "than %2 seconds, or it stopped in the middle of a save.\r\n%3. %4 in a moment; "
                  "a station that stopped loses its hold after %5 seconds.")
            .arg(w.failed).arg(kLockWaitSeconds).arg(w.nothingDone, w.retry).arg(kStalledStationSeconds);
    case StoreErrorKind::ServerTimedOut:
        return QCoreApplication::translate("Records", "%1: the database server did not finish within %2 seconds.\r\n%3. Check the server "
                  "and the network, then %4.")
            .arg(w.failed).arg(kStatementSeconds).arg(w.nothingDone, w.retry.toLower());
    case StoreErrorKind::Damaged:
        return QCoreApplication::translate("Records", "%1: the records database is damaged (%2).\r\n%3. Close the program and restore the "
                  "file from your latest backup copy.")
            .arg(w.failed, engineWords(e), w.nothingDone);
    case StoreErrorKind::InUse:
        return QCoreApplication::translate("Records", "%1: the records database is in use by another program (%2).\r\n%3. Close the other "
                  "program, then %4.")
            .arg(w.failed, engineWords(e), w.nothingDone, w.retry.toLower());
    default:
        break;
    }
    return QCoreApplication::translate("Records", "%1: %2\r\n%3; check the records database, then %4.")
        .arg(w.failed, engineWords(e), w.nothingDone, w.retry.toLower());
}

QString missingValueName(MissingValue missing)
{
    switch (missing) {
    case MissingValue::ProbeType: return QCoreApplication::translate("Records", "probe type (\u63a2\u5934)");
    case MissingValue::Comment: return QCoreApplication::translate("Records", "comment (\u5907\u6ce8)");
    case MissingValue::Time:
    case MissingValue::None: break;
    }
    return QCoreApplication::translate("Records", "valid date-time (\u65f6\u95f4)");
}

QString usedUpMessage(StoreTask task, const StoreError& e, const DatabaseConfig& config)
{
    if (task == StoreTask::Import)
        return QCoreApplication::translate("Records", "The group numbers are used up: the records %1 has no free "
                  "number above %2 for the group %3.\r\nNothing was stored.")
            .arg(config.describe()).arg(e.count).arg(e.gid);
    return QCoreApplication::translate("Records", "The group numbers are used up: the records %1 already holds group %2, and %3 is the "
              "highest number a group can have.\r\nNothing was stored. Save into a new records "
              "database (made with \"quorvel --init-database\"), or delete the group %2 if it is "
              "not needed.")
        .arg(config.describe(), QString::number(e.count))
        .arg(std::numeric_limits<int>::max());
}

} // namespace

QString storeMessage(StoreTask task, const StoreError& e, const DatabaseConfig& config)
{
    switch (e.kind) {
    case StoreErrorKind::None:
        return QString();
    case StoreErrorKind::NotOpen:
        return QCoreApplication::translate("Records", "The records database is not open.");
    case StoreErrorKind::NoSuchGroup:
        if (task == StoreTask::Export)
            return QCoreApplication::translate("Records", "There is no group %1 in the records %2.").arg(e.gid).arg(config.describe());
        return QCoreApplication::translate("Records", "The group %1 is no longer in the records database.").arg(e.gid);
    case StoreErrorKind::IncompleteGroup:
        return QCoreApplication::translate("Records", "The group %1 has no %2, so it was not loaded.\r\n"
                  "Give it one with \"Modify Parameters\" and load it again.")
            .arg(e.gid).arg(missingValueName(e.missing));
    case StoreErrorKind::CommentTooLong:
        if (task == StoreTask::Modify)
            return QCoreApplication::translate("Records", "A comment holds at most %1 characters; this one has %2. Shorten it and save again.")
                .arg(RecordsStore::kMaxCommentLength).arg(e.count);
        return QCoreApplication::translate("Records", "A comment holds at most %1 characters.").arg(RecordsStore::kMaxCommentLength);
    case StoreErrorKind::NumbersUsedUp:
        return usedUpMessage(task, e, config);
    default:
        break;
    }
    return faultMessage(e, wordingOf(task, e));
}

QString firstPartMessage(const LoadedGroup& g)
{
    return QCoreApplication::translate("Records", "The group %1 holds %2 readings, more than the %3 a group can hold; "
              "the first %3 were loaded.")
        .arg(g.gid).arg(g.storedCount).arg(RecordsStore::kMaxLoadedReadings);
}

QString csvMessage(const CsvOutcome& o, const QString& fileName, const DatabaseConfig& config)
{
    if (o.fault != CsvOutcome::Fault::Database && o.fault != CsvOutcome::Fault::NoSuchGroup)
        return o.message;
    return QCoreApplication::translate("Records", "%1\r\nThe CSV file \"%2\" was not written.")
        .arg(storeMessage(StoreTask::Export, o.storeError, config), QDir::toNativeSeparators(fileName));
}

} // namespace quorvel
