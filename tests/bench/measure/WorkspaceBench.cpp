// The workspace display with a full group of 65530 readings, on shown
// (offscreen) widgets: showAll, one live reading, one arrow step, one paint;
// and one live reading through everything that follows the group (column,
// chart, the five figures, the statistics window with its histogram, and
// the repaint), at 10 readings and at the cap side by side.

#include "measure/CurrentGroup.h"
#include "measure/ui/BarChart.h"
#include "measure/inspection/CurrentInspection.h"
#include "measure/ui/StatisticsWindow.h"
#include "measure/ui/WorkspaceDisplay.h"
#include "QtBenchmarkMain.h"
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <memory>
#include <vector>

using namespace quorvel;

namespace {

// Readings of a coating about 100 µm thick, in the gauge's 0.1 µm steps.
std::vector<float> coatingReadings(int n, unsigned seed)
{
    std::vector<float> v;
    v.reserve(size_t(n));
    unsigned x = seed;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        v.push_back(float(800 + int((x >> 8) % 400u)) / 10.0f);
    }
    return v;
}

struct Workspace {
    // inspecting: the statistics window shows its inspection part, judging
    // the group against ISO 19840 with a maximum.
    explicit Workspace(int count, bool statisticsOpen = false, bool inspecting = false)
    {
        window.resize(800, 514);
        auto* chartPanel = new QWidget(&window);
        chartPanel->setGeometry(10, 64, 543, 329);
        auto* dataPanel = new QWidget(&window);
        dataPanel->setGeometry(568, 10, 225, 447);
        limits = {true, 110.0f, 90.0f};
        display = std::make_unique<WorkspaceDisplay>(group, limits, chartPanel, dataPanel, &window);
        if (statisticsOpen)
            statistics = std::make_unique<StatisticsWindow>(group, limits, inspection);
        if (inspecting) {
            InspectionInputs inputs;
            inputs.standard = InspectionStandard::Iso19840;
            inputs.nominal = 95.0;
            inputs.maximum = 115.0;
            inspection.setInputs(inputs);
            statistics->showInspection();
        }
        load(count);
        window.show();
        if (statistics)
            statistics->show();
        QApplication::processEvents();
    }
    void load(int count)
    {
        group.replaceWithStored(1, coatingReadings(count, 17), QDateTime(), QString(), 1);
    }

    CurrentGroup group;
    Limits limits;
    CurrentInspection inspection;
    QWidget window;
    std::unique_ptr<WorkspaceDisplay> display;
    std::unique_ptr<StatisticsWindow> statistics;
};

void BM_ShowAllFullGroup(benchmark::State& state)
{
    Workspace w(CurrentGroup::kMaxCount);
    for (auto _ : state)
        w.display->showAll();
    QApplication::processEvents();   // the one repaint it asked for
    state.SetLabel("65530 readings");
}
BENCHMARK(BM_ShowAllFullGroup)->Unit(benchmark::kMillisecond);

void BM_ShowLatestAtFullGroup(benchmark::State& state)
{
    Workspace w(CurrentGroup::kMaxCount);
    for (auto _ : state)
        w.group.appendLive(123.4f);   // the display follows the group
    state.SetLabel("chart, column and statistics");
}
BENCHMARK(BM_ShowLatestAtFullGroup)->Unit(benchmark::kMicrosecond);

// One live reading as the GUI thread pays for it with the statistics window
// open: every follower of the group, then the repaint. The group keeps about
// its size: at the cap a reading overwrites the last one; a small group is
// put back after every reading and a large one before it would reach the
// cap, outside the timing.
void BM_LiveReadingWithStatisticsOpen(benchmark::State& state)
{
    const int count = int(state.range(0));
    const bool inspecting = state.range(1) != 0;
    const int putBackAbove = count < 100 ? count : std::min(count + 500, CurrentGroup::kMaxCount - 1);
    Workspace w(count, true, inspecting);
    const std::vector<float> incoming = coatingReadings(997, 29);
    size_t next = 0;
    for (auto _ : state) {
        w.group.appendLive(incoming[next++ % incoming.size()]);
        QApplication::processEvents();
        if (w.group.count() > putBackAbove && count < CurrentGroup::kMaxCount) {
            state.PauseTiming();
            w.load(count);
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::string(count == CurrentGroup::kMaxCount ? "full group" : "growing")
                   + (inspecting ? ", inspection shown" : ""));
}
BENCHMARK(BM_LiveReadingWithStatisticsOpen)
    ->ArgNames({"readings", "inspecting"})
    ->Args({10, 0})
    ->Args({65000, 0})
    ->Args({CurrentGroup::kMaxCount, 0})
    ->Args({10, 1})
    ->Args({65000, 1})
    ->Args({CurrentGroup::kMaxCount, 1})
    ->Unit(benchmark::kMillisecond);

// A full group loaded (or a file chosen) with the statistics window open:
// the followed figures start afresh, once.
void BM_LoadFullGroupWithStatisticsOpen(benchmark::State& state)
{
    Workspace w(10, true);
    const std::vector<float> groups[] = {coatingReadings(CurrentGroup::kMaxCount, 31),
                                         coatingReadings(CurrentGroup::kMaxCount, 37)};
    size_t next = 0;
    for (auto _ : state) {
        w.group.replaceWithStored(1, groups[next++ % 2], QDateTime(), QString(), 1);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LoadFullGroupWithStatisticsOpen)->Unit(benchmark::kMillisecond);

void BM_ArrowStepFullGroup(benchmark::State& state)
{
    Workspace w(CurrentGroup::kMaxCount);
    bool up = true;
    for (auto _ : state) {
        if (up)
            w.display->onUpArrowClicked();
        else
            w.display->onDownArrowClicked();
        up = !up;
    }
}
BENCHMARK(BM_ArrowStepFullGroup)->Unit(benchmark::kMicrosecond);

void BM_PaintChartFullGroup(benchmark::State& state)
{
    Workspace w(CurrentGroup::kMaxCount);
    BarChart& chart = *w.display->chart();
    chart.setWindow(32000.5, 32010.5);
    QImage image(chart.size(), QImage::Format_RGB32);
    for (auto _ : state)
        chart.render(&image);
    state.SetLabel("one frame of the chart");
}
BENCHMARK(BM_PaintChartFullGroup)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return quorvel::test::runQtBenchmarks<QApplication>(argc, argv);
}
