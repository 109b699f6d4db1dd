// A stored group's inspection record: the store's operations on the
// inspection table (its columns and statements are in InspectionTable).

#include "records/RecordsStore.h"

#include "platform/LogCategories.h"
#include "records/InspectionTable.h"
#include "records/StoreTransaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace quorvel {

bool RecordsStore::inspectionTable(QSqlDatabase& d, bool create, bool* exists, QSqlError* why)
{
    if (!InspectionTable::exists(d, m_dialect, exists, why))
        return false;
    if (*exists || !create)
        return true;
    // Two stations adding it at once would collide: the group numbers' lock
    // holds the second back until the first has committed its table.
    if (!lockGroupNumbers(d, why) || !InspectionTable::create(d, m_dialect, why))
        return false;
    qCDebug(lcRecords) << "added the inspection table";
    *exists = true;
    return true;
}

StoreResult<std::optional<InspectionRecord>> RecordsStore::readRecord(int gid)
{
    QSqlDatabase d = db();
    QSqlError why;
    bool hasInspection = false;
    if (inspectionTable(d, false, &hasInspection, &why) && !hasInspection)
        return std::optional<InspectionRecord>();   // a database made before the table
    InspectionTable::ReadRecord read;
    if (!why.isValid()) {
        read = InspectionTable::readRecord(d, gid);
        if (read.ok)
            return std::move(read.record);
        why = read.why;
    }
    StoreError e;
    if (!read.badColumn.isEmpty()) {
        e = storeError(StoreErrorKind::BadInspection, gid);
        e.detail = read.badColumn;
        qCDebug(lcRecords) << "the inspection record of group" << gid << "is not ours:" << debugText(e);
    } else {
        e = failure(why);
        e.gid = gid;
    }
    return e;
}

StoreResult<std::optional<InspectionRecord>> RecordsStore::readInspection(int gid)
{
    if (!m_open)
        return notOpen();
    StoreResult<std::optional<InspectionRecord>> record = readRecord(gid);
    if (!record || record->has_value())
        return record;
    // No record, or no group at all?
    const StoreResult<GroupRow> row = readGroupRow(gid);
    if (!row)
        return row.error();
    return record;
}

StoreError RecordsStore::writeInspection(int gid, const InspectionRecord& record)
{
    if (!m_open)
        return notOpen();
    const bool deleting = record.isEmpty();
    if (!deleting) {
        if (StoreError e = InspectionTable::refusal(record, gid, kMaxInspectionText); e.failed())
            return e;
    }
    QSqlDatabase d = db();
    StoreTransaction transaction(d);
    if (!transaction.begun())
        return failure(transaction.error());
    QSqlError why;
    bool hasInspection = false;
    bool ok = inspectionTable(d, !deleting, &hasInspection, &why);
    bool groupFound = false;
    ok = ok && groupExists(d, gid, &groupFound, &why);
    if (ok && !groupFound)
        return storeError(StoreErrorKind::NoSuchGroup, gid);
    ok = ok && (!hasInspection || InspectionTable::removeRecord(d, gid, &why));
    ok = ok && (deleting || InspectionTable::insertRecord(d, gid, record, &why));
    if (ok && !transaction.commit()) {
        ok = false;
        why = transaction.error();
    }
    if (!ok) {
        StoreError e = failure(why);
        e.gid = gid;
        return e;
    }
    noteOwnWrite();
    qCDebug(lcRecords) << (deleting ? "deleted the inspection record of group" : "stored the inspection record of group") << gid;
    return {};
}

bool RecordsStore::groupExists(QSqlDatabase& d, int gid, bool* found, QSqlError* why)
{
    QSqlQuery q(d);
    q.setForwardOnly(true);
    // Two stations writing the same group's record take turns, and the group
    // cannot be deleted in between.
    if (!q.prepare(QStringLiteral("SELECT 1 FROM \"group\" WHERE \"GID\" = ?") + m_dialect.lockingRead())) {
        *why = q.lastError();
        return false;
    }
    q.addBindValue(gid);
    if (!q.exec()) {
        *why = q.lastError();
        return false;
    }
    *found = q.next();
    if (!q.lastError().isValid())
        return true;
    *why = q.lastError();
    return false;
}


} // namespace quorvel
