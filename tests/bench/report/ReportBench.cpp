// The data report of a full group: 65530 readings, about 820 pages, two
// passes. docs/performance.md keeps the figures, with the commit they were
// measured on.

#include "report/DataReport.h"
#include "report/ReportPainter.h"
#include "report/ReportPdf.h"
#include "QtBenchmarkMain.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace quorvel;

namespace {

const QString kCaption = QStringLiteral("Quorvel  For Coating Thickness Gauge ");
const QDateTime kPrinted(QDate(2024, 3, 5), QTime(14, 7, 9));

struct FullGroup {
    FullGroup()
    {
        std::vector<float> readings;
        for (int i = 1; i <= CurrentGroup::kMaxCount; ++i)
            readings.push_back(float((i * 37) % 65536) / 10.0f);
        data->replaceWithFile(1, readings);
        setUp();
    }
    void setUp() { report.setUp(*data, kCaption, kPrinted); }

    std::optional<PreparedReport> prepare() { return report.prepare(); }

    std::unique_ptr<CurrentGroup> data = std::make_unique<CurrentGroup>();
    ReportVariables variables;
    DataReport report{variables};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
};

void reportPages(benchmark::State& state, const std::optional<PreparedReport>& prepared)
{
    state.counters["pages"] = prepared ? prepared->pageCount() : 0;
}

// Laying the pages out, both passes.
void BM_PrepareFullGroup(benchmark::State& state)
{
    FullGroup group;
    std::optional<PreparedReport> prepared;
    for (auto _ : state) {
        prepared = group.prepare();
        benchmark::DoNotOptimize(prepared);
    }
    reportPages(state, prepared);
}
BENCHMARK(BM_PrepareFullGroup)->Unit(benchmark::kMillisecond);

// Writing the prepared pages into a PDF file.
void BM_PdfFullGroup(benchmark::State& state)
{
    FullGroup group;
    const auto prepared = group.prepare();
    for (auto _ : state) {
        if (!exportReportPdf(*prepared, group.pdf, kCaption).ok)
            state.SkipWithError("PDF not written");
    }
    reportPages(state, prepared);
}
BENCHMARK(BM_PdfFullGroup)->Unit(benchmark::kMillisecond);

// From the filled group to the PDF file: set up, prepare, write.
void BM_ExportFullGroupPdf(benchmark::State& state)
{
    FullGroup group;
    for (auto _ : state) {
        group.setUp();
        const auto prepared = group.prepare();
        if (!prepared || !exportReportPdf(*prepared, group.pdf, kCaption).ok)
            state.SkipWithError("PDF not written");
    }
}
BENCHMARK(BM_ExportFullGroupPdf)->Unit(benchmark::kMillisecond);

// One page at preview size: what a scroll step costs.
void BM_PaintOnePage(benchmark::State& state)
{
    FullGroup group;
    const auto prepared = group.prepare();
    QImage image(800, 1130, QImage::Format_ARGB32_Premultiplied);
    ReportPainter painter;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paintPage(p, prepared->pages[400], 800 / 758.0);
    }
}
BENCHMARK(BM_PaintOnePage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return quorvel::test::runQtBenchmarks<QGuiApplication>(argc, argv);
}
