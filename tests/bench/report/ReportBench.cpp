// The data report of a full group: 65530 readings, about 820 pages, two
// passes. Each figure is measured twice in the same run: the report code as
// it is, and as it was (the *_Baseline benchmarks, built from baseline/).

#include "baseline/BandEngine.h"
#include "baseline/ReportPainter.h"
#include "baseline/ReportPdf.h"
#include "baseline/RowText.h"
#include "report/DataReport.h"
#include "report/ReportPainter.h"
#include "report/ReportPdf.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quorvel;

namespace {

QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "report_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication instance(argc, argv);
    return instance;
}

const QString kCaption = QStringLiteral("Quorvel  For Coating Thickness Gauge ");
const QDateTime kPrinted(QDate(2024, 3, 5), QTime(14, 7, 9));

struct FullGroup {
    FullGroup()
    {
        app();
        data->source = 2;
        data->count = CurrentGroup::kMaxCount;
        for (int i = 1; i <= CurrentGroup::kMaxCount; ++i)
            data->readings[size_t(i)] = float((i * 37) % 65536) / 10.0f;
        setUp();
    }
    void setUp() { report.setUp(*data, kCaption, kPrinted); }

    std::optional<PreparedReport> prepare() { return report.prepare(); }
    std::optional<PreparedReport> prepareBaseline()
    {
        baseline::BandEngine engine(report.reportTemplate(), report.rows, report.variables(),
                                    [this](const QString& name, QVariant& value) {
                                        if (name == QLatin1String("Data"))
                                            value = baseline::rowText(report.currentRow, data->readings[report.currentRow],
                                                                      report.locale());
                                    });
        return engine.prepare();
    }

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

void BM_PrepareFullGroup_Baseline(benchmark::State& state)
{
    FullGroup group;
    std::optional<PreparedReport> prepared;
    for (auto _ : state) {
        prepared = group.prepareBaseline();
        benchmark::DoNotOptimize(prepared);
    }
    reportPages(state, prepared);
}
BENCHMARK(BM_PrepareFullGroup_Baseline)->Unit(benchmark::kMillisecond);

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

void BM_PdfFullGroup_Baseline(benchmark::State& state)
{
    FullGroup group;
    const auto prepared = group.prepareBaseline();
    for (auto _ : state) {
        if (!baseline::exportReportPdf(*prepared, group.pdf, kCaption).ok)
            state.SkipWithError("PDF not written");
    }
    reportPages(state, prepared);
}
BENCHMARK(BM_PdfFullGroup_Baseline)->Unit(benchmark::kMillisecond);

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

void BM_ExportFullGroupPdf_Baseline(benchmark::State& state)
{
    FullGroup group;
    for (auto _ : state) {
        group.setUp();
        const auto prepared = group.prepareBaseline();
        if (!prepared || !baseline::exportReportPdf(*prepared, group.pdf, kCaption).ok)
            state.SkipWithError("PDF not written");
    }
}
BENCHMARK(BM_ExportFullGroupPdf_Baseline)->Unit(benchmark::kMillisecond);

// One page at preview size: what a scroll step costs.
template <typename Painter>
void paintOnePage(benchmark::State& state)
{
    FullGroup group;
    const auto prepared = group.prepare();
    QImage image(800, 1130, QImage::Format_ARGB32_Premultiplied);
    Painter painter;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paintPage(p, prepared->pages[400], 800 / 758.0);
    }
}

void BM_PaintOnePage(benchmark::State& state) { paintOnePage<ReportPainter>(state); }
BENCHMARK(BM_PaintOnePage)->Unit(benchmark::kMillisecond);

void BM_PaintOnePage_Baseline(benchmark::State& state) { paintOnePage<baseline::ReportPainter>(state); }
BENCHMARK(BM_PaintOnePage_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
