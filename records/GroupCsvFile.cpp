#include "records/GroupCsvFile.h"

#include "records/RecordsStore.h"
#include "platform/WholeFile.h"

#include "platform/LogCategories.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace quorvel {

namespace {

CsvOutcome cannotWrite(const QString& fileName, const QString& why)
{
    CsvOutcome o;
    o.fault = CsvOutcome::Fault::CannotWrite;
    o.fileName = fileName;
    o.systemText = why;
    qCDebug(lcRecords) << "CSV file not written:" << fileName << why;
    return o;
}

// Lets fill gather the whole file, then writes it in one go: a failure
// leaves no half file, and a pipe or a terminal gets the file whole or
// nothing. The file is small next to the readings already in memory.
using Writer = std::function<bool(const QByteArray&)>;

CsvOutcome writeWhole(const QString& fileName, const std::function<CsvOutcome(const Writer&)>& fill)
{
    QByteArray bytes = csv::header();
    const Writer write = [&bytes](const QByteArray& part) {
        bytes += part;
        return true;
    };
    const CsvOutcome outcome = fill(write);
    if (!outcome.ok())
        return outcome;
    QString why;
    if (!writeWholeFile(fileName, bytes, &why))
        return cannotWrite(fileName, why);
    return outcome;
}

} // namespace

CsvGroup csvGroupOf(StoredGroup&& stored)
{
    CsvGroup g;
    g.gid = stored.row.gid;
    if (stored.row.time.isValid())
        g.time = stored.row.time.toDateTime();
    if (stored.row.probeType.isValid())
        g.probe = stored.row.probeType.toInt();
    g.comment = stored.row.comment.toString();
    g.readings = std::move(stored.readings);
    g.inspection = std::move(stored.inspection);
    return g;
}

CsvOutcome writeStoredGroupsCsv(RecordsStore& store, const QList<int>& gids, const QString& fileName)
{
    return writeWhole(fileName, [&](const Writer& write) {
        CsvOutcome o;
        QByteArray rows;
        for (int gid : gids) {
            StoreResult<StoredGroup> stored = store.readStoredGroup(gid);
            if (!stored) {
                const bool missing = stored.error().kind == StoreErrorKind::NoSuchGroup;
                o.fault = missing ? CsvOutcome::Fault::NoSuchGroup : CsvOutcome::Fault::Database;
                o.missingGid = missing ? gid : 0;
                o.storeError = stored.error();
                return o;
            }
            rows.clear();
            csv::appendRows(csvGroupOf(std::move(*stored)), &rows);
            if (!write(rows)) {
                o.fault = CsvOutcome::Fault::CannotWrite;
                return o;
            }
        }
        return o;
    });
}

CsvOutcome writeGroupCsv(const CsvGroup& group, const QString& fileName)
{
    return writeWhole(fileName, [&](const Writer& write) {
        CsvOutcome o;
        QByteArray rows;
        csv::appendRows(group, &rows);
        if (!write(rows))
            o.fault = CsvOutcome::Fault::CannotWrite;
        return o;
    });
}

} // namespace quorvel
