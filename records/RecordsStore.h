#pragma once
// Everything the program does with the records database, as operations named
// for what they do. The dialogs never build SQL; values are always bound.

#include "measure/inspection/InspectionRecord.h"
#include "records/DatabaseConfig.h"
#include "records/HeldSqliteFiles.h"
#include "records/ImportedGroup.h"
#include "records/SqliteFileCheck.h"
#include "records/StoreDialect.h"
#include "records/StoreError.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

class QSqlDatabase;
class QSqlError;

namespace quorvel {

// One row of the group table as stored; a null value stays a null QVariant.
struct GroupRow {
    int gid = 0;
    QVariant time;        // QDateTime
    QVariant probeType;   // int
    QVariant comment;     // QString
};

// What a save or a modify writes into a group's row.
struct GroupParams {
    QDateTime time;
    int probeType = 1;
    QString comment;
    // Modify only: the stored comment stays as it is, whatever its length
    // (another program may have stored more than kMaxCommentLength characters).
    bool keepComment = false;
};

// What a save writes: the readings in order, the group's values and its
// inspection record (none or empty: the group has none).
struct GroupToSave {
    std::span<const float> readings;
    QDateTime time;
    int probeType = 1;
    QString comment;
    std::optional<InspectionRecord> inspection = std::nullopt;
};

// A stored group as LOAD brings it in: at most the readings a group of the
// gauge holds, and how many the database has when it has more.
struct LoadedGroup {
    int gid = 0;
    QDateTime time;
    int probeType = 1;
    QString comment;
    std::vector<float> readings;   // in ascending DID
    qint64 storedCount = 0;        // all the database holds for it
    // None: the group has no record, or the database no inspection table yet.
    std::optional<InspectionRecord> inspection = std::nullopt;
    bool isFirstPart() const { return storedCount > qint64(readings.size()); }
};

// A stored group as it is: its row and every reading, in ascending DID.
struct StoredGroup {
    GroupRow row;
    std::vector<float> readings;   // read back as a load reads them
    std::optional<InspectionRecord> inspection = std::nullopt;   // as LoadedGroup's
};

// Gives each imported group its newGid, knowing the numbers in use; an error
// (NumbersUsedUp) when one cannot have a number.
using GroupNumbering = std::function<StoreError(const std::set<qint64>& used, std::vector<ImportedGroup>& groups)>;

class RecordsStore {
public:
    static constexpr int kMaxCommentLength = 50;
    // The most readings a group of the gauge holds; a load stops there.
    static constexpr int kMaxLoadedReadings = 65530;
    // The most characters an inspection record's text (structure, coat,
    // inspector, serial numbers) holds.
    static constexpr int kMaxInspectionText = 100;

    explicit RecordsStore(DatabaseConfig config);
    ~RecordsStore();
    RecordsStore(const RecordsStore&) = delete;
    RecordsStore& operator=(const RecordsStore&) = delete;

    // Opens and checks the tables. A missing SQLite file is an error and is
    // never created; while open, the file is ours alone (InUse: another
    // connection holds it).
    StoreError open();
    void close();
    bool isOpen() const;
    const DatabaseConfig& config() const { return m_config; }

    StoreResult<int> nextGroupNumber();
    // One transaction: the group row, its readings, stored rounded to two
    // decimals, and its inspection record; the new group's number. A failure leaves the database
    // unchanged. An empty group writes nothing and gives 0.
    StoreResult<int> saveGroup(const GroupToSave& group);
    StoreResult<QList<GroupRow>> listGroups();
    // All or nothing: a group lacking probe type, comment or time is refused
    // (IncompleteGroup). Nothing of the database changes.
    StoreResult<LoadedGroup> loadGroup(int gid);
    // The group's row and all its readings, however many, for an export.
    StoreResult<StoredGroup> readStoredGroup(int gid);
    StoreError updateGroup(int gid, const GroupParams& params);
    // The group's readings and its inspection record go with it, in one transaction.
    StoreError deleteGroup(int gid);
    // The group's inspection record; none when it has none or the database
    // has no inspection table yet (reading never adds it).
    StoreResult<std::optional<InspectionRecord>> readInspection(int gid);
    // Replaces the group's record in one transaction, adding the inspection
    // table to a database that lacks it; an empty record deletes it.
    // NoSuchGroup when there is no such group, InspectionTextTooLong or
    // BadInspection when the record cannot be stored as it is.
    StoreError writeInspection(int gid, const InspectionRecord& record);
    // One transaction for all of them, numbered by `number` from the numbers
    // in use, read under the same lock as a save's. A failure leaves the
    // database unchanged and every newGid 0.
    StoreError importGroups(std::vector<ImportedGroup>& groups, const GroupNumbering& number);

    // Test hook: a save or an import fails after this many readings were written.
    void setFailAfterReadingsForTest(int n) { m_failAfterReadings = n; }

private:
    QSqlDatabase db() const;
    StoreError notOpen() const;
    // Notes what an error says of the file (a damaged file is checked again).
    StoreError failure(const QSqlError& why);
    // After each of our own writes: the file is as sound as before it.
    void noteOwnWrite();
    // Takes the lock on the group numbers inside a transaction, where the engine has one.
    bool lockGroupNumbers(QSqlDatabase& db, QSqlError* why);
    // The number after the highest stored one.
    StoreResult<int> numberAfterHighest(QSqlDatabase& db);
    // Whether the database has the inspection table; create: add it where it is missing.
    bool inspectionTable(QSqlDatabase& db, bool create, bool* exists, QSqlError* why);
    // Whether the group is there; on a server its row stays held until the transaction ends.
    bool groupExists(QSqlDatabase& db, int gid, bool* found, QSqlError* why);
    // Clears what a gone group left under gid (its readings, and its record
    // where the database has the inspection table), then adds the row.
    bool insertGroupRow(QSqlDatabase& db, int gid, const GroupParams& params, bool hasInspection, QSqlError* why);
    struct ReadingRow {
        int did;
        double value;
    };
    bool insertReadingRows(QSqlDatabase& db, int gid, int count, const std::function<ReadingRow(int)>& row,
                           int* written, QSqlError* why);
    bool insertRowsBatched(QSqlDatabase& db, int gid, int first, int count,
                           const std::function<ReadingRow(int)>& row, QSqlError* why);
    bool insertRowsAsArrays(QSqlDatabase& db, int gid, int first, int count,
                            const std::function<ReadingRow(int)>& row, QSqlError* why);
    StoreResult<std::set<qint64>> usedNumbers(QSqlDatabase& db);
    StoreResult<GroupRow> readGroupRow(int gid);
    // The group's record, none when it has none or there is no inspection table.
    StoreResult<std::optional<InspectionRecord>> readRecord(int gid);
    // Every reading of the group (the first `keep` kept) and how many there are.
    StoreError readReadings(int gid, int keep, std::vector<float>* values, qint64* total);

    DatabaseConfig m_config;
    StoreDialect m_dialect;
    QString m_connectionName;
    bool m_open = false;
    bool m_sawDamage = false;
    // SQLite: the file as the check or our own last write left it.
    std::optional<FileStamp> m_sound;
    // SQLite: marks the file held by this process while our connection exists.
    std::unique_ptr<HeldSqliteFile> m_held;
    int m_failAfterReadings = -1;
};

// Rounds a reading to two decimals the way it is stored ("%.2f", always with
// a point), as the double that text stands for.
double storedReading(float value);

} // namespace quorvel
