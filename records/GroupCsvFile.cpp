#include "records/GroupCsvFile.h"

#include "records/RecordsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <functional>

namespace quorvel {

namespace {

CsvOutcome cannotWrite(const QString& fileName, const QString& why)
{
    CsvOutcome o;
    o.fault = CsvOutcome::Fault::CannotWrite;
    o.message = QCoreApplication::translate("Records", "The CSV file \"%1\" could not be written: %2.\r\nNo file was written; an earlier file of "
                   "that name is as it was. Choose a folder you may write to, with room to spare.")
                    .arg(QDir::toNativeSeparators(fileName), why);
    return o;
}

// Opens the file, lets fill append its parts, and commits only when all of
// it is written. fill sends each part through write and stops on a fault.
using Writer = std::function<bool(const QByteArray&)>;

CsvOutcome writeWhole(const QString& fileName, const std::function<CsvOutcome(const Writer&)>& fill)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(fileName, file.errorString());
    const Writer write = [&file](const QByteArray& bytes) { return file.write(bytes) == bytes.size(); };
    bool written = write(csv::header());
    CsvOutcome outcome;
    if (written) {
        outcome = fill(write);
        written = outcome.ok() || outcome.fault != CsvOutcome::Fault::CannotWrite;
    }
    if (!written) {
        const QString why = file.errorString();
        file.cancelWriting();
        return cannotWrite(fileName, why);
    }
    if (!outcome.ok()) {
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit())
        return cannotWrite(fileName, file.errorString());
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
    return g;
}

CsvOutcome writeStoredGroupsCsv(RecordsStore& store, const QList<int>& gids, const QString& fileName)
{
    return writeWhole(fileName, [&](const Writer& write) {
        CsvOutcome o;
        QByteArray rows;
        for (int gid : gids) {
            StoredGroup stored;
            QString why;
            const ReadResult read = store.readStoredGroup(gid, &stored, &why);
            if (read != ReadResult::Read) {
                o.fault = read == ReadResult::NoSuchGroup ? CsvOutcome::Fault::NoSuchGroup : CsvOutcome::Fault::Database;
                o.missingGid = read == ReadResult::NoSuchGroup ? gid : 0;
                o.message = QCoreApplication::translate("Records", "%1\r\nThe CSV file \"%2\" was not written.").arg(why, QDir::toNativeSeparators(fileName));
                return o;
            }
            rows.clear();
            csv::appendRows(csvGroupOf(std::move(stored)), &rows);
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
