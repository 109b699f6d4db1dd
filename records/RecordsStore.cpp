#include "records/RecordsStore.h"

#include <QCoreApplication>

#include "platform/DateTimeText.h"
#include "records/StoreConnection.h"
#include "records/StoreFaults.h"
#include "records/StoreSchema.h"
#include "records/StoredTime.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <limits>
#include <numeric>
#include <set>
#include <vector>

namespace quorvel {

namespace {

QAtomicInt connectionCounter;
constexpr int kRowsPerInsert = 300;   // 900 parameters, well inside every engine's limit

// Checked on its own: PostgreSQL takes the table locks already when it
// prepares, and an unprepared query would fail later with a baffling text.
bool prepare(QSqlQuery& q, const QString& sql, QSqlError* why)
{
    if (q.prepare(sql))
        return true;
    *why = q.lastError();
    return false;
}

bool run(QSqlQuery& q, QSqlError* why)
{
    if (q.exec())
        return true;
    *why = q.lastError();
    return false;
}

const QString kHighestSelect = QStringLiteral("SELECT MAX(\"GID\") FROM \"group\"");

} // namespace

double storedReading(float value)
{
    // QString::asprintf ignores the locale, so the point stays a point.
    return QString::asprintf("%.2f", double(value)).toDouble();
}

RecordsStore::RecordsStore(DatabaseConfig config)
    : m_config(std::move(config)),
      m_connectionName(QStringLiteral("quorvel-records-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

RecordsStore::~RecordsStore()
{
    close();
}

QSqlDatabase RecordsStore::db() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool RecordsStore::isOpen() const
{
    return m_open;
}

bool RecordsStore::open(QString* error)
{
    close();
    m_heldElsewhere = false;
    bool ok;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(m_config.isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                   m_connectionName);
        ok = m_config.isPostgres() ? openPostgresConnection(d, m_config, error)
                                   : openSqliteConnection(d, m_config.resolvedFile(), error, &m_heldElsewhere);
        if (ok && !StoreSchema::checkTables(d, m_config.isPostgres(), error)) {
            *error = QCoreApplication::translate("Records", "The records %1 does not have the expected tables. %2\r\n"
                                    "Use a records database made with \"quorvel --init-database\".")
                         .arg(m_config.describe(), *error);
            ok = false;
        }
        if (!ok)
            d.close();
    }
    if (!ok)
        QSqlDatabase::removeDatabase(m_connectionName);
    m_open = ok;
    return ok;
}

void RecordsStore::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase d = db();
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_open = false;
}

std::optional<int> RecordsStore::numberAfterHighest(QSqlDatabase& d, QSqlError* engineError, QString* usedUp)
{
    QSqlQuery q(d);
    q.setForwardOnly(true);
    if (!q.exec(kHighestSelect) || !q.next()) {
        *engineError = q.lastError().isValid() ? q.lastError() : QSqlError(QCoreApplication::translate("Records", "no highest group number"));
        return std::nullopt;
    }
    if (q.value(0).isNull())
        return 1;
    bool isNumber = false;
    const qlonglong highest = q.value(0).toLongLong(&isNumber);
    if (!isNumber || highest < std::numeric_limits<int>::min()) {
        // Only a file filled by another program can hold such a number.
        *engineError = QSqlError(QCoreApplication::translate("Records", "the highest group number, \"%1\", is not a group number")
                                     .arg(q.value(0).toString()));
        return std::nullopt;
    }
    if (highest < std::numeric_limits<int>::max())
        return int(highest + 1);
    *usedUp = QCoreApplication::translate("Records", "The group numbers are used up: the records %1 already holds group %2, and %3 is the "
                             "highest number a group can have.\r\nNothing was stored. Save into a new records "
                             "database (made with \"quorvel --init-database\"), or delete the group %2 if it is "
                             "not needed.")
                  .arg(m_config.describe(), q.value(0).toString())
                  .arg(std::numeric_limits<int>::max());
    return std::nullopt;
}

std::optional<int> RecordsStore::nextGroupNumber(QString* error)
{
    if (!m_open) {
        *error = QCoreApplication::translate("Records", "The records database is not open.");
        return std::nullopt;
    }
    QSqlDatabase d = db();
    QSqlError engineError;
    const auto next = numberAfterHighest(d, &engineError, error);
    if (!next && engineError.isValid())
        *error = faultMessage(engineError, QCoreApplication::translate("Records", "The next group number cannot be read"),
                              QCoreApplication::translate("Records", "Nothing was changed"), QCoreApplication::translate("Records", "Try again"));
    return next;
}

bool RecordsStore::fail(QSqlDatabase& d, const QSqlError& why, QString* error)
{
    d.rollback();
    *error = faultMessage(why, QCoreApplication::translate("Records", "Saving the group failed"), QCoreApplication::translate("Records", "Nothing of it was stored"),
                          QCoreApplication::translate("Records", "Press Save again"));
    return false;
}

bool RecordsStore::saveGroup(const GroupParams& params, const float* readings, int count, int* gid, QString* error)
{
    *gid = 0;
    if (count <= 0)
        return true;
    if (!m_open) {
        *error = QCoreApplication::translate("Records", "The records database is not open.");
        return false;
    }
    if (params.comment.size() > kMaxCommentLength) {
        *error = QCoreApplication::translate("Records", "A comment holds at most %1 characters.").arg(kMaxCommentLength);
        return false;
    }
    QSqlDatabase d = db();
    if (!d.transaction())
        return fail(d, d.lastError(), error);
    QSqlQuery q(d);
    // Stations sharing a server must not pick the same number: the lock
    // holds the others back until this group is committed.
    if (m_config.isPostgres() && !q.exec(QStringLiteral("LOCK TABLE \"group\" IN EXCLUSIVE MODE")))
        return fail(d, q.lastError(), error);
    QSqlError why;
    QString usedUp;
    const auto next = numberAfterHighest(d, &why, &usedUp);
    if (!next && !usedUp.isEmpty()) {
        d.rollback();
        *error = usedUp;
        return false;
    }
    if (!next || !insertGroupRow(d, *next, params, &why) || !insertReadings(d, *next, readings, count, &why))
        return fail(d, why, error);
    if (!d.commit())
        return fail(d, d.lastError(), error);
    *gid = *next;
    return true;
}

bool RecordsStore::insertGroupRow(QSqlDatabase& d, int gid, const GroupParams& params, QSqlError* why)
{
    QSqlQuery q(d);
    // A file written by an older program may hold readings under a number
    // whose group is gone; they must not join the new group.
    if (!prepare(q, QStringLiteral("DELETE FROM \"data\" WHERE \"GID\" = ?"), why))
        return false;
    q.addBindValue(gid);
    if (!run(q, why))
        return false;
    const QString time = m_config.isPostgres() ? QStringLiteral("CAST(? AS timestamp)") : QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO \"group\" (\"GID\", \"Time\", \"Sen\", \"Rem\") VALUES (?, %1, ?, ?)");
    if (!prepare(q, insert.arg(time), why))
        return false;
    q.addBindValue(gid);
    q.addBindValue(storedTimeText(params.time));
    q.addBindValue(params.probeType);
    q.addBindValue(params.comment.isNull() ? QStringLiteral("") : params.comment);
    return run(q, why);
}

bool RecordsStore::insertReadings(QSqlDatabase& d, int gid, const float* readings, int count, QSqlError* why)
{
    int written = 0;
    return insertReadingRows(d, gid, count, [readings](int i) { return ReadingRow{i + 1, storedReading(readings[i])}; },
                             &written, why);
}

// The readings go in batches of kRowsPerInsert rows per statement; the test
// hook counts every reading this store wrote in the transaction (written).
bool RecordsStore::insertReadingRows(QSqlDatabase& d, int gid, int count, const std::function<ReadingRow(int)>& row,
                                     int* written, QSqlError* why)
{
    QSqlQuery q(d);
    int preparedRows = 0;
    for (int done = 0; done < count;) {
        int rows = std::min(kRowsPerInsert, count - done);
        if (m_failAfterReadings >= 0) {
            if (*written >= m_failAfterReadings) {
                *why = QSqlError(QStringLiteral("failure injected by a test"));
                return false;
            }
            rows = std::min(rows, m_failAfterReadings - *written);
        }
        if (rows != preparedRows) {
            const QStringList tuples(rows, QStringLiteral("(?, ?, ?)"));
            const QString insert = QStringLiteral("INSERT INTO \"data\" (\"GID\", \"DID\", \"Data\") VALUES ");
            if (!prepare(q, insert + tuples.join(QLatin1Char(',')), why))
                return false;
            preparedRows = rows;
        }
        for (int i = 0; i < rows; ++i) {
            const ReadingRow r = row(done + i);
            q.addBindValue(gid);
            q.addBindValue(r.did);
            q.addBindValue(r.value);
        }
        if (!run(q, why))
            return false;
        done += rows;
        *written += rows;
    }
    return true;
}

namespace {

QString timeSelect(bool postgres)
{
    // Naive text, whatever the server's DateStyle or the driver's time zone.
    return postgres ? QStringLiteral("to_char(\"Time\", 'YYYY-MM-DD HH24:MI:SS.MS')") : QStringLiteral("\"Time\"");
}

GroupRow rowFrom(const QSqlQuery& q)
{
    GroupRow r;
    r.gid = q.value(0).toInt();
    if (const auto t = timeFromStored(q.value(1)))
        r.time = *t;
    // A probe number that is not a number (SQLite lets any text in) counts as missing.
    bool isNumber = false;
    if (const int probeType = q.value(2).toInt(&isNumber); isNumber && !q.value(2).isNull())
        r.probeType = probeType;
    if (!q.value(3).isNull())
        r.comment = q.value(3).toString();
    return r;
}

} // namespace

bool RecordsStore::listGroups(QList<GroupRow>* rows, QString* error)
{
    rows->clear();
    if (!m_open) {
        *error = QCoreApplication::translate("Records", "The records database is not open.");
        return false;
    }
    QSqlQuery q(db());
    q.setForwardOnly(true);
    QSqlError why;
    if (prepare(q, QStringLiteral("SELECT \"GID\", %1, \"Sen\", \"Rem\" FROM \"group\" ORDER BY \"GID\"")
                       .arg(timeSelect(m_config.isPostgres())), &why)
        && run(q, &why)) {
        while (q.next())
            rows->append(rowFrom(q));
        why = q.lastError();   // next() ends early on an error too
    }
    if (why.isValid()) {
        rows->clear();
        *error = faultMessage(why, QCoreApplication::translate("Records", "The saved groups cannot be listed"),
                              QCoreApplication::translate("Records", "Nothing was changed"), QCoreApplication::translate("Records", "Try again"));
        return false;
    }
    return true;
}

ReadResult RecordsStore::readGroupRow(int gid, GroupRow* row, QString* error)
{
    QSqlQuery q(db());
    QSqlError why;
    const bool prepared = prepare(q, QStringLiteral("SELECT \"GID\", %1, \"Sen\", \"Rem\" FROM \"group\" WHERE \"GID\" = ?")
                                         .arg(timeSelect(m_config.isPostgres())), &why);
    q.addBindValue(gid);
    if (!prepared || !run(q, &why) || (!q.next() && q.lastError().isValid())) {
        *error = faultMessage(why.isValid() ? why : q.lastError(), QCoreApplication::translate("Records", "The group %1 cannot be read").arg(gid),
                              QCoreApplication::translate("Records", "Nothing was loaded"), QCoreApplication::translate("Records", "Try again"));
        return ReadResult::Failed;
    }
    if (!q.isValid()) {
        *error = QCoreApplication::translate("Records", "The group %1 is no longer in the records database.").arg(gid);
        return ReadResult::NoSuchGroup;
    }
    *row = rowFrom(q);
    return ReadResult::Read;
}

bool RecordsStore::readReadings(int gid, int keep, std::vector<float>* values, int* total, QString* error)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    QSqlError why;
    const bool prepared = prepare(q, QStringLiteral("SELECT \"Data\" FROM \"data\" WHERE \"GID\" = ? ORDER BY \"DID\""), &why);
    q.addBindValue(gid);
    values->reserve(1024);
    *total = 0;
    if (prepared && run(q, &why)) {
        while (q.next()) {
            if (++*total <= keep)
                values->push_back(q.value(0).toFloat());
        }
        why = q.lastError();   // next() ends early on an error too
    }
    if (why.isValid()) {
        *error = faultMessage(why, QCoreApplication::translate("Records", "The readings of group %1 cannot all be read").arg(gid),
                              QCoreApplication::translate("Records", "Nothing was loaded; the current readings are as they were"),
                              QCoreApplication::translate("Records", "Try again"));
        return false;
    }
    return true;
}

LoadResult RecordsStore::loadGroup(int gid, CurrentGroup& cur, QString* message)
{
    GroupRow row;
    if (!m_open) {
        *message = QCoreApplication::translate("Records", "The records database is not open.");
        return LoadResult::Failed;
    }
    if (readGroupRow(gid, &row, message) != ReadResult::Read)
        return LoadResult::Failed;
    QString missing;
    if (!row.probeType.isValid() || row.probeType.toInt() < 0 || row.probeType.toInt() > 255)
        missing = QCoreApplication::translate("Records", "probe type (\u63a2\u5934)");
    else if (!row.comment.isValid())
        missing = QCoreApplication::translate("Records", "comment (\u5907\u6ce8)");
    else if (!row.time.isValid())
        missing = QCoreApplication::translate("Records", "valid date-time (\u65f6\u95f4)");
    if (!missing.isEmpty()) {
        *message = QCoreApplication::translate("Records", "The group %1 has no %2, so it was not loaded.\r\n"
                                  "Give it one with \"Modify Parameters\" and load it again.").arg(gid).arg(missing);
        return LoadResult::Failed;
    }
    std::vector<float> values;
    int total = 0;
    if (!readReadings(gid, CurrentGroup::kMaxCount, &values, &total, message))
        return LoadResult::Failed;
    // Only now, with everything read, does the current group change.
    cur.probeType = uint8_t(row.probeType.toInt());
    cur.comment = row.comment.toString();
    cur.time = daysFromDateTime(row.time.toDateTime());
    std::copy(values.begin(), values.end(), cur.readings.begin() + 1);
    cur.count = uint16_t(values.size());
    if (total > CurrentGroup::kMaxCount) {
        *message = QCoreApplication::translate("Records", "The group %1 holds %2 readings, more than the %3 a group can hold; "
                                  "the first %3 were loaded.").arg(gid).arg(total).arg(CurrentGroup::kMaxCount);
        return LoadResult::LoadedFirstPart;
    }
    return LoadResult::Loaded;
}

ReadResult RecordsStore::readStoredGroup(int gid, StoredGroup* group, QString* error)
{
    if (!m_open) {
        *error = QCoreApplication::translate("Records", "The records database is not open.");
        return ReadResult::Failed;
    }
    StoredGroup read;
    const ReadResult found = readGroupRow(gid, &read.row, error);
    if (found == ReadResult::NoSuchGroup)
        *error = QCoreApplication::translate("Records", "There is no group %1 in the records %2.").arg(gid).arg(m_config.describe());
    if (found != ReadResult::Read)
        return found;
    int total = 0;
    if (!readReadings(gid, std::numeric_limits<int>::max(), &read.readings, &total, error))
        return ReadResult::Failed;
    *group = std::move(read);
    return ReadResult::Read;
}

bool RecordsStore::updateGroup(int gid, const GroupParams& params, QString* error)
{
    if (!m_open) {
        *error = QCoreApplication::translate("Records", "The records database is not open.");
        return false;
    }
    if (!params.keepComment && params.comment.size() > kMaxCommentLength) {
        *error = QCoreApplication::translate("Records", "A comment holds at most %1 characters; this one has %2. Shorten it and save again.")
                     .arg(kMaxCommentLength).arg(params.comment.size());
        return false;
    }
    const QString time = m_config.isPostgres() ? QStringLiteral("CAST(? AS timestamp)") : QStringLiteral("?");
    const QString comment = params.keepComment ? QString() : QStringLiteral(", \"Rem\" = ?");
    QSqlQuery q(db());
    QSqlError why;
    const QString update = QStringLiteral("UPDATE \"group\" SET \"Time\" = %1, \"Sen\" = ?%2 WHERE \"GID\" = ?");
    const bool prepared = prepare(q, update.arg(time, comment), &why);
    q.addBindValue(storedTimeText(params.time));
    q.addBindValue(params.probeType);
    if (!params.keepComment)
        q.addBindValue(params.comment.isNull() ? QStringLiteral("") : params.comment);
    q.addBindValue(gid);
    if (!prepared || !run(q, &why)) {
        *error = faultMessage(why, QCoreApplication::translate("Records", "The group %1 could not be changed").arg(gid),
                              QCoreApplication::translate("Records", "It is as it was"), QCoreApplication::translate("Records", "Press Save again"));
        return false;
    }
    if (q.numRowsAffected() != 1) {
        *error = QCoreApplication::translate("Records", "The group %1 is no longer in the records database.").arg(gid);
        return false;
    }
    return true;
}

bool RecordsStore::deleteGroup(int gid, QString* error)
{
    if (!m_open) {
        *error = QCoreApplication::translate("Records", "The records database is not open.");
        return false;
    }
    QSqlDatabase d = db();
    QSqlError why;
    bool ok = d.transaction();
    if (!ok)
        why = d.lastError();
    // The readings go explicitly: an older file may have no cascading key.
    for (const QString& table : {QStringLiteral("data"), QStringLiteral("group")}) {
        if (!ok)
            break;
        QSqlQuery q(d);
        ok = prepare(q, QStringLiteral("DELETE FROM \"%1\" WHERE \"GID\" = ?").arg(table), &why);
        q.addBindValue(gid);
        ok = ok && run(q, &why);
    }
    if (ok && !d.commit()) {
        ok = false;
        why = d.lastError();
    }
    if (!ok) {
        d.rollback();
        *error = faultMessage(why, QCoreApplication::translate("Records", "The group %1 could not be deleted").arg(gid),
                              QCoreApplication::translate("Records", "It is still there"), QCoreApplication::translate("Records", "Try again"));
    }
    return ok;
}

bool RecordsStore::numberImportedGroups(QSqlDatabase& d, std::vector<ImportedGroup>& groups, QSqlError* why,
                                        QString* usedUp)
{
    std::set<qlonglong> used;
    QSqlQuery q(d);
    q.setForwardOnly(true);
    if (!prepare(q, QStringLiteral("SELECT \"GID\" FROM \"group\""), why) || !run(q, why))
        return false;
    while (q.next()) {
        bool isNumber = false;
        const qlonglong gid = q.value(0).toLongLong(&isNumber);
        if (isNumber)
            used.insert(gid);
    }
    if (q.lastError().isValid()) {
        *why = q.lastError();
        return false;
    }
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&groups](size_t a, size_t b) { return groups[a].oldGid < groups[b].oldGid; });
    std::vector<size_t> renumbered;
    for (const size_t i : order) {
        if (used.insert(groups[i].oldGid).second)
            groups[i].newGid = groups[i].oldGid;
        else
            renumbered.push_back(i);
    }
    qlonglong highest = used.empty() ? 0 : std::max<qlonglong>(*used.rbegin(), 0);
    for (const size_t i : renumbered) {
        if (highest >= std::numeric_limits<int>::max()) {
            *usedUp = QCoreApplication::translate("Records", "The group numbers are used up: the records %1 has no free "
                                                             "number above %2 for the group %3.\r\nNothing was stored.")
                          .arg(m_config.describe()).arg(highest).arg(groups[i].oldGid);
            return false;
        }
        groups[i].newGid = int(++highest);
    }
    return true;
}

bool RecordsStore::insertImportedReadings(QSqlDatabase& d, int gid, const std::vector<ImportedReading>& readings,
                                          int* written, QSqlError* why)
{
    return insertReadingRows(
        d, gid, int(readings.size()),
        [&readings](int i) { return ReadingRow{readings[size_t(i)].did, readings[size_t(i)].value}; }, written, why);
}

bool RecordsStore::importGroups(std::vector<ImportedGroup>& groups, QString* error)
{
    if (!m_open) {
        *error = QCoreApplication::translate("Records", "The records database is not open.");
        return false;
    }
    QSqlDatabase d = db();
    QSqlError why;
    QString usedUp;
    bool ok = d.transaction();
    if (!ok)
        why = d.lastError();
    QSqlQuery lock(d);
    // Like a save: stations sharing the server must not take the same numbers.
    if (ok && m_config.isPostgres() && !lock.exec(QStringLiteral("LOCK TABLE \"group\" IN EXCLUSIVE MODE"))) {
        ok = false;
        why = lock.lastError();
    }
    ok = ok && numberImportedGroups(d, groups, &why, &usedUp);
    int written = 0;
    for (size_t i = 0; ok && i < groups.size(); ++i) {
        const ImportedGroup& g = groups[i];
        ok = insertGroupRow(d, g.newGid, {g.time, g.probeType, g.comment}, &why)
             && insertImportedReadings(d, g.newGid, g.readings, &written, &why);
    }
    if (ok && !d.commit()) {
        ok = false;
        why = d.lastError();
    }
    if (!ok) {
        d.rollback();
        for (ImportedGroup& g : groups)
            g.newGid = 0;
        *error = !usedUp.isEmpty()
                     ? usedUp
                     : faultMessage(why, QCoreApplication::translate("Records", "Importing the groups failed"),
                                    QCoreApplication::translate("Records", "None of them was stored"),
                                    QCoreApplication::translate("Records", "Try again"));
    }
    return ok;
}

} // namespace quorvel
