// The records store on both engines: numbering, saving, loading, modifying,
// deleting, and that a failed save or load changes nothing.

#include "StoreFixture.h"

#include "records/ui/SchemaMessages.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QLocale>
#include <functional>
#include <set>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quorvel;
using quorvel::test::rawSql;
using Engine = DatabaseConfig::Engine;

namespace {

const QDateTime kTime(QDate(2024, 3, 5), QTime(14, 7, 9));

class RecordsStoreTest : public test::StoreOnEachEngineTest {
protected:
    int save(const std::vector<float>& readings, const QString& comment = QStringLiteral("r"), int probeType = 2)
    {
        return test::saveOrFail(*store, kTime, probeType, comment, readings);
    }

    LoadedGroup load(int gid)
    {
        StoreResult<LoadedGroup> g = store->loadGroup(gid);
        EXPECT_TRUE(g.ok()) << debugText(g.error()).toStdString();
        return g.ok() ? std::move(*g) : LoadedGroup();
    }

    QString message(StoreTask task, const StoreError& e) { return storeMessage(task, e, scratch.config()); }

    // Rows of a statement run beside the store (which is closed for it, as
    // SQLite's exclusive lock would keep it out).
    QList<QVariantList> peek(const QString& sql)
    {
        store->close();
        QString why;
        const auto rows = rawSql(scratch.config(), sql, &why);
        EXPECT_TRUE(rows.has_value()) << why.toStdString();
        EXPECT_TRUE(openStore(*store, &why)) << why.toStdString();
        return rows.value_or(QList<QVariantList>());
    }

};

TEST_P(RecordsStoreTest, shouldNumberFromOneAndReuseADeletedHighestNumberWithOnlyItsOwnReadings)
{
    EXPECT_EQ(save({1.0f, 2.0f, 3.0f}), 1);
    EXPECT_EQ(save({4.0f, 5.0f}), 2);
    EXPECT_FALSE(store->deleteGroup(2).failed());
    EXPECT_EQ(store->nextGroupNumber().value(), 2);
    EXPECT_EQ(save({9.9f}), 2);

    const LoadedGroup g = load(2);
    ASSERT_EQ(g.readings.size(), 1u);
    EXPECT_FLOAT_EQ(g.readings[0], 9.9f);
    EXPECT_EQ(peek(QStringLiteral("SELECT COUNT(*) FROM \"data\"")).at(0).at(0).toInt(), 4);
}

TEST_P(RecordsStoreTest, shouldWriteNothingForAnEmptyGroup)
{
    EXPECT_EQ(save({}), 0);
    const StoreResult<QList<GroupRow>> rows = store->listGroups();
    ASSERT_TRUE(rows.ok());
    EXPECT_TRUE(rows->isEmpty());
}

TEST_P(RecordsStoreTest, shouldLoadReadingsBackInOrderWithProbeCommentAndTime)
{
    const int gid = save({12.3f, 45.6f, 7.8f}, QStringLiteral("north wall"), 4);
    const LoadedGroup g = load(gid);
    EXPECT_EQ(g.gid, gid);
    ASSERT_EQ(g.readings.size(), 3u);
    EXPECT_FLOAT_EQ(g.readings[0], 12.3f);
    EXPECT_FLOAT_EQ(g.readings[1], 45.6f);
    EXPECT_FLOAT_EQ(g.readings[2], 7.8f);
    EXPECT_EQ(g.storedCount, 3);
    EXPECT_FALSE(g.isFirstPart());
    EXPECT_EQ(g.probeType, 4);
    EXPECT_EQ(g.comment, QStringLiteral("north wall"));
    EXPECT_EQ(g.time, kTime);

    const StoreResult<QList<GroupRow>> rows = store->listGroups();
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->at(0).time.toDateTime(), kTime);
}

TEST_P(RecordsStoreTest, shouldStoreCommentsExactlyAsTyped)
{
    const QStringList comments = {
        QString(), QStringLiteral("it's \"fine\""), QStringLiteral("'); DROP TABLE \"data\"; --"),
        QString(50, QChar(0x6d4b)),   // fifty CJK characters: the limit counts characters, not bytes
    };
    for (const QString& comment : comments) {
        const int gid = save({1.0f}, comment);
        EXPECT_EQ(load(gid).comment, comment.isNull() ? QStringLiteral("") : comment);
    }
    const std::vector<float> one{1.0f};
    EXPECT_EQ(store->saveGroup({one, kTime, 1, QString(51, QLatin1Char('x'))}).error().kind, StoreErrorKind::CommentTooLong);
}

TEST_P(RecordsStoreTest, shouldStoreReadingsWithTwoDecimalsUnderACommaLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int gid = save({0.1f, 250.5f, 3.14159f});
    QLocale::setDefault(before);

    const auto rows = peek(QStringLiteral("SELECT \"Data\" FROM \"data\" WHERE \"GID\" = %1 ORDER BY \"DID\"").arg(gid));
    ASSERT_EQ(rows.size(), 3);
    // The doubles that "0.10", "250.50" and "3.14" stand for, not the singles' own values.
    EXPECT_EQ(rows[0][0].toDouble(), 0.10);
    EXPECT_EQ(rows[1][0].toDouble(), 250.50);
    EXPECT_EQ(rows[2][0].toDouble(), 3.14);
}

TEST_P(RecordsStoreTest, shouldLeaveNothingWhenASaveFailsHalfway)
{
    EXPECT_EQ(save({1.0f}), 1);
    store->setFailAfterReadingsForTest(2);
    const std::vector<float> readings(700, 5.0f);
    const StoreResult<int> failed = store->saveGroup({std::span(readings).first(3), kTime, 1, QString()});
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(message(StoreTask::Save, failed.error()).startsWith(QStringLiteral("Saving the group failed")))
        << message(StoreTask::Save, failed.error()).toStdString();
    store->setFailAfterReadingsForTest(650);   // past the first multi-row statement
    EXPECT_FALSE(store->saveGroup({readings, kTime, 1, QString()}).ok());

    const auto counts = peek(QStringLiteral("SELECT (SELECT COUNT(*) FROM \"group\"), (SELECT COUNT(*) FROM \"data\")"));
    EXPECT_EQ(counts[0][0].toInt(), 1);
    EXPECT_EQ(counts[0][1].toInt(), 1);
    store->setFailAfterReadingsForTest(-1);
    EXPECT_EQ(save({2.0f}), 2);
}

TEST_P(RecordsStoreTest, shouldRefuseToSaveWhenTheGroupNumbersAreUsedUp)
{
    EXPECT_EQ(save({1.0f}), 1);
    peek(QStringLiteral("INSERT INTO \"group\" (\"GID\", \"Sen\", \"Rem\") VALUES (2147483647, 1, 'last')"));
    const std::vector<float> one{1.0f};
    for (int attempt = 0; attempt < 2; ++attempt) {
        const StoreResult<int> gid = store->saveGroup({one, kTime, 1, QString()});
        ASSERT_FALSE(gid.ok());
        EXPECT_EQ(gid.error().kind, StoreErrorKind::NumbersUsedUp);
        const QString why = message(StoreTask::Save, gid.error());
        EXPECT_TRUE(why.contains(QStringLiteral("used up"))) << why.toStdString();
        EXPECT_TRUE(why.contains(QStringLiteral("2147483647"))) << why.toStdString();
    }
    const StoreResult<int> next = store->nextGroupNumber();
    ASSERT_FALSE(next.ok());
    EXPECT_TRUE(message(StoreTask::NextNumber, next.error()).contains(QStringLiteral("used up")));
    const auto counts = peek(QStringLiteral("SELECT (SELECT COUNT(*) FROM \"group\"), (SELECT COUNT(*) FROM \"data\"), "
                                            "(SELECT MIN(\"GID\") FROM \"group\")"));
    EXPECT_EQ(counts[0][0].toInt(), 2);
    EXPECT_EQ(counts[0][1].toInt(), 1);
    EXPECT_EQ(counts[0][2].toInt(), 1);
}

TEST_P(RecordsStoreTest, shouldLoadTheModifiedParametersAndKeepTheReadings)
{
    const int gid = save({12.3f, 45.6f}, QStringLiteral("before"), 1);
    const QDateTime later(QDate(1999, 12, 31), QTime(23, 59, 58, 500));
    const StoreError updated = store->updateGroup(gid, {later, 10, QStringLiteral("after")});
    ASSERT_FALSE(updated.failed()) << debugText(updated).toStdString();
    EXPECT_EQ(store->updateGroup(gid + 1, {later, 10, QString()}).kind, StoreErrorKind::NoSuchGroup);

    const LoadedGroup g = load(gid);
    EXPECT_EQ(g.probeType, 10);
    EXPECT_EQ(g.comment, QStringLiteral("after"));
    EXPECT_EQ(g.time, later);
    EXPECT_EQ(g.readings.size(), 2u);
}

TEST_P(RecordsStoreTest, shouldChangeNothingWhenAGroupHasAMissingValue)
{
    const int gid = save({1.0f, 2.0f});
    const struct { const char* column; const char* value; const char* label; bool anyEngine; } cases[] = {
        {"Sen", "NULL", "\u63a2\u5934", true},
        {"Time", "NULL", "\u65f6\u95f4", true},
        // Only SQLite lets text into a number or date-time column.
        {"Sen", "'KB'", "\u63a2\u5934", false},
        {"Time", "'yesterday'", "\u65f6\u95f4", false},
    };
    for (const auto& c : cases) {
        if (!c.anyEngine && GetParam() != Engine::SQLite)
            continue;
        peek(QStringLiteral("UPDATE \"group\" SET \"%1\" = %2").arg(QLatin1String(c.column), QLatin1String(c.value)));
        const StoreResult<LoadedGroup> g = store->loadGroup(gid);
        ASSERT_FALSE(g.ok());
        EXPECT_EQ(g.error().kind, StoreErrorKind::IncompleteGroup);
        const QString why = message(StoreTask::Load, g.error());
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.label))) << why.toStdString();
        ASSERT_FALSE(store->updateGroup(gid, {kTime, 2, QString()}).failed());
    }
    EXPECT_EQ(store->loadGroup(gid + 5).error().kind, StoreErrorKind::NoSuchGroup);
}

TEST_P(RecordsStoreTest, shouldNameAColumnOfTheWrongKindByItsLabel)
{
    store->close();
    QString why;
    for (const char* sql : {"DROP TABLE \"inspection\"", "DROP TABLE \"data\"", "DROP TABLE \"group\"",
                            "CREATE TABLE \"group\" (\"GID\" INTEGER PRIMARY KEY, \"Time\" TIMESTAMP, \"Sen\" TEXT, "
                            "\"Rem\" VARCHAR(50))",
                            "CREATE TABLE \"data\" (\"GID\" INTEGER, \"DID\" INTEGER, \"Data\" DOUBLE PRECISION)"})
        ASSERT_TRUE(rawSql(scratch.config(), QString::fromLatin1(sql), &why)) << sql << ": " << why.toStdString();

    EXPECT_FALSE(openStore(*store, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("\u63a2\u5934"))) << why.toStdString();
    // --init-database leaves what is there alone and does not call it ready.
    EXPECT_EQ(initDatabase(scratch.config(), &why), 1);
    EXPECT_TRUE(why.contains(GetParam() == Engine::SQLite ? QStringLiteral("already exists") : QStringLiteral("\u63a2\u5934")))
        << why.toStdString();
}

TEST_P(RecordsStoreTest, shouldLoadTheFirstReadingsOfAnOversizedGroupAndSaySo)
{
    std::vector<float> readings(RecordsStore::kMaxLoadedReadings + 2);
    for (size_t i = 0; i < readings.size(); ++i)
        readings[i] = float(i % 1000) / 10.0f;
    const int gid = save(readings);
    const LoadedGroup g = load(gid);
    EXPECT_TRUE(g.isFirstPart());
    EXPECT_EQ(g.storedCount, RecordsStore::kMaxLoadedReadings + 2);
    const QString why = firstPartMessage(g);
    EXPECT_TRUE(why.contains(QStringLiteral("65530"))) << why.toStdString();
    ASSERT_EQ(g.readings.size(), size_t(RecordsStore::kMaxLoadedReadings));
    EXPECT_FLOAT_EQ(g.readings.back(), readings[RecordsStore::kMaxLoadedReadings - 1]);
}

// Every operation on a closed store says so and writes nothing.
TEST_P(RecordsStoreTest, shouldRefuseEveryOperationWhileClosed)
{
    save({1.0f});
    store->close();
    std::vector<ImportedGroup> imported(1);
    imported[0].oldGid = 5;
    imported[0].readings = {{1, 1.0}};
    const std::vector<float> one{1.0f};
    const struct {
        const char* operation;
        std::function<StoreError()> run;
    } cases[] = {
        {"next number", [&] { return store->nextGroupNumber().error(); }},
        {"save", [&] { return store->saveGroup({one, kTime, 1, QString()}).error(); }},
        {"list", [&] { return store->listGroups().error(); }},
        {"load", [&] { return store->loadGroup(1).error(); }},
        {"export", [&] { return store->readStoredGroup(1).error(); }},
        {"modify", [&] { return store->updateGroup(1, {kTime, 3, QStringLiteral("x")}); }},
        {"delete", [&] { return store->deleteGroup(1); }},
        {"import", [&] { return store->importGroups(imported, [](const std::set<qint64>&, std::vector<ImportedGroup>& g) {
             g[0].newGid = 5;
             return StoreError();
         }); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.run().kind, StoreErrorKind::NotOpen) << c.operation;
    QString why;
    ASSERT_TRUE(openStore(*store, &why)) << why.toStdString();
    const auto counts = peek(QStringLiteral("SELECT (SELECT COUNT(*) FROM \"group\"), (SELECT COUNT(*) FROM \"data\")"));
    EXPECT_EQ(counts[0][0].toInt(), 1);
    EXPECT_EQ(counts[0][1].toInt(), 1);
}

// A numbering that finds no number stops the import before anything is written.
TEST_P(RecordsStoreTest, shouldWriteNoImportedGroupWhenTheNumberingFails)
{
    save({1.0f});
    std::vector<ImportedGroup> imported(2);
    imported[0].oldGid = 1;
    imported[1].oldGid = 2;
    for (ImportedGroup& g : imported)
        g.readings = {{1, 2.5}};
    std::set<qint64> seen;
    const StoreError e = store->importGroups(imported, [&seen](const std::set<qint64>& used, std::vector<ImportedGroup>& g) {
        seen = used;
        g[1].newGid = 2;
        return storeError(StoreErrorKind::NumbersUsedUp, 1, 1);
    });
    EXPECT_EQ(e.kind, StoreErrorKind::NumbersUsedUp);
    EXPECT_EQ(seen, (std::set<qint64>{1}));
    EXPECT_EQ(imported[1].newGid, 0);
    const auto counts = peek(QStringLiteral("SELECT (SELECT COUNT(*) FROM \"group\"), (SELECT COUNT(*) FROM \"data\")"));
    EXPECT_EQ(counts[0][0].toInt(), 1);
    EXPECT_EQ(counts[0][1].toInt(), 1);
}

// The readings go as the store rounds them, whichever way the engine takes
// them in (a multi-row INSERT or one statement of arrays): the boundaries of
// a batch and values that are not exact in binary.
TEST_P(RecordsStoreTest, shouldStoreEveryReadingOfAGroupOnceInOrder)
{
    for (const int count : {1, 299, 300, 301, 901}) {
        std::vector<float> readings(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            readings[size_t(i)] = float(i) * 0.37f + 0.005f;
        const int gid = save(readings);
        const auto rows = peek(QStringLiteral("SELECT \"DID\", \"Data\" FROM \"data\" WHERE \"GID\" = %1 ORDER BY \"DID\"").arg(gid));
        ASSERT_EQ(rows.size(), count) << count;
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(rows[i][0].toInt(), i + 1) << count;
            ASSERT_EQ(rows[i][1].toDouble(), storedReading(readings[size_t(i)])) << count << " #" << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsStoreTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         test::engineName);

} // namespace
