// The verdict of each standard on a full group of 65530 readings: the work the
// statistics window does once per refresh while readings arrive.

#include "measure/CurrentGroup.h"
#include "measure/inspection/Inspection.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace quorvel;

namespace {

std::vector<float> fullGroup()
{
    std::vector<float> v;
    // a multiple of the spot size, so that SSPC-PA 2 judges every spot
    for (int i = 1; i <= CurrentGroup::kMaxCount - CurrentGroup::kMaxCount % 3; ++i)
        v.push_back(float((i * 7919) % 8000) / 10.0f);
    return v;
}

InspectionInputs inputsOf(InspectionStandard standard)
{
    InspectionInputs in;
    in.standard = standard;
    in.nominal = 300.0;
    in.maximum = 700.0;
    in.minimum = 200.0;
    in.correction = {RoughnessProfile::Medium, 0.0};
    return in;
}

void BM_VerdictFullGroup(benchmark::State& state)
{
    const std::vector<float> readings = fullGroup();
    const InspectionInputs in = inputsOf(InspectionStandard(state.range(0)));
    for (auto _ : state) {
        const InspectionVerdict verdict = judgeInspection(readings, in);
        benchmark::DoNotOptimize(verdict.clauses.data());
    }
    state.SetLabel(standardKey(in.standard).toStdString());
}
BENCHMARK(BM_VerdictFullGroup)
    ->Arg(int(InspectionStandard::Iso19840))
    ->Arg(int(InspectionStandard::ImoPspc))
    ->Arg(int(InspectionStandard::SspcPa2))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
