// A group's inspection record in the records store, on both engines: every
// field kept as given, stored with its group in one transaction, replaced,
// deleted with its group, refused when it cannot be stored; and a database
// made before the inspection table, which reading leaves as it is and the
// first record written completes.

#include "FileContents.h"
#include "StoreFixture.h"

#include "records/InspectionTable.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QFileInfo>
#include <QThread>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <latch>
#include <limits>
#include <vector>

using namespace quorvel;
using quorvel::test::rawSql;
using Engine = DatabaseConfig::Engine;

namespace {

const QDateTime kTime(QDate(2024, 3, 5), QTime(14, 7, 9));
const std::vector<float> kReadings = {12.5f, 13.25f, 11.0f};

// Every field given; numbers that are not exact in binary among them.
InspectionRecord fullRecord()
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::SspcPa2;
    r.inputs.nominal = 125.0;
    r.inputs.maximum = 1.0 / 3.0;
    r.inputs.minimum = 0.1;
    r.inputs.correction = {RoughnessProfile::Value, 12.345678901234567};
    r.inputs.area = 2500.75;
    r.inputs.spotSize = 5;
    r.inputs.spotLowPercent = 75;
    r.inputs.spotHighPercent = 130;
    r.structure = QStringLiteral("Hold 3, \"port\" side");
    r.coat = QStringLiteral("'); DROP TABLE \"inspection\"; --");
    r.inspector = QStringLiteral("\u5f20\u4e09");
    r.gaugeSerial = QStringLiteral(" G-42 ");
    r.probeSerial = QString(RecordsStore::kMaxInspectionText, QLatin1Char('p'));
    r.foilStated = 250.0;
    r.foilMeasured = 1e-7;
    return r;
}

struct RecordCase {
    const char* name;
    InspectionRecord record;
};

std::vector<RecordCase> recordCases()
{
    InspectionRecord standardOnly;
    standardOnly.inputs.standard = InspectionStandard::Iso19840;
    InspectionRecord detailsOnly;   // no standard chosen, but who measured with what
    detailsOnly.inspector = QStringLiteral("Inspector Three");
    detailsOnly.foilMeasured = 0.0;
    InspectionRecord gradeWithValue;   // a value typed before the grade was chosen stays
    gradeWithValue.inputs.standard = InspectionStandard::Iso19840;
    gradeWithValue.inputs.correction = {RoughnessProfile::Fine, 2.5};
    InspectionRecord ownValueZero;
    ownValueZero.inputs.standard = InspectionStandard::Iso19840;
    ownValueZero.inputs.correction = {RoughnessProfile::Value, 0.0};
    InspectionRecord extremes;
    extremes.inputs.standard = InspectionStandard::ImoPspc;
    extremes.inputs.nominal = std::numeric_limits<double>::max();
    extremes.inputs.minimum = -0.0000001;
    extremes.inputs.area = std::numeric_limits<double>::denorm_min();
    extremes.inputs.spotSize = 0;
    extremes.inputs.spotLowPercent = -1;
    extremes.inputs.spotHighPercent = std::numeric_limits<int>::max();
    return {
        {"every field", fullRecord()},
        {"every optional field empty", standardOnly},
        {"details without a standard", detailsOnly},
        {"a grade with a value typed earlier", gradeWithValue},
        {"an own correction of zero", ownValueZero},
        {"extreme numbers", extremes},
    };
}

class InspectionStoreTest : public test::StoreOnEachEngineTest {
protected:
    bool onSqlite() const { return GetParam() == Engine::SQLite; }
    const DatabaseConfig& config() const { return store->config(); }

    int save(const std::optional<InspectionRecord>& record, const std::vector<float>& readings = kReadings)
    {
        GroupToSave g{readings, kTime, 2, QStringLiteral("c")};
        g.inspection = record;
        const StoreResult<int> gid = store->saveGroup(g);
        EXPECT_TRUE(gid.ok()) << debugText(gid.error()).toStdString();
        return gid.ok() ? *gid : 0;
    }

    std::optional<InspectionRecord> readBack(int gid)
    {
        const StoreResult<std::optional<InspectionRecord>> read = store->readInspection(gid);
        EXPECT_TRUE(read.ok()) << debugText(read.error()).toStdString();
        return read.ok() ? *read : std::nullopt;
    }

    // Rows of a statement run beside the store, closed meanwhile (SQLite's
    // exclusive lock would keep the statement out).
    QList<QVariantList> peek(const QString& sql)
    {
        store->close();
        QString why;
        const auto rows = rawSql(config(), sql, &why);
        EXPECT_TRUE(rows.has_value()) << sql.toStdString() << ": " << why.toStdString();
        EXPECT_TRUE(openStore(*store, &why)) << why.toStdString();
        return rows.value_or(QList<QVariantList>());
    }

    void runBeside(const QStringList& statements)
    {
        store->close();
        QString why;
        for (const QString& sql : statements)
            ASSERT_TRUE(rawSql(config(), sql, &why)) << sql.toStdString() << ": " << why.toStdString();
        ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
    }

    // Groups, readings and records: how many rows each table holds (-1: no inspection table).
    std::vector<int> counts()
    {
        const bool has = tableNames().contains(QStringLiteral("inspection"));
        const QString records = has ? QStringLiteral("(SELECT COUNT(*) FROM \"inspection\")") : QStringLiteral("-1");
        const auto rows = peek(QStringLiteral("SELECT (SELECT COUNT(*) FROM \"group\"), (SELECT COUNT(*) FROM \"data\"), %1")
                                   .arg(records));
        return rows.isEmpty() ? std::vector<int>{} : std::vector<int>{rows[0][0].toInt(), rows[0][1].toInt(), rows[0][2].toInt()};
    }

    QStringList tableNames()
    {
        store->close();
        const QString sql = onSqlite() ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")
                                       : QStringLiteral("SELECT table_name FROM information_schema.tables "
                                                        "WHERE table_schema = current_schema() ORDER BY 1");
        QString why;
        const auto rows = rawSql(config(), sql, &why);
        EXPECT_TRUE(rows.has_value()) << why.toStdString();
        QStringList names;
        for (const QVariantList& row : rows.value_or(QList<QVariantList>()))
            names << row[0].toString();
        EXPECT_TRUE(openStore(*store, &why)) << why.toStdString();
        return names;
    }

    // A database as the program made it before the inspection table: the
    // two tables' own statements, in a new file on SQLite.
    void makeOldDatabase()
    {
        store.reset();
        const char* const oldSqlite[] = {
            "CREATE TABLE \"group\" (\"GID\" INTEGER NOT NULL PRIMARY KEY, \"Time\" DATETIME, \"Sen\" SMALLINT, "
            "\"Rem\" VARCHAR(50) NOT NULL DEFAULT '')",
            "CREATE TABLE \"data\" (\"GID\" INTEGER NOT NULL REFERENCES \"group\"(\"GID\") ON DELETE CASCADE, "
            "\"DID\" INTEGER NOT NULL, \"Data\" DOUBLE, PRIMARY KEY (\"GID\", \"DID\"))",
        };
        const char* const oldPostgres[] = {
            "DROP TABLE \"inspection\", \"data\", \"group\"",
            "CREATE TABLE \"group\" (\"GID\" INTEGER NOT NULL PRIMARY KEY, \"Time\" TIMESTAMP(3), "
            "\"Sen\" SMALLINT, \"Rem\" VARCHAR(50) NOT NULL DEFAULT '')",
            "CREATE TABLE \"data\" (\"GID\" INTEGER NOT NULL REFERENCES \"group\"(\"GID\") ON DELETE CASCADE, "
            "\"DID\" INTEGER NOT NULL, \"Data\" DOUBLE PRECISION, PRIMARY KEY (\"GID\", \"DID\"))",
        };
        DatabaseConfig old = scratch.config();
        if (onSqlite())
            old.file = scratch.dir() + QStringLiteral("/old.mdb");
        QString why;
        for (const char* sql : onSqlite() ? std::span<const char* const>(oldSqlite) : std::span<const char* const>(oldPostgres))
            ASSERT_TRUE(rawSql(old, QString::fromLatin1(sql), &why)) << sql << ": " << why.toStdString();
        store = std::make_unique<RecordsStore>(old);
        ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
    }

    // The inspection table as another program might make it: no cascading key.
    void replaceTableWithoutKey()
    {
        QString create = InspectionTable::createStatement(StoreDialect::of(!onSqlite()));
        create.remove(QStringLiteral(" REFERENCES \"group\"(\"GID\") ON DELETE CASCADE"));
        ASSERT_FALSE(create.contains(QStringLiteral("REFERENCES")));
        runBeside({QStringLiteral("DROP TABLE \"inspection\""), create});
    }

    QString message(StoreTask task, const StoreError& e) { return storeMessage(task, e, config()); }
};

TEST_P(InspectionStoreTest, shouldKeepEveryFieldOfTheRecordAsGiven)
{
    for (const RecordCase& c : recordCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.record.isEmpty());
        const int saved = save(c.record);
        StoreResult<LoadedGroup> loaded = store->loadGroup(saved);
        ASSERT_TRUE(loaded.ok()) << debugText(loaded.error()).toStdString();
        EXPECT_EQ(loaded->inspection, c.record);
        EXPECT_EQ(loaded->readings, kReadings);
        StoreResult<StoredGroup> stored = store->readStoredGroup(saved);
        ASSERT_TRUE(stored.ok()) << debugText(stored.error()).toStdString();
        EXPECT_EQ(stored->inspection, c.record);
        EXPECT_EQ(readBack(saved), c.record);

        // Written afterwards to a group saved without one.
        const int plain = save(std::nullopt);
        ASSERT_FALSE(store->writeInspection(plain, c.record).failed());
        EXPECT_EQ(readBack(plain), c.record);
        EXPECT_EQ(store->loadGroup(plain)->inspection, c.record);
    }
}

// A number not given is NULL, a text not given '', under the documented names.
TEST_P(InspectionStoreTest, shouldStoreNumbersNotGivenAsNullInTheNamedColumns)
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::ImoPspc;
    r.inputs.nominal = 80.5;
    const int gid = save(r);
    const auto rows = peek(QStringLiteral("SELECT \"Standard\", \"Nominal\", \"Maximum\", \"Profile\", \"Correction\", "
                                          "\"SpotSize\", \"Structure\", \"FoilStated\" FROM \"inspection\" WHERE \"GID\" = %1")
                               .arg(gid));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("pspc"));
    EXPECT_EQ(rows[0][1].toDouble(), 80.5);
    EXPECT_TRUE(rows[0][2].isNull());
    EXPECT_EQ(rows[0][3].toString(), QStringLiteral("none"));
    EXPECT_TRUE(rows[0][4].isNull());
    EXPECT_EQ(rows[0][5].toInt(), 3);
    EXPECT_EQ(rows[0][6].toString(), QString());
    EXPECT_FALSE(rows[0][6].isNull());
    EXPECT_TRUE(rows[0][7].isNull());
}

TEST_P(InspectionStoreTest, shouldKeepNoRowForAGroupWithoutARecordOrWithAnEmptyOne)
{
    const int none = save(std::nullopt);
    const int empty = save(InspectionRecord{});
    EXPECT_EQ(readBack(none), std::nullopt);
    EXPECT_EQ(readBack(empty), std::nullopt);
    EXPECT_EQ(store->loadGroup(empty)->inspection, std::nullopt);
    EXPECT_EQ(counts(), (std::vector<int>{2, 6, 0}));
}

TEST_P(InspectionStoreTest, shouldReplaceTheRecordAndDeleteItWhenWrittenEmpty)
{
    const int gid = save(fullRecord());
    const int other = save(fullRecord());
    InspectionRecord changed = fullRecord();
    changed.inputs.nominal.reset();
    changed.inspector = QStringLiteral("someone else");
    ASSERT_FALSE(store->writeInspection(gid, changed).failed());
    EXPECT_EQ(readBack(gid), changed);
    ASSERT_FALSE(store->writeInspection(gid, InspectionRecord{}).failed());
    EXPECT_EQ(readBack(gid), std::nullopt);
    ASSERT_FALSE(store->writeInspection(gid, InspectionRecord{}).failed());   // none to delete: still fine
    EXPECT_EQ(readBack(other), fullRecord());
    EXPECT_EQ(counts(), (std::vector<int>{2, 6, 1}));
}

// The group row, its record and its readings are one transaction: a save
// that fails in the readings leaves no record behind either.
TEST_P(InspectionStoreTest, shouldLeaveNeitherGroupNorRecordWhenASaveFailsHalfway)
{
    const int first = save(fullRecord());
    const std::vector<float> many(700, 5.0f);
    for (const int after : {0, 2, 650}) {
        SCOPED_TRACE(after);
        store->setFailAfterReadingsForTest(after);
        GroupToSave g{many, kTime, 1, QString()};
        g.inspection = fullRecord();
        const StoreResult<int> failed = store->saveGroup(g);
        ASSERT_FALSE(failed.ok());
        EXPECT_TRUE(message(StoreTask::Save, failed.error()).startsWith(QStringLiteral("Saving the group failed")));
    }
    store->setFailAfterReadingsForTest(-1);
    EXPECT_EQ(counts(), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(readBack(first), fullRecord());
    EXPECT_EQ(store->readInspection(first + 1).error().kind, StoreErrorKind::NoSuchGroup);
    EXPECT_EQ(save(std::nullopt), first + 1);
    EXPECT_EQ(readBack(first + 1), std::nullopt);
}

TEST_P(InspectionStoreTest, shouldDeleteTheRecordWithItsGroup)
{
    const int gone = save(fullRecord());
    const int kept = save(fullRecord());
    ASSERT_FALSE(store->deleteGroup(gone).failed());
    EXPECT_EQ(counts(), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(readBack(kept), fullRecord());
    EXPECT_EQ(store->readInspection(gone).error().kind, StoreErrorKind::NoSuchGroup);
}

// Another program's table without the cascading key (or SQLite with its keys
// off): the store deletes the record itself, and a record a gone group left
// behind does not join the next group of that number.
TEST_P(InspectionStoreTest, shouldNotRelyOnTheCascadingKey)
{
    replaceTableWithoutKey();
    const int gone = save(fullRecord());
    ASSERT_FALSE(store->deleteGroup(gone).failed());
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));

    runBeside({QStringLiteral("INSERT INTO \"inspection\" (\"GID\", \"Standard\", \"Profile\", \"SpotSize\", \"SpotLow\", "
                              "\"SpotHigh\") VALUES (1, 'pspc', 'none', 3, 80, 120)"),
               QStringLiteral("INSERT INTO \"inspection\" (\"GID\", \"Standard\", \"Profile\", \"SpotSize\", \"SpotLow\", "
                              "\"SpotHigh\") VALUES (2, 'pspc', 'none', 3, 80, 120)")});
    EXPECT_EQ(save(std::nullopt), 1);
    EXPECT_EQ(readBack(1), std::nullopt);
    EXPECT_EQ(save(fullRecord()), 2);
    EXPECT_EQ(readBack(2), fullRecord());
    EXPECT_EQ(counts(), (std::vector<int>{2, 6, 1}));
}

TEST_P(InspectionStoreTest, shouldRefuseToWriteTheRecordOfAGroupThatDoesNotExist)
{
    save(fullRecord());
    for (const InspectionRecord& record : {fullRecord(), InspectionRecord{}}) {
        const StoreError e = store->writeInspection(9, record);
        EXPECT_EQ(e.kind, StoreErrorKind::NoSuchGroup) << debugText(e).toStdString();
        EXPECT_EQ(e.gid, 9);
        EXPECT_EQ(message(StoreTask::SaveInspection, e), QStringLiteral("The group 9 is no longer in the records database."));
    }
    EXPECT_EQ(store->readInspection(9).error().kind, StoreErrorKind::NoSuchGroup);
    EXPECT_EQ(counts(), (std::vector<int>{1, 3, 1}));
    store->close();
    EXPECT_EQ(store->writeInspection(1, fullRecord()).kind, StoreErrorKind::NotOpen);
    EXPECT_EQ(store->readInspection(1).error().kind, StoreErrorKind::NotOpen);
}

// A text longer than a record holds, or a number that is none, is refused
// with what and where; nothing is stored and an earlier record stays.
TEST_P(InspectionStoreTest, shouldRefuseARecordThatCannotBeStoredAsItIs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::function<void(InspectionRecord&)> change;
        StoreErrorKind kind;
        const char* column;
        const char* says;
    } cases[] = {
        {"long structure", [](InspectionRecord& r) { r.structure = QString(101, QLatin1Char('s')); },
         StoreErrorKind::InspectionTextTooLong, "Structure", "The structure of an inspection record holds at most 100 characters; this one has 101."},
        {"long probe serial", [](InspectionRecord& r) { r.probeSerial = QString(250, QChar(0x4e09)); },
         StoreErrorKind::InspectionTextTooLong, "ProbeSerial", "The probe serial number of an inspection record holds at most 100 characters; this one has 250."},
        {"nominal not a number", [nan](InspectionRecord& r) { r.inputs.nominal = nan; },
         StoreErrorKind::BadInspection, "Nominal", "The nominal thickness (NDFT) of the inspection record is not a number"},
        {"infinite foil", [inf](InspectionRecord& r) { r.foilMeasured = -inf; },
         StoreErrorKind::BadInspection, "FoilMeasured", "The measured foil thickness of the inspection record is not a number"},
        {"correction not a number", [nan](InspectionRecord& r) { r.inputs.correction.value = nan; },
         StoreErrorKind::BadInspection, "Correction", "The correction value of the inspection record is not a number"},
    };
    const int gid = save(fullRecord());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionRecord bad = fullRecord();
        c.change(bad);
        GroupToSave g{kReadings, kTime, 1, QString()};
        g.inspection = bad;
        const StoreResult<int> saved = store->saveGroup(g);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().kind, c.kind);
        EXPECT_EQ(saved.error().detail, QString::fromLatin1(c.column));
        EXPECT_TRUE(message(StoreTask::Save, saved.error()).startsWith(QString::fromUtf8(c.says)))
            << message(StoreTask::Save, saved.error()).toStdString();
        const StoreError written = store->writeInspection(gid, bad);
        EXPECT_EQ(written.kind, c.kind);
        EXPECT_EQ(written.detail, QString::fromLatin1(c.column));
    }
    EXPECT_EQ(counts(), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(readBack(gid), fullRecord());
}

// A record another program stored with a value this program does not know
// stops the load as a missing value does, saying which; nothing changes.
TEST_P(InspectionStoreTest, shouldRefuseToLoadARecordItCannotRead)
{
    struct Case {
        const char* name;
        const char* set;
        const char* column;
    };
    std::vector<Case> cases = {
        {"unknown standard", "\"Standard\" = 'iso9999'", "Standard"},
        {"unknown grade", "\"Profile\" = 'rough'", "Profile"},
    };
    if (onSqlite()) {   // SQLite lets any value into any column
        cases.push_back({"nominal as text", "\"Nominal\" = 'thick'", "Nominal"});
        cases.push_back({"spot size as text", "\"SpotSize\" = 'three'", "SpotSize"});
    }
    const int gid = save(fullRecord());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runBeside({QStringLiteral("UPDATE \"inspection\" SET %1").arg(QString::fromLatin1(c.set))});
        const StoreResult<LoadedGroup> loaded = store->loadGroup(gid);
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error().kind, StoreErrorKind::BadInspection);
        EXPECT_EQ(loaded.error().detail, QString::fromLatin1(c.column));
        EXPECT_EQ(loaded.error().gid, gid);
        EXPECT_TRUE(message(StoreTask::Load, loaded.error()).contains(QStringLiteral("(column \"%1\")").arg(c.column)))
            << message(StoreTask::Load, loaded.error()).toStdString();
        EXPECT_EQ(store->readStoredGroup(gid).error().kind, StoreErrorKind::BadInspection);
        EXPECT_EQ(store->readInspection(gid).error().kind, StoreErrorKind::BadInspection);
        // Writing a record of ours over it mends it.
        ASSERT_FALSE(store->writeInspection(gid, fullRecord()).failed());
        EXPECT_EQ(readBack(gid), fullRecord());
    }
}

// An inspection table that is there must be ours; one that is missing is fine.
TEST_P(InspectionStoreTest, shouldCheckTheColumnsOfAnInspectionTableThatIsThere)
{
    using Kind = TablesProblem::Kind;
    using Column = TablesProblem::ColumnKind;
    const StoreDialect dialect = StoreDialect::of(!onSqlite());
    const QString ours = InspectionTable::createStatement(dialect);
    const QString real = QLatin1Char(' ') + dialect.doubleType();
    const struct {
        const char* name;
        QString from;
        QString to;
        Kind kind;
        const char* column;
        Column actual;
    } cases[] = {
        {"nominal as text", QStringLiteral("\"Nominal\"") + real, QStringLiteral("\"Nominal\" VARCHAR(20)"), Kind::WrongKind,
         "Nominal", Column::Text},
        {"no measured foil", QStringLiteral(", \"FoilMeasured\"") + real, QString(), Kind::MissingColumn, "FoilMeasured",
         Column::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString odd = ours;
        odd.replace(c.from, c.to);
        ASSERT_NE(odd, ours);
        store->close();
        QString why;
        for (const QString& sql : {QStringLiteral("DROP TABLE \"inspection\""), odd})
            ASSERT_TRUE(rawSql(config(), sql, &why)) << why.toStdString();
        const StoreError e = store->open();
        ASSERT_EQ(e.kind, StoreErrorKind::WrongTables) << debugText(e).toStdString();
        EXPECT_EQ(e.tables.kind, c.kind);
        EXPECT_EQ(e.tables.table, QStringLiteral("inspection"));
        EXPECT_EQ(e.tables.column, QString::fromLatin1(c.column));
        EXPECT_EQ(e.tables.actual, c.actual);
    }
    store->close();
    ASSERT_TRUE(rawSql(config(), QStringLiteral("DROP TABLE \"inspection\"")));
    EXPECT_FALSE(store->open().failed());
}

// A database made before the inspection table opens and reads as having no
// records, without a change; the first record written adds the table.
TEST_P(InspectionStoreTest, shouldReadAnOlderDatabaseUnchangedAndAddTheTableWithTheFirstRecord)
{
    makeOldDatabase();
    ASSERT_TRUE(store);
    const int gid = save(std::nullopt);
    ASSERT_FALSE(store->deleteGroup(save(InspectionRecord{})).failed());
    ASSERT_FALSE(store->writeInspection(gid, InspectionRecord{}).failed());   // nothing to store: no table either
    const QStringList oldTables = tableNames();
    EXPECT_FALSE(oldTables.contains(QStringLiteral("inspection"))) << oldTables.join(QLatin1Char(' ')).toStdString();

    store->close();
    const QString path = config().resolvedFile();
    const QByteArray before = onSqlite() ? test::fileContents(path) : QByteArray();
    const QDateTime modified = onSqlite() ? QFileInfo(path).lastModified() : QDateTime();
    QString why;
    ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
    StoreResult<LoadedGroup> loaded = store->loadGroup(gid);
    ASSERT_TRUE(loaded.ok()) << debugText(loaded.error()).toStdString();
    EXPECT_EQ(loaded->inspection, std::nullopt);
    EXPECT_EQ(loaded->readings, kReadings);
    EXPECT_EQ(store->readStoredGroup(gid)->inspection, std::nullopt);
    EXPECT_EQ(readBack(gid), std::nullopt);
    EXPECT_EQ(store->readInspection(gid + 1).error().kind, StoreErrorKind::NoSuchGroup);
    EXPECT_TRUE(store->listGroups().ok());
    store->close();
    if (onSqlite()) {
        EXPECT_EQ(test::fileContents(path), before);
        EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    }
    ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
    EXPECT_EQ(tableNames(), oldTables);

    // A save with a record that fails adds nothing, not even the table.
    store->setFailAfterReadingsForTest(1);
    GroupToSave failing{kReadings, kTime, 1, QString()};
    failing.inspection = fullRecord();
    EXPECT_FALSE(store->saveGroup(failing).ok());
    store->setFailAfterReadingsForTest(-1);
    EXPECT_EQ(tableNames(), oldTables);

    ASSERT_FALSE(store->writeInspection(gid, fullRecord()).failed());
    EXPECT_TRUE(tableNames().contains(QStringLiteral("inspection")));
    EXPECT_EQ(readBack(gid), fullRecord());
    store->close();
    EXPECT_FALSE(store->open().failed());   // the table it added is as ours
}

TEST_P(InspectionStoreTest, shouldAddTheTableToAnOlderDatabaseWithTheFirstSaveOfARecord)
{
    makeOldDatabase();
    ASSERT_TRUE(store);
    const int gid = save(fullRecord());
    EXPECT_TRUE(tableNames().contains(QStringLiteral("inspection")));
    EXPECT_EQ(readBack(gid), fullRecord());
    ASSERT_FALSE(store->deleteGroup(gid).failed());
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
}

// Two stations, each with a connection of its own on a thread of its own,
// starting their writes at the same moment; what each one's writes said.
std::pair<QString, QString> writeFromTwoStations(const DatabaseConfig& config,
                                                 const std::function<StoreError(RecordsStore&, int station)>& writes)
{
    std::latch bothOpen(2);
    const auto station = [&](int which, QString* error) {
        RecordsStore own(config);
        const bool open = openStore(own, error);
        bothOpen.arrive_and_wait();
        if (open)
            *error = debugText(writes(own, which));
    };
    std::pair<QString, QString> errors;
    QThread* a = QThread::create([&] { station(0, &errors.first); });
    QThread* b = QThread::create([&] { station(1, &errors.second); });
    a->start();
    b->start();
    a->wait();
    b->wait();
    delete a;
    delete b;
    return errors;
}

// Two stations storing their first records into an older shared database at
// the same moment: the table is added once, and every record is kept.
TEST_P(InspectionStoreTest, shouldAddTheTableOnceWhenTwoStationsWriteTheirFirstRecordsAtOnce)
{
    if (onSqlite())
        GTEST_SKIP() << "an SQLite file is held by one station at a time";
    makeOldDatabase();
    ASSERT_TRUE(store);
    constexpr int kGroups = 8;
    std::vector<int> gids;
    for (int i = 0; i < 2 * kGroups; ++i)
        gids.push_back(save(std::nullopt));
    store->close();
    const auto [a, b] = writeFromTwoStations(config(), [&gids](RecordsStore& own, int station) {
        for (int i = station * kGroups; i < (station + 1) * kGroups; ++i) {
            InspectionRecord r = fullRecord();
            r.inputs.nominal = gids[size_t(i)];
            if (const StoreError e = own.writeInspection(gids[size_t(i)], r); e.failed())
                return e;
        }
        return StoreError{};
    });
    EXPECT_EQ(a, QStringLiteral("none"));
    EXPECT_EQ(b, QStringLiteral("none"));
    QString why;
    ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
    for (const int gid : gids)
        EXPECT_EQ(readBack(gid).value_or(InspectionRecord{}).inputs.nominal, double(gid)) << gid;
}

// Two stations writing the same group's record over and over take turns:
// neither fails, and the record is one of theirs, whole.
TEST_P(InspectionStoreTest, shouldLetTwoStationsWriteTheSameRecordInTurn)
{
    if (onSqlite())
        GTEST_SKIP() << "an SQLite file is held by one station at a time";
    const int gid = save(fullRecord());
    store->close();
    const auto [a, b] = writeFromTwoStations(config(), [gid](RecordsStore& own, int station) {
        InspectionRecord r = fullRecord();
        r.inspector = QStringLiteral("station %1").arg(station);
        for (int i = 0; i < 40; ++i) {
            r.inputs.spotSize = i;
            if (const StoreError e = own.writeInspection(gid, r); e.failed())
                return e;
        }
        return StoreError{};
    });
    EXPECT_EQ(a, QStringLiteral("none"));
    EXPECT_EQ(b, QStringLiteral("none"));
    QString why;
    ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
    const std::optional<InspectionRecord> last = readBack(gid);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->inputs.spotSize, 39);
    EXPECT_TRUE(last->inspector == QStringLiteral("station 0") || last->inspector == QStringLiteral("station 1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, InspectionStoreTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         test::engineName);

} // namespace
