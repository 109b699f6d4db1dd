// Saving and loading a full group (65530 readings) on SQLite and on
// PostgreSQL (when QUORVEL_TEST_PG_URL names a server), against the old way
// of one INSERT statement per reading, each committed on its own; opening a
// large file the way the data management dialog does.

#include "records/ui/SchemaMessages.h"
#include "records/BackgroundFileCheck.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "StoreTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quorvel;

namespace {

constexpr int kFullGroup = RecordsStore::kMaxLoadedReadings;

// The literal way takes tens of seconds for a full group; on a slow machine
// QUORVEL_BENCH_LITERAL_READINGS times a prefix and the counter scales it up.
int literalReadings()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUORVEL_BENCH_LITERAL_READINGS", &ok);
    return ok && n > 0 && n <= kFullGroup ? n : kFullGroup;
}

struct Scratch {
    QTemporaryDir dir;
    DatabaseConfig config;
    Scratch()
    {
        config.file = dir.filePath(QStringLiteral("Qr.mdb"));
        QString why;
        initDatabase(config, &why);
    }
};

const std::vector<float>& fullGroup()
{
    static const std::vector<float> readings = [] {
        std::vector<float> r(kFullGroup);
        for (int i = 0; i < kFullGroup; ++i)
            r[size_t(i)] = float((i + 1) % 60000) / 10.0f;
        return r;
    }();
    return readings;
}

// Arg 0: SQLite, 1: PostgreSQL; both in one run, side by side.
void BM_SaveFullGroup(benchmark::State& state)
{
    const auto engine = state.range(0) == 0 ? DatabaseConfig::Engine::SQLite : DatabaseConfig::Engine::PostgreSQL;
    state.SetLabel(engine == DatabaseConfig::Engine::SQLite ? "SQLite" : "PostgreSQL");
    test::ScratchDatabase scratch;
    QString why;
    if (!scratch.create(engine, &why)) {
        state.SkipWithError(why.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        // As the save dialog does it: open, save, close.
        RecordsStore store(scratch.config());
        if (!openStore(store, &why)) {
            state.SkipWithError(why.toUtf8().constData());
            break;
        }
        if (const StoreResult<int> gid = store.saveGroup({fullGroup(), QDateTime::currentDateTime(), 1, QString()}); !gid) {
            state.SkipWithError(debugText(gid.error()).toUtf8().constData());
            break;
        }
    }
}
BENCHMARK(BM_SaveFullGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadFullGroup(benchmark::State& state)
{
    Scratch s;
    RecordsStore store(s.config);
    QString why;
    openStore(store, &why);
    const int gid = store.saveGroup({fullGroup(), QDateTime::currentDateTime(), 1, QString()}).value();
    for (auto _ : state) {
        if (const StoreResult<LoadedGroup> g = store.loadGroup(gid); !g)
            state.SkipWithError(debugText(g.error()).toUtf8().constData());
    }
}
BENCHMARK(BM_LoadFullGroup)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening a file of state.range(0) full groups again and again in one run:
// SQLite's quick check reads the whole file on the first open only.
void BM_OpenCheckedFile(benchmark::State& state)
{
    Scratch s;
    QString why;
    {
        RecordsStore store(s.config);
        openStore(store, &why);
        for (int g = 0; g < state.range(0); ++g)
            store.saveGroup({fullGroup(), QDateTime::currentDateTime(), 1, QString()});
    }
    for (auto _ : state) {
        RecordsStore store(s.config);
        if (!openStore(store, &why))
            state.SkipWithError(why.toUtf8().constData());
    }
    state.counters["readings"] = double(state.range(0)) * kFullGroup;
}
BENCHMARK(BM_OpenCheckedFile)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

// The way PostgreSQL saves were written before they went in one statement:
// the group row, then multi-row INSERTs of 300 readings, in one transaction.
// Beside BM_SaveFullGroup/1 it shows what the round trips cost.
void BM_PostgresSaveInBatches(benchmark::State& state)
{
    test::ScratchDatabase scratch;
    QString why;
    if (!scratch.create(DatabaseConfig::Engine::PostgreSQL, &why)) {
        state.SkipWithError(why.toUtf8().constData());
        return;
    }
    const DatabaseConfig& c = scratch.config();
    const std::vector<float>& group = fullGroup();
    int gid = 0;
    for (auto _ : state) {
        ++gid;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("batches"));
            d.setHostName(c.host);
            d.setPort(c.port);
            d.setUserName(c.user);
            d.setDatabaseName(c.name);
            bool ok = d.open() && d.transaction();
            QSqlQuery q(d);
            ok = ok && q.exec(QStringLiteral("INSERT INTO \"group\" (\"GID\", \"Sen\", \"Rem\") VALUES (%1, 1, '')").arg(gid));
            for (int done = 0; ok && done < kFullGroup;) {
                const int rows = std::min(300, kFullGroup - done);
                ok = q.prepare(QStringLiteral("INSERT INTO \"data\" (\"GID\", \"DID\", \"Data\") VALUES ")
                               + QStringList(rows, QStringLiteral("(?, ?, ?)")).join(QLatin1Char(',')));
                for (int i = 0; ok && i < rows; ++i) {
                    q.addBindValue(gid);
                    q.addBindValue(done + i + 1);
                    q.addBindValue(storedReading(group[size_t(done + i)]));
                }
                ok = ok && q.exec();
                done += rows;
            }
            ok = ok && d.commit();
            if (!ok)
                state.SkipWithError(q.lastError().text().toUtf8().constData());
            q = QSqlQuery();
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("batches"));
    }
    state.SetLabel("PostgreSQL, batches of 300");
}
BENCHMARK(BM_PostgresSaveInBatches)->Unit(benchmark::kMillisecond)->Iterations(5);

// A file of 1001 groups of 1070 readings (about 39 MB): the data management
// dialog opens the store and lists the groups. Arg 1: the file was changed by
// another program before each open (as on the first open of a run); Arg 0:
// it was not (the dialog opened again later in the same run); Arg 2: it was,
// and the window's check at start-up has run since (the first open of a run
// now), untimed.
void BM_OpenAndListLargeFile(benchmark::State& state)
{
    static Scratch s;
    static const bool filled = [] {
        RecordsStore store(s.config);
        QString why;
        if (!openStore(store, &why))
            return false;
        for (int g = 0; g < 1001; ++g) {
            if (!store.saveGroup({std::span(fullGroup()).first(1070), QDateTime::currentDateTime(), 1, QString()}))
                return false;
        }
        return true;
    }();
    if (!filled) {
        state.SkipWithError("the large file could not be filled");
        return;
    }
    const bool changedBefore = state.range(0) >= 1;
    const bool checkedAtStart = state.range(0) == 2;
    int marker = 0;
    for (auto _ : state) {
        if (changedBefore) {
            state.PauseTiming();
            test::rawSql(s.config, QStringLiteral("UPDATE \"group\" SET \"Rem\" = '%1' WHERE \"GID\" = 1").arg(++marker));
            if (checkedAtStart) {
                // A check right after a change proves nothing; at start-up the
                // file is older than that.
                QThread::msleep(60);
                BackgroundFileCheck check(s.config.resolvedFile());
                waitForBackgroundChecks();
                if (!check.foundSound())
                    state.SkipWithError("the check at start-up did not find the file sound");
            }
            state.ResumeTiming();
        }
        RecordsStore store(s.config);
        QString why;
        if (!openStore(store, &why)) {
            state.SkipWithError(why.toUtf8().constData());
            break;
        }
        if (const StoreResult<QList<GroupRow>> rows = store.listGroups(); !rows || rows->size() != 1001)
            state.SkipWithError("the groups could not all be listed");
    }
    state.counters["file_MB"] = QFileInfo(s.config.resolvedFile()).size() / 1e6;
}
BENCHMARK(BM_OpenAndListLargeFile)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

// One statement per reading, values written into the text, autocommitted.
// full_group_s is the time for all 65530 readings (scaled up when a prefix ran).
void BM_LiteralWay(benchmark::State& state)
{
    Scratch s;
    const std::vector<float>& group = fullGroup();
    const int readings = literalReadings();
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("literal"));
            d.setDatabaseName(s.config.resolvedFile());
            d.open();
            QSqlQuery q(d);
            q.exec(QStringLiteral("INSERT INTO \"group\" (\"GID\", \"Sen\", \"Rem\") VALUES (1, 1, '')"));
            for (int i = 1; i <= readings; ++i)
                q.exec(QStringLiteral("INSERT INTO \"data\" (\"GID\", \"DID\", \"Data\") VALUES (1, %1, %2)")
                           .arg(i).arg(QString::asprintf("%.2f", double(group[size_t(i - 1)]))));
            q = QSqlQuery();
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("literal"));
    }
    state.counters["readings"] = readings;
    state.counters["full_group_s"] = timer.elapsed() / 1000.0 * kFullGroup / readings;
}
BENCHMARK(BM_LiteralWay)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);   // the SQL drivers want an application object
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
