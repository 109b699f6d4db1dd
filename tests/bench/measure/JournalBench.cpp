// What the journal of unsaved readings costs the window: each live reading
// from an empty group up to a full one (65530), with and without the journal,
// side by side; the largest single append; the whole group written afresh
// (a downloaded file made current); and, for comparison, one flush to the
// disk, which is why the flushes run on a thread of their own.

#include "measure/CurrentGroup.h"
#include "measure/journal/UnsavedJournal.h"
#include "platform/AppendOnlyFile.h"

#include "QtBenchmarkMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quorvel;

namespace {

float reading(int i)
{
    return 20.0f + float(i % 400) / 10.0f;
}

// Every iteration is one live reading; the run goes from an empty group to a
// full one. The event loop runs every 50 readings, as it would between
// readings arriving, so the once-a-second flush is asked for too.
void appendUpToFull(benchmark::State& state, bool withJournal)
{
    QTemporaryDir dir;
    CurrentGroup group;
    std::unique_ptr<UnsavedJournal> journal;
    if (withJournal)
        journal = std::make_unique<UnsavedJournal>(group, dir.filePath(QStringLiteral("bench.journal")));
    qint64 slowestNs = 0;
    QElapsedTimer clock;
    int i = 0;
    for (auto _ : state) {
        clock.start();
        group.appendLive(reading(i));
        slowestNs = std::max(slowestNs, clock.nsecsElapsed());
        if (++i % 50 == 0) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["slowest_us"] = double(slowestNs) / 1000.0;
    state.counters["readings"] = group.count();
}

void BM_AppendLiveWithJournal(benchmark::State& state) { appendUpToFull(state, true); }
void BM_AppendLiveWithoutJournal(benchmark::State& state) { appendUpToFull(state, false); }
BENCHMARK(BM_AppendLiveWithoutJournal)->Iterations(CurrentGroup::kMaxCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendLiveWithJournal)->Iterations(CurrentGroup::kMaxCount)->Unit(benchmark::kMicrosecond);

// A full downloaded file made current: the whole group written afresh.
void BM_FullGroupWrittenAfresh(benchmark::State& state)
{
    QTemporaryDir dir;
    CurrentGroup group;
    UnsavedJournal journal(group, dir.filePath(QStringLiteral("bench.journal")));
    std::vector<float> file(size_t(CurrentGroup::kMaxCount));
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = reading(int(i));
    for (auto _ : state) {
        group.replaceWithFile(1, file);
        state.PauseTiming();
        group.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullGroupWrittenAfresh)->Unit(benchmark::kMillisecond);

// One record appended and flushed to the disk at once: what a flush on the
// window's thread would cost every second.
void BM_AppendAndFlush(benchmark::State& state)
{
    QTemporaryDir dir;
    AppendOnlyFile file;
    QString why;
    if (!file.open(dir.filePath(QStringLiteral("flush.bin")), &why)) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    const QByteArray record(21, 'x');
    for (auto _ : state) {
        file.append(record, &why);
        syncToDisk(file.descriptor());
    }
}
BENCHMARK(BM_AppendAndFlush)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return quorvel::test::runQtBenchmarks<QCoreApplication>(argc, argv);
}
