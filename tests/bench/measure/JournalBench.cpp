// What the journal of unsaved readings costs the window: each live reading
// from an empty group up to a full one (65530), with and without the journal,
// side by side, also while another program keeps the disk busy; the largest
// single append; the whole group written afresh (a downloaded file made
// current); and, for comparison, one flush to the disk on the window's
// thread, idle and busy, which is why the flushes run on a thread of their
// own. The files are made under the home folder, on its disk (/tmp may be
// memory).

#include "measure/CurrentGroup.h"
#include "measure/journal/UnsavedJournal.h"
#include "platform/AppendOnlyFile.h"

#include "QtBenchmarkMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <thread>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quorvel;

namespace {

float reading(int i)
{
    return 20.0f + float(i % 400) / 10.0f;
}

// Another program writing to the same disk: 8 MB at a time, flushed, over
// and over, while it lives. What a flush of the journal then waits for is
// what the window would wait for, were it flushed there.
class BusyDisk {
public:
    explicit BusyDisk(const QString& folder)
        : m_thread([this, path = folder + QStringLiteral("/busy.bin")] {
              const QByteArray chunk(8 << 20, 'b');
              while (!m_stop) {
                  AppendOnlyFile file;
                  QString why;
                  QFile::remove(path);
                  if (!file.open(path, &why) || !file.append(chunk, &why))
                      return;
                  syncToDisk(file.descriptor());
              }
              QFile::remove(path);
          })
    {
    }
    ~BusyDisk()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Every iteration is one live reading into group; the event loop runs every
// 50 readings, as it would between readings arriving, so the once-a-second
// flush is asked for too. Reports the slowest single reading.
void timeLiveReadings(benchmark::State& state, CurrentGroup& group)
{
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
}

// The run goes from an empty group to a full one.
void appendUpToFull(benchmark::State& state, bool withJournal, bool busyDisk = false)
{
    QTemporaryDir dir(QDir::homePath() + QStringLiteral("/.quorvel-bench-XXXXXX"));
    std::unique_ptr<BusyDisk> busy;
    if (busyDisk)
        busy = std::make_unique<BusyDisk>(dir.path());
    CurrentGroup group;
    std::unique_ptr<UnsavedJournal> journal;
    if (withJournal)
        journal = std::make_unique<UnsavedJournal>(group, dir.filePath(QStringLiteral("bench.journal")));
    timeLiveReadings(state, group);
    state.counters["readings"] = group.count();
}

void BM_AppendLiveWithJournal(benchmark::State& state) { appendUpToFull(state, true); }
void BM_AppendLiveWithoutJournal(benchmark::State& state) { appendUpToFull(state, false); }
void BM_AppendLiveWithJournalDiskBusy(benchmark::State& state) { appendUpToFull(state, true, true); }
BENCHMARK(BM_AppendLiveWithoutJournal)->Iterations(CurrentGroup::kMaxCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendLiveWithJournal)->Iterations(CurrentGroup::kMaxCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendLiveWithJournalDiskBusy)->Iterations(CurrentGroup::kMaxCount)->Unit(benchmark::kMicrosecond);

// A live reading at a full group (65530 readings), where each reading
// replaces the last: the journal adds one record each time.
void BM_AppendLiveAtTheCap(benchmark::State& state)
{
    QTemporaryDir dir(QDir::homePath() + QStringLiteral("/.quorvel-bench-XXXXXX"));
    CurrentGroup group;
    std::unique_ptr<UnsavedJournal> journal;
    if (state.range(0) == 1)
        journal = std::make_unique<UnsavedJournal>(group, dir.filePath(QStringLiteral("bench.journal")));
    for (int i = 0; i < CurrentGroup::kMaxCount; ++i)
        group.appendLive(reading(i));
    timeLiveReadings(state, group);
}
BENCHMARK(BM_AppendLiveAtTheCap)->ArgName("journal")->Arg(0)->Arg(1)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// A full downloaded file made current: the whole group written afresh, as a
// new file (after SAVE or CLEAR) or in place of a journal that still holds
// readings (written beside it, flushed, renamed over it).
void BM_FullGroupWrittenAfresh(benchmark::State& state)
{
    QTemporaryDir dir(QDir::homePath() + QStringLiteral("/.quorvel-bench-XXXXXX"));
    const bool inPlaceOfOne = state.range(0) == 1;
    CurrentGroup group;
    UnsavedJournal journal(group, dir.filePath(QStringLiteral("bench.journal")));
    std::vector<float> file(size_t(CurrentGroup::kMaxCount));
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = reading(int(i));
    for (auto _ : state) {
        group.replaceWithFile(1, file);
        if (!inPlaceOfOne) {
            state.PauseTiming();
            group.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FullGroupWrittenAfresh)->ArgName("in_place_of_one")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One record appended and flushed to the disk at once: what a flush on the
// window's thread would cost every second.
void BM_AppendAndFlush(benchmark::State& state)
{
    QTemporaryDir dir(QDir::homePath() + QStringLiteral("/.quorvel-bench-XXXXXX"));
    std::unique_ptr<BusyDisk> busy;
    if (state.range(0) == 1)
        busy = std::make_unique<BusyDisk>(dir.path());
    AppendOnlyFile file;
    QString why;
    if (!file.open(dir.filePath(QStringLiteral("flush.bin")), &why)) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    const QByteArray record(21, 'x');
    qint64 slowestNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        file.append(record, &why);
        syncToDisk(file.descriptor());
        slowestNs = std::max(slowestNs, clock.nsecsElapsed());
    }
    state.counters["slowest_us"] = double(slowestNs) / 1000.0;
}
BENCHMARK(BM_AppendAndFlush)->ArgName("disk_busy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return quorvel::test::runQtBenchmarks<QCoreApplication>(argc, argv);
}
