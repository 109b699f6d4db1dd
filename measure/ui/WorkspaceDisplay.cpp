#include "measure/ui/WorkspaceDisplay.h"

#include "measure/LiveGroupFigures.h"
#include "measure/ui/BarChart.h"
#include "platform/displays/ArrowButton.h"
#include "platform/displays/BevelFrame.h"
#include "platform/displays/NumericDisplay.h"
#include "platform/displays/SevenSegmentDisplay.h"
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

const QString kMicrometres = QStringLiteral(u" \u03BCm");
constexpr double kFirstWindowMin = 0.5;
constexpr double kFirstWindowMax = 10.5;
constexpr int kChartBorder = 7;

QLabel* makeIndexLabel(QWidget* parent, const char* name, int x, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, 38, 21);
    label->setAlignment(Qt::AlignCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, WorkspaceDisplay::kLime);
    label->setPalette(pal);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

NumericDisplay* makeStatDisplay(QWidget* parent, const char* name, int x, int width,
                                int decimals, const QString& units)
{
    auto* display = new NumericDisplay(parent);
    display->setObjectName(QLatin1String(name));
    display->setGeometry(x, 462, width, 24);
    display->setDecimals(decimals);
    display->setUnits(units);
    return display;
}

} // namespace

WorkspaceDisplay::WorkspaceDisplay(const CurrentGroup& currentGroup, const Limits& limits, QWidget* chartPanel,
                                   QWidget* columnPanel, QWidget* statsParent, QObject* parent)
    : QObject(parent), m_data(currentGroup), m_limits(limits)
{
    m_chart = new BarChart(chartPanel);
    m_chart->setObjectName(QStringLiteral("barChart"));
    m_chart->setTitle(QStringLiteral("Quorvel"));
    m_chart->setWindow(kFirstWindowMin, kFirstWindowMax);
    QLayout* layout = chartPanel->layout();
    if (!layout) {
        layout = new QVBoxLayout(chartPanel);
        layout->setContentsMargins(kChartBorder, kChartBorder, kChartBorder, kChartBorder);
    }
    layout->addWidget(m_chart);

    buildColumn(columnPanel);
    buildStatistics(statsParent);
    connect(&m_data, &CurrentGroup::changed, this, &WorkspaceDisplay::groupChanged);
}

void WorkspaceDisplay::groupChanged(GroupChange change)
{
    switch (change) {
    case GroupChange::Appended:
        m_top = m_data.count();
        showLatest();
        break;
    case GroupChange::LastOverwritten:
        showLatest();   // the user may have scrolled down: the top stays
        break;
    case GroupChange::Replaced:
        showAll();
        break;
    case GroupChange::Cleared:
        clearDisplay();
        break;
    case GroupChange::Stored:
        break;   // the same readings, drawn already
    }
}

void WorkspaceDisplay::buildColumn(QWidget* columnPanel)
{
    // The frame first, so the slots lie above it.
    m_border = new BevelFrame(columnPanel);
    m_border->setObjectName(QStringLiteral("columnBorder"));
    m_border->setGeometry(20, 20, 141, 405);
    for (int i = 1; i <= 10; ++i) {
        auto* seg = new SevenSegmentDisplay(columnPanel);
        seg->setObjectName(QStringLiteral("seg%1").arg(i));
        const int y = i == 1 ? 384 : 23 + (10 - i) * 40;
        seg->setGeometry(23, y, 130, 40);
        m_slots[size_t(i)] = seg;
    }
    m_maxLabel = makeIndexLabel(columnPanel, "maxIndexLabel", 167, 23);
    m_minLabel = makeIndexLabel(columnPanel, "minIndexLabel", 167, 398);

    m_arrowUp = new ArrowButton(ArrowButton::Direction::Up, columnPanel);
    m_arrowUp->setObjectName(QStringLiteral("ArrowUp"));
    m_arrowUp->setGeometry(170, 44, 30, 30);
    m_arrowDown = new ArrowButton(ArrowButton::Direction::Down, columnPanel);
    m_arrowDown->setObjectName(QStringLiteral("ArrowDown"));
    m_arrowDown->setGeometry(170, 368, 30, 30);
    connect(m_arrowUp, &ArrowButton::clicked, this, &WorkspaceDisplay::onUpArrowClicked);
    connect(m_arrowUp, &ArrowButton::mousePressed, this, &WorkspaceDisplay::onUpArrowPressed);
    connect(m_arrowUp, &ArrowButton::mouseReleased, this, &WorkspaceDisplay::onUpArrowReleased);
    connect(m_arrowDown, &ArrowButton::clicked, this, &WorkspaceDisplay::onDownArrowClicked);
    connect(m_arrowDown, &ArrowButton::mousePressed, this, &WorkspaceDisplay::onDownArrowPressed);
    connect(m_arrowDown, &ArrowButton::mouseReleased, this, &WorkspaceDisplay::onDownArrowReleased);
}

void WorkspaceDisplay::buildStatistics(QWidget* statsParent)
{
    m_average = makeStatDisplay(statsParent, "averageDisplay", 65, 110, 1, kMicrometres);
    m_sdev = makeStatDisplay(statsParent, "stdDevDisplay", 244, 84, 1, kMicrometres);
    m_max = makeStatDisplay(statsParent, "maximumDisplay", 392, 92, 1, kMicrometres);
    // The captions before the minimum and the count (at 490 and 678) get the
    // 58 pixels "Maximum:" has: "Minimum:" and the Chinese count caption need
    // about 55. The count's 58 hold 65530 in its font.
    m_min = makeStatDisplay(statsParent, "minimumDisplay", 548, 112, 1, kMicrometres);
    m_counter = makeStatDisplay(statsParent, "countDisplay", 736, 58, 0, QString());
}

void WorkspaceDisplay::clearDisplay()
{
    m_chart->clear();
    m_chart->setWindow(kFirstWindowMin, kFirstWindowMax);
    for (int i = 1; i <= 10; ++i)
        m_slots[size_t(i)]->setValue(0.0);   // the segment colour stays as it is
    m_maxLabel->clear();
    m_minLabel->clear();
    m_top = 0;
    for (NumericDisplay* d : {m_average, m_sdev, m_max, m_min, m_counter})
        d->setValue(0.0);
}

void WorkspaceDisplay::showAll()
{
    const int count = m_data.count();
    if (count == 0)
        return;
    m_chart->clear();
    m_chart->setWindow(kFirstWindowMin, kFirstWindowMax);
    for (int i = 1; i <= count; ++i) {
        m_chart->addBar(i, m_data.value(i - 1));
        colourBar(i);
    }
    m_top = std::min(count, 10);
    showColumn(uint16_t(m_top));
    showStatistics();
}

void WorkspaceDisplay::showLatest()
{
    const int count = m_data.count();
    if (count == 0)
        return;
    // A live reading that starts a new group (after a save the old group's
    // bars are still up) must not stand beside them: start the chart afresh.
    if (count == 1) {
        m_chart->clear();
        m_chart->setWindow(kFirstWindowMin, kFirstWindowMax);
    }
    colourNewBar(m_chart->addBar(count, m_data.value(count - 1)));

    // The window ends at the newest bar. With a full group the bar goes on
    // being added at 65530, so the window is put there rather than shifted
    // past the last reading.
    const double b = count + 0.5;
    if (m_chart->windowMax() < b || count > 10)
        m_chart->setWindow(b - 10.0, b);
    showColumn(uint16_t(count));
    showStatistics();
}

void WorkspaceDisplay::showColumn(uint16_t n)
{
    for (int j = 1; j <= 10; ++j) {
        SevenSegmentDisplay* seg = m_slots[size_t(j)];
        const int k = int(n) + j - 10;
        if (k <= 0 || k > m_data.count()) {
            seg->setValue(0.0);
            continue;
        }
        const float v = float(double(m_data.value(k - 1)) + 0.005);
        seg->setValue(v);
        seg->setSegmentColor(m_limits.isMarked(v) ? kRed : kLime);
    }
    m_maxLabel->setText(QString::number(n));
    if (n >= 10)
        m_minLabel->setText(QString::number(n - 9));
    else
        m_minLabel->clear();
}

void WorkspaceDisplay::colourBar(int i)
{
    if (i < 1 || i > m_data.count())
        return;
    m_chart->setBarColour(i - 1, barColour(m_data.value(i - 1)));
}

QColor WorkspaceDisplay::barColour(float reading) const
{
    return m_limits.isMarked(reading) ? kRed : BarChart::kGreen;
}

// The bar just added shows the newest reading. Usually it is point count - 1
// (colourBar(count)); with a full group it is the last of the bars at 65530.
void WorkspaceDisplay::colourNewBar(int pointIndex)
{
    m_chart->setBarColour(pointIndex, barColour(m_data.value(m_data.count() - 1)));
}

void WorkspaceDisplay::scrollDown()
{
    if (m_top <= 10)
        return;
    m_chart->shiftWindow(-1.0);
    --m_top;
    showColumn(uint16_t(m_top));
}

void WorkspaceDisplay::scrollUp()
{
    if (m_top >= m_data.count())
        return;
    m_chart->shiftWindow(1.0);
    ++m_top;
    showColumn(uint16_t(m_top));
}

void WorkspaceDisplay::recolourAfterLimit()
{
    if (!m_limits.markingOn || m_data.count() < 1)
        return;
    showColumn(uint16_t(m_top));
    for (int i = 1; i <= m_data.count(); ++i)
        colourBar(i);
    // Bars added at 65530 once the group was full: the one on top shows the
    // newest reading.
    if (m_chart->barCount() > m_data.count())
        colourNewBar(m_chart->barCount() - 1);
}

void WorkspaceDisplay::showStatistics()
{
    // Followed reading by reading, and shared with the statistics window.
    const GroupStats s = LiveGroupFigures::of(m_data).stats();
    m_average->setValue(s.average);
    m_sdev->setValue(s.stdDev);
    m_max->setValue(s.maximum);
    m_min->setValue(s.minimum);
    m_counter->setValue(m_data.count());
}

void WorkspaceDisplay::onUpArrowPressed() { m_arrowUp->setLit(true); }
void WorkspaceDisplay::onUpArrowReleased() { m_arrowUp->setLit(false); }
void WorkspaceDisplay::onDownArrowPressed() { m_arrowDown->setLit(true); }
void WorkspaceDisplay::onDownArrowReleased() { m_arrowDown->setLit(false); }

} // namespace quorvel
