// Writing a full group (65530 readings) from an SQLite file to CSV: with the
// store already open (the management dialog), and with the open and its
// quick check included (the command line).

#include "records/ui/SchemaMessages.h"
#include "records/GroupCsvFile.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

using namespace quorvel;

namespace {

// Creates a database in its own temporary directory and saves one group holding
// RecordsStore::kMaxLoadedReadings readings. The constructor's store closes when the constructor
// ends, and gid names the saved group.
struct FullGroupFile {
    QTemporaryDir dir;
    DatabaseConfig config;
    int gid = 0;
    FullGroupFile()
    {
        config.file = dir.filePath(QStringLiteral("Qr.mdb"));
        QString why;
        initDatabase(config, &why);
        std::vector<float> readings(RecordsStore::kMaxLoadedReadings);
        // Example: i = 0 gives 0.37, i = 12345 gives 1234.87, and i = 60000 gives 0.37 again. The
        // values therefore repeat every 60000 readings and stay below 6000.37.
        for (size_t i = 0; i < readings.size(); ++i)
            readings[i] = float(i % 60000) / 10.0f + 0.37f;
        RecordsStore store(config);
        openStore(store, &why);
        gid = store.saveGroup({readings, QDateTime::currentDateTime(), 1, QStringLiteral("bench, full group")}).value();
    }
    // Returns the same path on every call, so each iteration overwrites the same out.csv.
    QString target() const { return dir.filePath(QStringLiteral("out.csv")); }
};

// The store is opened once, before the loop, so only writeStoredGroupsCsv is timed, as when the
// dialog already holds an open store.
void BM_CsvFullGroupOpenStore(benchmark::State& state)
{
    FullGroupFile f;
    RecordsStore store(f.config);
    QString why;
    openStore(store, &why);
    for (auto _ : state) {
        const CsvOutcome o = writeStoredGroupsCsv(store, {f.gid}, f.target());
        if (!o.ok())
            state.SkipWithError((o.systemText + debugText(o.storeError)).toUtf8().constData());
    }
    state.counters["readings"] = RecordsStore::kMaxLoadedReadings;
}
// A fixed count of ten iterations.
BENCHMARK(BM_CsvFullGroupOpenStore)->Unit(benchmark::kMillisecond)->Iterations(10);

// A new RecordsStore is opened inside the timed loop, so each iteration pays for the open and its
// check as well as the export. The store is destroyed at the end of each iteration.
void BM_CsvFullGroupWithOpen(benchmark::State& state)
{
    FullGroupFile f;
    for (auto _ : state) {
        RecordsStore store(f.config);
        QString why;
        if (!openStore(store, &why)) {
            state.SkipWithError(why.toUtf8().constData());
            // A failed open leaves nothing to export from, so the loop stops.
            break;
        }
        const CsvOutcome o = writeStoredGroupsCsv(store, {f.gid}, f.target());
        if (!o.ok())
            state.SkipWithError((o.systemText + debugText(o.storeError)).toUtf8().constData());
    }
}
BENCHMARK(BM_CsvFullGroupWithOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);   // the SQL drivers want an application object
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
