#include "records/RecordsStore.h"

#include "platform/LogCategories.h"
#include "records/BackgroundFileCheck.h"
#include "records/InspectionTable.h"
#include "records/SqliteFileCheck.h"
#include "records/StoreConnection.h"
#include "records/StoreSchema.h"
#include "records/StoreTransaction.h"
#include "records/StoredTime.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

QAtomicInt connectionCounter;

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

// A value as PostgreSQL reads it inside an array literal: exact, with a point.
QString arrayNumber(double value)
{
    return QString::number(value, 'g', 17);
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

MissingValue missingValueOf(const GroupRow& row)
{
    if (!row.probeType.isValid() || row.probeType.toInt() < 0 || row.probeType.toInt() > 255)
        return MissingValue::ProbeType;
    if (!row.comment.isValid())
        return MissingValue::Comment;
    if (!row.time.isValid())
        return MissingValue::Time;
    return MissingValue::None;
}

} // namespace

double storedReading(float value)
{
    // QString::asprintf ignores the locale, so the point stays a point.
    return QString::asprintf("%.2f", double(value)).toDouble();
}

RecordsStore::RecordsStore(DatabaseConfig config)
    : m_config(std::move(config)),
      m_dialect(StoreDialect::of(m_config.isPostgres())),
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

void RecordsStore::noteOwnWrite()
{
    if (m_sound)
        m_sound = fileStamp(m_config.resolvedFile());
}

StoreError RecordsStore::notOpen() const
{
    return storeError(StoreErrorKind::NotOpen);
}

StoreError RecordsStore::failure(const QSqlError& why)
{
    StoreError e = storeErrorOf(why);
    if (e.kind == StoreErrorKind::Damaged)
        m_sawDamage = true;
    qCDebug(lcRecords) << "store error:" << debugText(e);
    return e;
}

StoreError RecordsStore::open()
{
    close();
    m_sawDamage = false;
    // The check started with the window holds the file locked while it runs;
    // once it ends, the file is usually found checked and opens at once.
    if (!m_config.isPostgres())
        waitForBackgroundChecks();
    StoreError e;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(m_dialect.driver(), m_connectionName);
        e = m_config.isPostgres() ? openPostgresConnection(d, m_config) : openSqliteConnection(d, m_config.resolvedFile(), &m_held);
        if (!e.failed()) {
            if (TablesProblem wrong = StoreSchema::checkTables(d, m_config.isPostgres()); wrong.found()) {
                e = storeError(StoreErrorKind::WrongTables);
                e.tables = std::move(wrong);
            }
        }
        if (e.failed())
            d.close();
    }
    if (e.failed()) {
        QSqlDatabase::removeDatabase(m_connectionName);
        m_held.reset();
    }
    m_open = !e.failed();
    m_sound.reset();
    if (m_open && !m_config.isPostgres())
        m_sound = fileStamp(m_config.resolvedFile());
    qCDebug(lcRecords) << "open" << m_config.debugName() << (m_open ? QStringLiteral("succeeded") : debugText(e));
    return e;
}

void RecordsStore::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase d = db();
        // Still locked for us: what we wrote since the check is as sound as
        // the file was, so the next open need not read it all again; unless
        // something else changed it underneath, or a read found it damaged.
        if (m_open && !m_config.isPostgres()) {
            if (m_sound && !m_sawDamage)
                rememberChecked(m_config.resolvedFile(), *m_sound);
            else
                forgetChecked(m_config.resolvedFile());
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_held.reset();   // only now has SQLite let go of the file
    m_open = false;
}

bool RecordsStore::lockGroupNumbers(QSqlDatabase& d, QSqlError* why)
{
    const QString lock = m_dialect.lockGroupNumbers();
    if (lock.isEmpty())
        return true;
    QSqlQuery q(d);
    if (q.exec(lock))
        return true;
    *why = q.lastError();
    return false;
}

StoreResult<int> RecordsStore::numberAfterHighest(QSqlDatabase& d)
{
    QSqlQuery q(d);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT MAX(\"GID\") FROM \"group\"")) || !q.next()) {
        if (q.lastError().isValid())
            return failure(q.lastError());
        qCDebug(lcRecords) << "no row for the highest group number";
        return storeError(StoreErrorKind::NoHighestNumber);
    }
    if (q.value(0).isNull())
        return 1;
    bool isNumber = false;
    const qlonglong highest = q.value(0).toLongLong(&isNumber);
    if (!isNumber || highest < std::numeric_limits<int>::min()) {
        // Only a file filled by another program can hold such a number.
        StoreError e = storeError(StoreErrorKind::BadHighestNumber);
        e.detail = q.value(0).toString();
        qCDebug(lcRecords) << "the highest group number is no group number:" << e.detail;
        return e;
    }
    if (highest < std::numeric_limits<int>::max())
        return int(highest + 1);
    return storeError(StoreErrorKind::NumbersUsedUp, 0, highest);
}

StoreResult<int> RecordsStore::nextGroupNumber()
{
    if (!m_open)
        return notOpen();
    QSqlDatabase d = db();
    return numberAfterHighest(d);
}

StoreResult<int> RecordsStore::saveGroup(const GroupToSave& group)
{
    if (group.readings.empty())
        return 0;
    if (!m_open)
        return notOpen();
    if (group.comment.size() > kMaxCommentLength)
        return storeError(StoreErrorKind::CommentTooLong, 0, group.comment.size());
    const bool withRecord = group.inspection && !group.inspection->isEmpty();
    if (withRecord) {
        if (StoreError e = InspectionTable::refusal(*group.inspection, 0, kMaxInspectionText); e.failed())
            return e;
    }
    QSqlDatabase d = db();
    StoreTransaction transaction(d);
    if (!transaction.begun())
        return failure(transaction.error());
    // Stations sharing a server must not pick the same number: the lock
    // holds the others back until this group is committed.
    QSqlError why;
    if (!lockGroupNumbers(d, &why))
        return failure(why);
    const StoreResult<int> next = numberAfterHighest(d);
    if (!next)
        return next.error();
    bool hasInspection = false;
    if (!inspectionTable(d, withRecord, &hasInspection, &why))
        return failure(why);
    const int count = int(group.readings.size());
    int written = 0;
    const auto row = [&group](int i) { return ReadingRow{i + 1, storedReading(group.readings[size_t(i)])}; };
    // The record before the readings: a save that fails in them takes it back too.
    if (!insertGroupRow(d, *next, {group.time, group.probeType, group.comment}, hasInspection, &why)
        || (withRecord && !InspectionTable::insertRecord(d, *next, *group.inspection, &why))
        || !insertReadingRows(d, *next, count, row, &written, &why))
        return failure(why);
    if (!transaction.commit())
        return failure(transaction.error());
    noteOwnWrite();
    qCDebug(lcRecords) << "saved group" << *next << "with" << count << "readings";
    return *next;
}

bool RecordsStore::insertGroupRow(QSqlDatabase& d, int gid, const GroupParams& params, bool hasInspection, QSqlError* why)
{
    QSqlQuery q(d);
    // A file written by an older program may hold readings (or another
    // program a record) under a number whose group is gone; they must not
    // join the new group.
    if (!prepare(q, QStringLiteral("DELETE FROM \"data\" WHERE \"GID\" = ?"), why))
        return false;
    q.addBindValue(gid);
    if (!run(q, why) || (hasInspection && !InspectionTable::removeRecord(d, gid, why)))
        return false;
    const QString insert = QStringLiteral("INSERT INTO \"group\" (\"GID\", \"Time\", \"Sen\", \"Rem\") VALUES (?, %1, ?, ?)");
    if (!prepare(q, insert.arg(m_dialect.timeParameter()), why))
        return false;
    q.addBindValue(gid);
    q.addBindValue(storedTimeText(params.time));
    q.addBindValue(params.probeType);
    q.addBindValue(params.comment.isNull() ? QStringLiteral("") : params.comment);
    return run(q, why);
}

// The test hook counts every reading this store wrote in the transaction
// (written) and fails once it has written as many as it was told.
bool RecordsStore::insertReadingRows(QSqlDatabase& d, int gid, int count, const std::function<ReadingRow(int)>& row,
                                     int* written, QSqlError* why)
{
    int rows = count;
    if (m_failAfterReadings >= 0)
        rows = std::clamp(m_failAfterReadings - *written, 0, count);
    const bool ok = m_dialect.insertsReadingsAsArrays() ? insertRowsAsArrays(d, gid, 0, rows, row, why)
                                                        : insertRowsBatched(d, gid, 0, rows, row, why);
    if (!ok)
        return false;
    *written += rows;
    if (rows < count) {
        *why = QSqlError(QStringLiteral("failure injected by a test"));
        return false;
    }
    return true;
}

bool RecordsStore::insertRowsBatched(QSqlDatabase& d, int gid, int first, int count,
                                     const std::function<ReadingRow(int)>& row, QSqlError* why)
{
    QSqlQuery q(d);
    int preparedRows = 0;
    for (int done = 0; done < count;) {
        const int rows = std::min(StoreDialect::readingsPerInsert(), count - done);
        if (rows != preparedRows) {
            const QStringList tuples(rows, QStringLiteral("(?, ?, ?)"));
            const QString insert = QStringLiteral("INSERT INTO \"data\" (\"GID\", \"DID\", \"Data\") VALUES ");
            if (!prepare(q, insert + tuples.join(QLatin1Char(',')), why))
                return false;
            preparedRows = rows;
        }
        for (int i = 0; i < rows; ++i) {
            const ReadingRow r = row(first + done + i);
            q.addBindValue(gid);
            q.addBindValue(r.did);
            q.addBindValue(r.value);
        }
        if (!run(q, why))
            return false;
        done += rows;
    }
    return true;
}

// One statement and one round trip for the whole group: a server's
// per-statement cost times hundreds of batches made a save six times slower
// than on a local file.
bool RecordsStore::insertRowsAsArrays(QSqlDatabase& d, int gid, int first, int count,
                                      const std::function<ReadingRow(int)>& row, QSqlError* why)
{
    if (count == 0)
        return true;
    QString dids;
    QString values;
    dids.reserve(count * 7 + 2);
    values.reserve(count * 8 + 2);
    dids += QLatin1Char('{');
    values += QLatin1Char('{');
    for (int i = 0; i < count; ++i) {
        const ReadingRow r = row(first + i);
        if (i > 0) {
            dids += QLatin1Char(',');
            values += QLatin1Char(',');
        }
        dids += QString::number(r.did);
        values += arrayNumber(r.value);
    }
    dids += QLatin1Char('}');
    values += QLatin1Char('}');
    QSqlQuery q(d);
    if (!prepare(q, QStringLiteral("INSERT INTO \"data\" (\"GID\", \"DID\", \"Data\") "
                                   "SELECT ?, r.did, r.value FROM unnest(CAST(? AS integer[]), "
                                   "CAST(? AS double precision[])) AS r(did, value)"), why))
        return false;
    q.addBindValue(gid);
    q.addBindValue(dids);
    q.addBindValue(values);
    return run(q, why);
}

StoreResult<QList<GroupRow>> RecordsStore::listGroups()
{
    if (!m_open)
        return notOpen();
    QSqlQuery q(db());
    q.setForwardOnly(true);
    QSqlError why;
    QList<GroupRow> rows;
    if (prepare(q, QStringLiteral("SELECT \"GID\", %1, \"Sen\", \"Rem\" FROM \"group\" ORDER BY \"GID\"")
                       .arg(m_dialect.timeColumn()), &why)
        && run(q, &why)) {
        while (q.next())
            rows.append(rowFrom(q));
        why = q.lastError();   // next() ends early on an error too
    }
    if (why.isValid())
        return failure(why);
    return rows;
}

StoreResult<GroupRow> RecordsStore::readGroupRow(int gid)
{
    QSqlQuery q(db());
    QSqlError why;
    const bool prepared = prepare(q, QStringLiteral("SELECT \"GID\", %1, \"Sen\", \"Rem\" FROM \"group\" WHERE \"GID\" = ?")
                                         .arg(m_dialect.timeColumn()), &why);
    q.addBindValue(gid);
    if (!prepared || !run(q, &why) || (!q.next() && q.lastError().isValid())) {
        StoreError e = failure(why.isValid() ? why : q.lastError());
        e.gid = gid;
        return e;
    }
    if (!q.isValid())
        return storeError(StoreErrorKind::NoSuchGroup, gid);
    return rowFrom(q);
}

StoreError RecordsStore::readReadings(int gid, int keep, std::vector<float>* values, qint64* total)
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
    if (!why.isValid())
        return {};
    StoreError e = failure(why);
    e.gid = gid;
    e.inReadings = true;
    return e;
}

StoreResult<LoadedGroup> RecordsStore::loadGroup(int gid)
{
    if (!m_open)
        return notOpen();
    const StoreResult<GroupRow> row = readGroupRow(gid);
    if (!row) {
        qCDebug(lcRecords) << "load of group" << gid << "failed:" << debugText(row.error());
        return row.error();
    }
    if (const MissingValue missing = missingValueOf(*row); missing != MissingValue::None) {
        StoreError e = storeError(StoreErrorKind::IncompleteGroup, gid);
        e.missing = missing;
        return e;
    }
    LoadedGroup g;
    g.gid = gid;
    g.time = row->time.toDateTime();
    g.probeType = row->probeType.toInt();
    g.comment = row->comment.toString();
    if (StoreError e = readReadings(gid, kMaxLoadedReadings, &g.readings, &g.storedCount); e.failed())
        return e;
    StoreResult<std::optional<InspectionRecord>> record = readRecord(gid);
    if (!record)
        return record.error();
    g.inspection = std::move(*record);
    qCDebug(lcRecords) << "loaded group" << gid << "with" << g.readings.size() << "of" << g.storedCount << "readings";
    return g;
}

StoreResult<StoredGroup> RecordsStore::readStoredGroup(int gid)
{
    if (!m_open)
        return notOpen();
    StoreResult<GroupRow> row = readGroupRow(gid);
    if (!row)
        return row.error();
    StoredGroup read;
    read.row = *row;
    qint64 total = 0;
    if (StoreError e = readReadings(gid, std::numeric_limits<int>::max(), &read.readings, &total); e.failed())
        return e;
    StoreResult<std::optional<InspectionRecord>> record = readRecord(gid);
    if (!record)
        return record.error();
    read.inspection = std::move(*record);
    return read;
}

StoreError RecordsStore::updateGroup(int gid, const GroupParams& params)
{
    if (!m_open)
        return notOpen();
    if (!params.keepComment && params.comment.size() > kMaxCommentLength)
        return storeError(StoreErrorKind::CommentTooLong, gid, params.comment.size());
    const QString comment = params.keepComment ? QString() : QStringLiteral(", \"Rem\" = ?");
    QSqlQuery q(db());
    QSqlError why;
    const QString update = QStringLiteral("UPDATE \"group\" SET \"Time\" = %1, \"Sen\" = ?%2 WHERE \"GID\" = ?");
    const bool prepared = prepare(q, update.arg(m_dialect.timeParameter(), comment), &why);
    q.addBindValue(storedTimeText(params.time));
    q.addBindValue(params.probeType);
    if (!params.keepComment)
        q.addBindValue(params.comment.isNull() ? QStringLiteral("") : params.comment);
    q.addBindValue(gid);
    if (!prepared || !run(q, &why)) {
        StoreError e = failure(why);
        e.gid = gid;
        return e;
    }
    if (q.numRowsAffected() != 1)
        return storeError(StoreErrorKind::NoSuchGroup, gid);
    noteOwnWrite();
    qCDebug(lcRecords) << "changed group" << gid;
    return {};
}

StoreError RecordsStore::deleteGroup(int gid)
{
    if (!m_open)
        return notOpen();
    QSqlDatabase d = db();
    StoreTransaction transaction(d);
    QSqlError why = transaction.error();
    bool ok = transaction.begun();
    bool hasInspection = false;
    ok = ok && inspectionTable(d, false, &hasInspection, &why);
    // The readings and the record go explicitly: an older file may have no
    // cascading key, or SQLite's keys may be off in another program.
    QStringList tables = {QStringLiteral("data"), QStringLiteral("group")};
    if (hasInspection)
        tables.prepend(QString::fromLatin1(InspectionTable::kName));
    for (const QString& table : std::as_const(tables)) {
        if (!ok)
            break;
        QSqlQuery q(d);
        ok = prepare(q, QStringLiteral("DELETE FROM \"%1\" WHERE \"GID\" = ?").arg(table), &why);
        q.addBindValue(gid);
        ok = ok && run(q, &why);
    }
    if (ok && !transaction.commit()) {
        ok = false;
        why = transaction.error();
    }
    if (ok) {
        noteOwnWrite();
        qCDebug(lcRecords) << "deleted group" << gid;
        return {};
    }
    StoreError e = failure(why);
    e.gid = gid;
    return e;
}

StoreResult<std::set<qint64>> RecordsStore::usedNumbers(QSqlDatabase& d)
{
    std::set<qint64> used;
    QSqlQuery q(d);
    q.setForwardOnly(true);
    QSqlError why;
    if (!prepare(q, QStringLiteral("SELECT \"GID\" FROM \"group\""), &why) || !run(q, &why))
        return failure(why);
    while (q.next()) {
        bool isNumber = false;
        const qint64 gid = q.value(0).toLongLong(&isNumber);
        if (isNumber)
            used.insert(gid);
    }
    if (q.lastError().isValid())
        return failure(q.lastError());
    return used;
}

StoreError RecordsStore::importGroups(std::vector<ImportedGroup>& groups, const GroupNumbering& number)
{
    if (!m_open)
        return notOpen();
    const auto unnumber = [&groups] {
        for (ImportedGroup& g : groups)
            g.newGid = 0;
    };
    QSqlDatabase d = db();
    StoreTransaction transaction(d);
    QSqlError why;
    if (!transaction.begun())
        return failure(transaction.error());
    // Like a save: stations sharing the server must not take the same numbers.
    if (!lockGroupNumbers(d, &why))
        return failure(why);
    const StoreResult<std::set<qint64>> used = usedNumbers(d);
    if (!used)
        return used.error();
    if (StoreError e = number(*used, groups); e.failed()) {
        unnumber();
        return e;
    }
    bool hasInspection = false;
    if (!inspectionTable(d, false, &hasInspection, &why)) {
        unnumber();
        return failure(why);
    }
    int written = 0;
    for (const ImportedGroup& g : groups) {
        const auto row = [&g](int i) { return ReadingRow{g.readings[size_t(i)].did, g.readings[size_t(i)].value}; };
        if (!insertGroupRow(d, g.newGid, {g.time, g.probeType, g.comment}, hasInspection, &why)
            || !insertReadingRows(d, g.newGid, int(g.readings.size()), row, &written, &why)) {
            unnumber();
            return failure(why);
        }
    }
    if (!transaction.commit()) {
        unnumber();
        return failure(transaction.error());
    }
    noteOwnWrite();
    qCDebug(lcRecords) << "imported" << groups.size() << "groups with" << written << "readings";
    return {};
}

} // namespace quorvel
