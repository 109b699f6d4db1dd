// Importing old Access records files: what arrives, under which numbers,
// what is left out, and that a refused or failed import writes nothing and
// the old file is never changed.

#include "StoreFixture.h"

#include "JetFileWriter.h"
#include "OldRecordsFixtures.h"

#include "platform/DateTimeText.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/access/AccessImport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace quorvel;
using namespace quorvel::test;
using Engine = DatabaseConfig::Engine;

namespace {

// A group as the old file holds it, for comparing with what arrived.
struct ExpectedGroup {
    // The group's time, compared for equality with the time the database returns.
    QDateTime time;
    int probeType = 0;
    QString comment;
    std::map<int, double> readings;   // by DID
};

// Table 0 is read as the groups, with columns 0 to 3 as GID, time, probe type and comment. Table 1
// is read as the readings, with GID, DID and value. A reading whose GID has no group row creates a
// default entry under that GID, which is why the left-out test erases 99 afterwards.
std::map<int, ExpectedGroup> expectedFrom(const std::vector<JetTable>& tables)
{
    std::map<int, ExpectedGroup> out;
    for (const auto& r : tables.at(0).rows)
        out[r[0].toInt()] = {r[1].toDateTime(), r[2].toInt(), r[3].toString(), {}};
    for (const auto& r : tables.at(1).rows)
        out[r[0].toInt()].readings[r[1].toInt()] = r[2].toDouble();
    return out;
}

// Hashes the whole file with SHA-256. An unreadable file gives an empty array, which differs from
// any real hash.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Each test runs once per database engine; store and scratch come from the base fixture.
class AccessImportTest : public StoreOnEachEngineTest {
protected:

    QString writeOld(const std::vector<JetTable>& tables, const QString& name = QStringLiteral("old.mdb"))
    {
        const QString path = scratch.dir() + QLatin1Char('/') + name;
        QString why;
        EXPECT_TRUE(writeJet4File(path, tables, &why)) << why.toStdString();
        return path;
    }

    // Clears summary and error first, so text left by an earlier call cannot satisfy a later
    // check.
    bool import(const QString& path)
    {
        summary.clear();
        error.clear();
        return importAccessFile(path, *store, &summary, &error);
    }

    // Empties both tables through raw SQL with the store closed, then reopens the store, so each
    // case of a loop starts from an empty database.
    void clearDatabase()
    {
        store->close();
        for (const char* table : {"data", "group"})
            EXPECT_TRUE(rawSql(scratch.config(), QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(table))).has_value());
        QString why;
        EXPECT_TRUE(openStore(*store, &why)) << why.toStdString();
    }

    // What the database holds, read beside the store.
    std::map<int, ExpectedGroup> stored()
    {
        store->close();
        std::map<int, ExpectedGroup> out;
        RecordsStore reader(scratch.config());
        QString why;
        EXPECT_TRUE(openStore(reader, &why)) << why.toStdString();
        const StoreResult<QList<GroupRow>> rows = reader.listGroups();
        EXPECT_TRUE(rows.ok()) << debugText(rows.error()).toStdString();
        for (const GroupRow& g : rows.ok() ? *rows : QList<GroupRow>())
            out[g.gid] = {g.time.toDateTime(), g.probeType.toInt(), g.comment.toString(), {}};
        reader.close();
        const auto data = rawSql(scratch.config(), QStringLiteral("SELECT \"GID\", \"DID\", \"Data\" FROM \"data\""));
        EXPECT_TRUE(data.has_value());
        for (const QVariantList& r : data.value_or(QList<QVariantList>()))
            out[r[0].toInt()].readings[r[1].toInt()] = r[2].toDouble();
        EXPECT_TRUE(openStore(*store, &why)) << why.toStdString();
        return out;
    }

    // Compares sizes first, then each wanted group's fields and readings. An ASSERT here ends only
    // this helper, so the calling test goes on.
    void expectSame(const std::map<int, ExpectedGroup>& want, const std::map<int, ExpectedGroup>& got)
    {
        ASSERT_EQ(got.size(), want.size());
        for (const auto& [gid, w] : want) {
            ASSERT_TRUE(got.count(gid)) << "group " << gid;
            const ExpectedGroup& g = got.at(gid);
            EXPECT_EQ(g.time, w.time) << "group " << gid;
            EXPECT_EQ(g.probeType, w.probeType) << "group " << gid;
            EXPECT_EQ(g.comment, w.comment) << "group " << gid;
            ASSERT_EQ(g.readings.size(), w.readings.size()) << "group " << gid;
            EXPECT_TRUE(g.readings == w.readings) << "group " << gid << ": readings differ";
        }
    }

    QString summary;
    QString error;
};

// Each fixture goes into an emptied database. Every group, field and reading must arrive, the
// summary must report nothing left out, and the old file's hash must stay unchanged.
TEST_P(AccessImportTest, everyFixtureShouldArriveExactlyAndLeaveTheOldFileAsItWas)
{
    struct Case {
        const char* name;
        std::vector<JetTable> (*build)();
    };
    for (const Case& c : {Case{"small", smallOldRecords}, Case{"chinese", chineseCommentOldRecords},
                          Case{"empty group", emptyGroupOldRecords}, Case{"many readings", manyReadingsOldRecords},
                          // A group saved without a comment holds an empty text, which is not a missing one.
                          Case{"empty comment", [] {
                                   auto tables = smallOldRecords();
                                   // The second group's comment becomes an empty string, not a
                                   // null. A null comment is left out (see the SQLite suite), so
                                   // this case checks that an empty one is stored as it is.
                                   tables[0].rows[1][3] = QString(QLatin1String(""));
                                   return tables;
                               }}}) {
        SCOPED_TRACE(c.name);
        clearDatabase();
        const auto tables = c.build();
        // The file is named from the case without spaces; for example, "empty group" becomes
        // emptygroup.mdb.
        const QString path = writeOld(tables, QString::fromLatin1(c.name).remove(QLatin1Char(' ')) + QStringLiteral(".mdb"));
        const QByteArray before = fileHash(path);
        ASSERT_TRUE(import(path)) << error.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("Nothing was left out."))) << summary.toStdString();
        expectSame(expectedFrom(tables), stored());
        EXPECT_EQ(fileHash(path), before);
    }
}

TEST_P(AccessImportTest, aLoadedGroupShouldCarryTheChineseCommentAndTheReadings)
{
    const auto tables = chineseCommentOldRecords();
    // A charset asked for by the environment does not spoil the texts.
    const QByteArray asked = qgetenv("MDBICONV");
    qputenv("MDBICONV", "ISO-8859-1");
    const bool imported = import(writeOld(tables));
    qputenv("MDBICONV", asked);
    ASSERT_TRUE(imported) << error.toStdString();
    // GID of the first group row, looked up directly in the store.
    const int gid = tables[0].rows[0][0].toInt();
    const StoreResult<LoadedGroup> g = store->loadGroup(gid);
    ASSERT_TRUE(g.ok()) << debugText(g.error()).toStdString();
    EXPECT_EQ(g->comment, tables[0].rows[0][3].toString());
    EXPECT_TRUE(g->comment.contains(QChar(0x6d82)));   // 涂
}

// Two saved groups take numbers 1 and 2. Of the imported groups 1, 2 and 3, only 3 is free, so it
// keeps its number. Groups 1 and 2 go above the highest, 3, and become 4 and 5; the summary lists
// both moves and the kept number.
TEST_P(AccessImportTest, takenNumbersShouldMoveAboveTheHighestAndTheSummarySaySo)
{
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(saveOrFail(*store, QDateTime::currentDateTime(), 1, QStringLiteral("here"), {1.0f}), 0);
    const auto tables = smallOldRecords();   // groups 1, 2, 3
    ASSERT_TRUE(import(writeOld(tables))) << error.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("1 \u2192 4"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("2 \u2192 5"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Kept their numbers: 3"))) << summary.toStdString();
    auto want = expectedFrom(tables);
    std::map<int, ExpectedGroup> renumbered{{3, want[3]}, {4, want[1]}, {5, want[2]}};
    auto got = stored();
    EXPECT_EQ(got.at(1).comment, QStringLiteral("here"));
    EXPECT_EQ(got.at(2).comment, QStringLiteral("here"));
    // The two groups saved here are checked by comment and dropped, so the other three can be
    // compared with the renumbered fixture.
    got.erase(1);
    got.erase(2);
    expectSame(renumbered, got);
}

TEST_P(AccessImportTest, aFailureAfterSomeReadingsShouldLeaveTheDatabaseUnchanged)
{
    ASSERT_NE(saveOrFail(*store, QDateTime::currentDateTime(), 1, QStringLiteral("here"), {1.0f}), 0);
    const auto before = stored();
    // The store fails after five readings, inside the second group. The import must report an
    // error, and the database must match its earlier state with no group of the file kept.
    store->setFailAfterReadingsForTest(5);   // inside the second group of the small file
    EXPECT_FALSE(import(writeOld(smallOldRecords())));
    EXPECT_FALSE(error.isEmpty());
    // -1 turns the injected failure off before the database is read back.
    store->setFailAfterReadingsForTest(-1);
    expectSame(before, stored());
}

// Every AccessImportTest test runs on SQLite and on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(BothEngines, AccessImportTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         ::testing::PrintToStringParamName());

// Tests that run on SQLite only.
class AccessImportSqliteTest : public AccessImportTest {};

// Each case builds a file with one bad row: a reading for the missing group 99, a reading with no
// value, or a group with a null comment. The import still succeeds but leaves out the bad row, and
// in the null-reading case all of group 1. The summary gives the reason and the row's 1-based
// number in the file's table.
TEST_P(AccessImportSqliteTest, rowsALoadCouldNotUseShouldBeLeftOutAndReportedByNumber)
{
    struct Case {
        const char* name;
        std::vector<JetTable> (*build)();
        int leftOutGroup;        // 0: none
        const char* reported;    // in the summary
    };
    for (const Case& c : {Case{"orphan reading", orphanReadingOldRecords, 0, "there is no group 99"},
                          Case{"null reading", nullReadingOldRecords, 1, "has no value"},
                          Case{"null comment", nullCommentOldRecords, 2, "no comment (\u5907\u6ce8)"}}) {
        SCOPED_TRACE(c.name);
        clearDatabase();
        const auto tables = c.build();
        ASSERT_TRUE(import(writeOld(tables, QString::fromLatin1(c.name).remove(QLatin1Char(' ')) + QStringLiteral(".mdb"))))
            << error.toStdString();
        EXPECT_TRUE(summary.contains(QString::fromUtf8(c.reported))) << summary.toStdString();
        auto want = expectedFrom(tables);
        want.erase(99);
        if (c.leftOutGroup)
            want.erase(c.leftOutGroup);
        expectSame(want, stored());
        // The row numbers name the rows as the file holds them.
        const auto& rows = tables[c.leftOutGroup == 2 ? 0 : 1].rows;
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool culprit = c.leftOutGroup == 2 ? rows[i][3].isNull()
                                                     : (rows[i][0].toInt() == 99 || rows[i][2].isNull());
            if (culprit) {
                EXPECT_TRUE(summary.contains(QStringLiteral("row %1").arg(i + 1))) << summary.toStdString();
            }
        }
    }
}

// A text column where a whole number is expected refuses the whole import. The error must name the
// column, its field name, the table and the expected kind, and nothing is stored.
TEST_P(AccessImportSqliteTest, aSensorColumnOfTextShouldRefuseTheWholeImportNamingIt)
{
    EXPECT_FALSE(import(writeOld(textSensorOldRecords())));
    for (const char* part : {"\"Sen\"", "field '\u63a2\u5934'", "\"group\"", "is text, expecting a whole number"})
        EXPECT_TRUE(error.contains(QString::fromUtf8(part))) << error.toStdString();
    EXPECT_TRUE(stored().empty());
}

// Each case writes bad bytes to case.mdb and expects a refusal whose message names the file and a
// reason: damaged, an unknown version, 2048-byte pages, or not an Access file at all.
TEST_P(AccessImportSqliteTest, filesThatAreNotWholeOldRecordsShouldBeRefusedWithAMessage)
{
    const QString small = writeOld(smallOldRecords(), QStringLiteral("small.mdb"));
    QFile in(small);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    in.close();
    QByteArray garbage = whole;
    QRandomGenerator random(7);
    // Seed 7 makes the garbage the same on every run; page 0 is kept, so only the later pages are
    // damaged.
    for (qsizetype i = 4096; i < garbage.size(); ++i)
        garbage[i] = char(random.bounded(256));

    QByteArray brokenMap = whole;
    // Four 0xff bytes at offset 2 * 4096 + 55 = 8247, inside page 2.
    brokenMap.replace(2 * 4096 + 55, 4, QByteArray(4, '\xff'));   // where the catalog's page map lies

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    QByteArray unknownVersion = whole;
    // 9 in the version byte at 0x14 is not a known version.
    unknownVersion[0x14] = 9;
    // The copy is 3 * 2048 + 100 = 6244 bytes, and version byte 0 declares 2048-byte pages, so the
    // file ends 100 bytes into its fourth page.
    QByteArray jet3CutShort = whole.left(3 * 2048 + 100);
    jet3CutShort[0x14] = 0;   // Jet 3: pages of 2048 bytes

    const std::vector<Case> cases{
        {"broken page map", brokenMap, "damaged"},
        {"unknown version", unknownVersion, "version"},
        {"Jet 3 cut short", jet3CutShort, "pages of 2048 bytes"},
        {"cut short", whole.left(whole.size() - 1000), "damaged"},
        {"only the first page", whole.left(4096), "damaged"},
        {"garbage pages", garbage, "damaged"},
        {"empty", QByteArray(), "not an Access"},
        {"text", QByteArray("GID;Time;Sen;Rem\n1;2024-01-01;1;x\n"), "not an Access"},
        {"sqlite", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'), "not an Access"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = scratch.dir() + QStringLiteral("/case.mdb");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        EXPECT_FALSE(import(path));
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << error.toStdString();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
    // A path with no file behind it gives a "does not exist" error.
    EXPECT_FALSE(import(scratch.dir() + QStringLiteral("/missing.mdb")));
    EXPECT_TRUE(error.contains(QStringLiteral("does not exist"))) << error.toStdString();

    // A well-formed file whose only table is "other" lacks the groups table and is refused by that
    // name. After all these refusals the database is still empty.
    JetTable other{QStringLiteral("other"), {{QStringLiteral("X"), JetType::Long}}, {{QVariant(1)}}};
    EXPECT_FALSE(import(writeOld({other}, QStringLiteral("other.mdb"))));
    EXPECT_TRUE(error.contains(QStringLiteral("no table \"group\""))) << error.toStdString();
    EXPECT_TRUE(stored().empty());
}

// Group row 1 has no probe type and is left out. Rows 2 and 3 both claim group 1, so row 2, the
// first loadable one, is kept and row 3 is reported. All three readings of group 1 are kept: DIDs
// 2, 1, 2 arrive as positions 1, 2 and 3 holding 10.25, 20.5 and 21.0, and no reading row is
// reported.
TEST_P(AccessImportSqliteTest, aRepeatedGroupNumberShouldKeepTheFirstLoadableRowWithAllItsReadings)
{
    const QDateTime t(QDate(2009, 4, 14), QTime(9, 30));
    // Row 1 cannot be loaded (no probe type); rows 2 and 3 both say group 1.
    const JetTable groups = oldGroupTable({{1, t, QVariant(), QStringLiteral("no probe")},
                                           {1, t, 2, QStringLiteral("first")},
                                           {1, t.addDays(1), 3, QStringLiteral("second")},
                                           {2, t, 1, QStringLiteral("two")}});
    // Group 1's readings repeat the position 2; group 2's are out of order.
    const JetTable data = oldDataTable({{1, 2, 20.5}, {1, 1, 10.25}, {1, 2, 21.0}, {2, 7, 7.0}, {2, 3, 3.0}});
    ASSERT_TRUE(import(writeOld({groups, data}))) << error.toStdString();
    for (const char* part : {"group row 1 (group 1): it has no probe type", "group row 3 (group 1): the group number 1 is used",
                             "group 1: positions (DID)"})
        EXPECT_TRUE(summary.contains(QLatin1String(part))) << part << "\n" << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("reading row"))) << summary.toStdString();
    const auto got = stored();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got.at(1).comment, QStringLiteral("first"));
    EXPECT_EQ(got.at(1).probeType, 2);
    EXPECT_TRUE((got.at(1).readings == std::map<int, double>{{1, 10.25}, {2, 20.5}, {3, 21.0}}));
    EXPECT_TRUE((got.at(2).readings == std::map<int, double>{{3, 3.0}, {7, 7.0}}));   // positions kept
    // loadGroup returns group 2's readings in DID order, 3 then 7, although the file holds DID 7
    // first.
    const StoreResult<LoadedGroup> g = store->loadGroup(2);
    ASSERT_TRUE(g.ok()) << debugText(g.error()).toStdString();
    ASSERT_EQ(g->readings.size(), 2u);
    EXPECT_FLOAT_EQ(g->readings[0], 3.0f);
    EXPECT_FLOAT_EQ(g->readings[1], 7.0f);
}

// Each case gives one column the wrong type, or drops a column or the data table. Every case
// refuses the whole import with an error that starts with "Nothing was imported" and names the
// column or table, and the database stays empty.
TEST_P(AccessImportSqliteTest, aColumnOfTheWrongKindOrAMissingOneShouldRefuseEverything)
{
    const QDateTime t(QDate(2009, 4, 14), QTime(9, 30));
    auto groups = [&] { return oldGroupTable({{1, t, 1, QStringLiteral("a")}}); };
    auto data = [] { return oldDataTable({{1, 1, 12.5}}); };
    // Gives each column of the given name the new type; the row values are left as they were.
    auto retyped = [](JetTable table, const char* column, JetType type) {
        for (JetColumn& c : table.columns)
            if (c.name == QLatin1String(column))
                c.type = type;
        return table;
    };
    // Drops the column at the given index from the definition and from every row, so rows stay
    // aligned with the columns.
    auto without = [](JetTable table, int column) {
        table.columns.erase(table.columns.begin() + column);
        for (auto& row : table.rows)
            row.erase(row.begin() + column);
        return table;
    };
    JetTable textData = data();
    textData.columns[2].type = JetType::Text;
    textData.rows[0][2] = QStringLiteral("12.5");
    JetTable numberTime = groups();
    numberTime.columns[1].type = JetType::Double;
    // The time is stored as the number 39917.5 in a Double column instead of as a date.
    numberTime.rows[0][1] = 39917.5;
    JetTable numberComment = retyped(groups(), "Rem", JetType::Long);
    numberComment.rows[0][3] = 5;
    struct Case {
        const char* name;
        std::vector<JetTable> tables;
        std::vector<const char*> says;
    };
    const std::vector<Case> cases{
        {"Data as text", {groups(), textData}, {"field 'Data'", "\"data\"", "Type mismatch for field"}},
        {"Time as a number", {numberTime, data()}, {"\"Time\"", "field '\u65f6\u95f4'", "Type mismatch for field"}},
        {"Rem as a number", {numberComment, data()}, {"\"Rem\"", "\u5907\u6ce8", "Type mismatch for field"}},
        {"no Rem column", {without(groups(), 3), data()}, {"\"Rem\"", "\"group\"", "missing"}},
        {"no DID column", {groups(), without(data(), 1)}, {"\"DID\"", "\"data\"", "missing"}},
        {"no data table", {groups()}, {"no table \"data\""}},
    };
    // Numbers the file names case1.mdb, case2.mdb and so on, so each case writes a new file.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(import(writeOld(c.tables, QStringLiteral("case%1.mdb").arg(++n))));
        for (const char* part : c.says)
            EXPECT_TRUE(error.contains(QString::fromUtf8(part))) << part << ": " << error.toStdString();
        EXPECT_TRUE(error.startsWith(QStringLiteral("Nothing was imported"))) << error.toStdString();
    }
    EXPECT_TRUE(stored().empty());
}

// The SQLite-only suite is instantiated with the SQLite engine alone.
INSTANTIATE_TEST_SUITE_P(SQLite, AccessImportSqliteTest, ::testing::Values(Engine::SQLite),
                         ::testing::PrintToStringParamName());

} // namespace
