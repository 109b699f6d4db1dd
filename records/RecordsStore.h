#pragma once
// Everything the program does with the records database, as operations named
// for what they do. The dialogs never build SQL; values are always bound.

#include "measure/CurrentGroup.h"
#include "records/DatabaseConfig.h"
#include "records/ImportedGroup.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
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

enum class LoadResult { Loaded, LoadedFirstPart, Failed };

// A stored group as it is: its row and every reading, in ascending DID.
struct StoredGroup {
    GroupRow row;
    std::vector<float> readings;   // read back as a load reads them
};

enum class ReadResult { Read, NoSuchGroup, Failed };

class RecordsStore {
public:
    static constexpr int kMaxCommentLength = 50;

    explicit RecordsStore(DatabaseConfig config);
    ~RecordsStore();
    RecordsStore(const RecordsStore&) = delete;
    RecordsStore& operator=(const RecordsStore&) = delete;

    // Opens and checks the tables. A missing SQLite file is an error and is
    // never created; while open, the file is ours alone.
    bool open(QString* error);
    void close();
    bool isOpen() const;
    // After a failed open: another connection holds the SQLite file.
    bool heldElsewhere() const { return m_heldElsewhere; }
    const DatabaseConfig& config() const { return m_config; }

    std::optional<int> nextGroupNumber(QString* error);
    // One transaction: the group row and readings[0..count). Readings are
    // stored rounded to two decimals. False leaves the database unchanged.
    bool saveGroup(const GroupParams& params, const float* readings, int count, int* gid, QString* error);
    bool listGroups(QList<GroupRow>* rows, QString* error);
    // All or nothing into cur (probeType, comment, time, readings, count). More readings
    // than cur holds load the first part, with a message saying so.
    LoadResult loadGroup(int gid, CurrentGroup& cur, QString* message);
    // The group's row and all its readings, however many, for an export.
    // Nothing of cur or the database changes.
    ReadResult readStoredGroup(int gid, StoredGroup* group, QString* error);
    bool updateGroup(int gid, const GroupParams& params, QString* error);
    bool deleteGroup(int gid, QString* error);
    // One transaction for all of them: each group keeps its oldGid when no
    // group of the database has it, the others get numbers above the highest
    // in use (in ascending old number); newGid tells which. False leaves the
    // database unchanged.
    bool importGroups(std::vector<ImportedGroup>& groups, QString* error);

    // Test hook: a save or an import fails after this many readings were written.
    void setFailAfterReadingsForTest(int n) { m_failAfterReadings = n; }

private:
    QSqlDatabase db() const;
    // The number after the highest stored one: nullopt with engineError set
    // when it cannot be read, or with usedUp saying so when there is none.
    std::optional<int> numberAfterHighest(QSqlDatabase& db, QSqlError* engineError, QString* usedUp);
    bool insertGroupRow(QSqlDatabase& db, int gid, const GroupParams& params, QSqlError* why);
    bool insertReadings(QSqlDatabase& db, int gid, const float* readings, int count, QSqlError* why);
    bool insertImportedReadings(QSqlDatabase& db, int gid, const std::vector<ImportedReading>& readings,
                                int* written, QSqlError* why);
    struct ReadingRow {
        int did;
        double value;
    };
    bool insertReadingRows(QSqlDatabase& db, int gid, int count, const std::function<ReadingRow(int)>& row,
                           int* written, QSqlError* why);
    bool numberImportedGroups(QSqlDatabase& db, std::vector<ImportedGroup>& groups, QSqlError* why, QString* usedUp);
    ReadResult readGroupRow(int gid, GroupRow* row, QString* error);
    // Every reading of the group (the first `keep` kept), or false when
    // not all of them could be read.
    bool readReadings(int gid, int keep, std::vector<float>* values, int* total, QString* error);
    bool fail(QSqlDatabase& db, const QSqlError& why, QString* error);

    DatabaseConfig m_config;
    QString m_connectionName;
    bool m_open = false;
    bool m_heldElsewhere = false;
    int m_failAfterReadings = -1;
};

// Rounds a reading to two decimals the way it is stored ("%.2f", always with
// a point), as the double that text stands for.
double storedReading(float value);

} // namespace quorvel
