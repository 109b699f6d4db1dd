// One full update of the statistics window's figures at a full group of
// 65530 readings: the figures (with the limits) and the class histogram.

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include <benchmark/benchmark.h>
#include <memory>

using namespace quorvel;

static void BM_StatisticsUpdateFullGroup(benchmark::State& state)
{
    auto data = std::make_unique<CurrentGroup>();
    for (int i = 1; i <= CurrentGroup::kMaxCount; ++i)
        data->readings[size_t(i)] = float((i * 7919) % 8000) / 10.0f;
    data->count = CurrentGroup::kMaxCount;
    const Limits limits{true, 600.0f, 200.0f};
    for (auto _ : state) {
        const GroupFigures figures = computeGroupFigures(*data, limits);
        const Histogram histogram = buildHistogram(*data);
        benchmark::DoNotOptimize(figures);
        benchmark::DoNotOptimize(histogram.counts.data());
    }
}
BENCHMARK(BM_StatisticsUpdateFullGroup)->Unit(benchmark::kMillisecond);
