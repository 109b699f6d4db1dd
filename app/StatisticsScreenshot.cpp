#include "app/StatisticsScreenshot.h"

#include "app/MainWindow.h"
#include "measure/ui/StatisticsWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QTimer>
#include <cstdio>

namespace quorvel {

namespace {

constexpr int kDemoReadings = 400;
constexpr int kSettleMs = 1500;

// A coating of about 52 µm: the sum of four uniform draws is near enough to a
// bell for a picture, and the same every run.
uint16_t demoTenths(uint32_t& seed)
{
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        seed = seed * 1664525u + 1013904223u;
        sum += double(seed >> 8) / double(1u << 24);
    }
    return uint16_t(520.0 + (sum - 2.0) * 55.0);
}

void feedDemoGroup(MainWindow& window)
{
    uint32_t seed = 2024;
    for (int i = 0; i < kDemoReadings; ++i) {
        window.liveReading(float(demoTenths(seed)) / 10.0f);
    }
}

void setDemoLimits(StatisticsWindow& statistics)
{
    statistics.findChild<QComboBox*>(QStringLiteral("toleranceKindBox"))->setCurrentIndex(1);
    statistics.findChild<QDoubleSpinBox*>(QStringLiteral("nominalInput"))->setValue(50.0);
    statistics.findChild<QDoubleSpinBox*>(QStringLiteral("toleranceInput"))->setValue(20.0);
    statistics.applyNominalTolerance();
}

} // namespace

void scheduleStatisticsScreenshot(MainWindow& window, const QString& file)
{
    feedDemoGroup(window);
    window.showStatisticsWindow();
    StatisticsWindow* statistics = window.statisticsWindow();
    setDemoLimits(*statistics);
    statistics->resize(statistics->sizeHint().expandedTo(QSize(820, 420)));
    QTimer::singleShot(kSettleMs, statistics, [statistics, file] {
        const bool saved = statistics->grab().save(file);
        if (!saved)
            std::fprintf(stderr, "quorvel: could not write the screenshot to %s\n", qPrintable(file));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace quorvel
