// One full update of the statistics window's figures at a full group of
// 65530 readings: the figures (with the limits) and the class histogram,
// worked out afresh over every reading and followed reading by reading.

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/LiveGroupFigures.h"
#include <benchmark/benchmark.h>
#include <span>
#include <vector>

using namespace quorvel;

namespace {

std::vector<float> fullGroup()
{
    std::vector<float> v;
    for (int i = 1; i <= CurrentGroup::kMaxCount; ++i)
        v.push_back(float((i * 7919) % 8000) / 10.0f);
    return v;
}

const Limits kLimits{true, 600.0f, 200.0f};

void BM_StatisticsUpdateFullGroup(benchmark::State& state)
{
    CurrentGroup group;
    group.replaceWithFile(1, fullGroup());
    for (auto _ : state) {
        const GroupFigures figures = computeGroupFigures(group, kLimits);
        const Histogram histogram = buildHistogram(group);
        benchmark::DoNotOptimize(figures);
        benchmark::DoNotOptimize(histogram.counts.data());
    }
    state.SetLabel("full recomputation");
}
BENCHMARK(BM_StatisticsUpdateFullGroup)->Unit(benchmark::kMillisecond);

// A live reading at the cap overwrites the last one; the followed figures
// take only that change. The readings cycle so the mean moves.
void BM_FollowedUpdateAtTheCap(benchmark::State& state)
{
    CurrentGroup group;
    group.replaceWithFile(1, fullGroup());
    LiveGroupFigures live(group);
    int i = 0;
    for (auto _ : state) {
        group.appendLive(float(800 + (i++ * 37) % 400) / 10.0f);
        const GroupFigures figures = live.figures(kLimits);
        const Histogram histogram = live.histogram();
        benchmark::DoNotOptimize(figures);
        benchmark::DoNotOptimize(histogram.counts.data());
    }
    state.SetLabel("followed, reading by reading");
}
BENCHMARK(BM_FollowedUpdateAtTheCap)->Unit(benchmark::kMillisecond);

// Below the cap every reading moves the mean over a longer group, so the
// deviation's second pass runs over it all again: the part of a live
// reading that still grows with the group. Put back every 500 readings.
void BM_FollowedFiveFiguresGrowing(benchmark::State& state)
{
    const std::vector<float> readings = fullGroup();
    const std::span<const float> start(readings.data(), size_t(state.range(0)));
    CurrentGroup group;
    group.replaceWithFile(1, start);
    LiveGroupFigures live(group);
    int i = 0;
    for (auto _ : state) {
        group.appendLive(float(800 + (i++ * 37) % 400) / 10.0f);
        benchmark::DoNotOptimize(live.stats());
        if (group.count() > int(start.size()) + 500) {
            state.PauseTiming();
            group.replaceWithFile(1, start);
            benchmark::DoNotOptimize(live.stats());
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FollowedFiveFiguresGrowing)->ArgName("readings")->Arg(10)->Arg(65000)->Unit(benchmark::kMicrosecond);

} // namespace
