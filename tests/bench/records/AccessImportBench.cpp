// Importing an old Access records file holding one group of 65530 readings
// into a new SQLite records database: reading the file and writing the group.

#include "JetFileWriter.h"
#include "OldRecordsFixtures.h"

#include "records/ui/AccessMessages.h"
#include "records/ui/SchemaMessages.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/access/AccessImport.h"
#include "records/access/OldRecordsReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quorvel;

namespace {

// Builds the Jet file once, on the first call, in a temporary directory that stays alive until the
// program exits. Every benchmark and every iteration then reads the same file, and writing it is
// never timed. If the file cannot be written, qFatal ends the run, because no benchmark here can
// work without it.
const QString& oldFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("old.mdb"));
        QString why;
        if (!quorvel::test::writeJet4File(p, quorvel::test::manyReadingsOldRecords(), &why))
            qFatal("%s", qPrintable(why));
        return p;
    }();
    return path;
}

void BM_ReadOldFile(benchmark::State& state)
{
    const QString path = oldFile();
    // Each iteration reads into a fresh OldRecords, so readings from earlier iterations never pile
    // up in the result.
    for (auto _ : state) {
        OldRecords records;
        if (const OldRecordsProblem problem = readOldRecords(path, &records); problem.failed())
            state.SkipWithError(qPrintable(oldRecordsProblemText(problem)));
        // Keeps the compiler from dropping the read as unused.
        benchmark::DoNotOptimize(records.readings.size());
    }
    // Reports the count the fixture is built with, not the size that was read.
    state.counters["readings"] = quorvel::test::kManyReadings;
}
BENCHMARK(BM_ReadOldFile)->Unit(benchmark::kMillisecond);

void BM_ImportIntoNewDatabase(benchmark::State& state)
{
    const QString path = oldFile();
    for (auto _ : state) {
        // A new, empty database in its own temporary directory is created and opened untimed. Each
        // iteration therefore imports into an empty store, and only importAccessFile is measured.
        state.PauseTiming();
        QTemporaryDir dir;
        DatabaseConfig config;
        config.file = dir.filePath(QStringLiteral("Qr.mdb"));
        QString why;
        initDatabase(config, &why);
        RecordsStore store(config);
        openStore(store, &why);
        state.ResumeTiming();
        QString summary;
        if (!importAccessFile(path, store, &summary, &why))
            state.SkipWithError(qPrintable(why));
        // Closes the store untimed and before the end of the scope, where the QTemporaryDir
        // removes the directory.
        state.PauseTiming();
        store.close();
        state.ResumeTiming();
    }
    state.counters["readings"] = quorvel::test::kManyReadings;
}
BENCHMARK(BM_ImportIntoNewDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);   // the SQL drivers need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
