#include "measure/ui/HistogramView.h"

#include "platform/NumberText.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {
constexpr int kLeftMargin = 44;
constexpr int kRightMargin = 12;
constexpr int kTopMargin = 12;
constexpr int kBottomMargin = 40;
constexpr int kCurveSteps = 120;
constexpr int kXTicks = 5;

const QColor kBarFill{0x00, 0x80, 0x00};

const QColor kCurveColour{0x00, 0x40, 0xC0};
const QColor kLimitColour{0xFF, 0x00, 0x00};
const QColor kBoundColour{0x80, 0x00, 0x80};
constexpr int kMarkHeight = 12;
} // namespace

struct HistogramView::Frame {
    QRectF plot;
    double xMin = 0.0, xMax = 1.0;   // µm
    double yMax = 1.0;               // readings per class
    double x(double value) const { return plot.left() + (value - xMin) / (xMax - xMin) * plot.width(); }
    double y(double count) const { return plot.bottom() - count / yMax * plot.height(); }
};

HistogramView::HistogramView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("histogramView"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void HistogramView::setGroup(const Histogram& histogram, const GroupFigures& figures, const Limits& limits)
{
    m_histogram = histogram;
    m_figures = figures;
    m_limits = limits;
    update();
}

void HistogramView::setInspection(std::vector<Bound> bounds, std::vector<float> breaking)
{
    if (bounds == m_bounds && breaking == m_breaking)
        return;
    m_bounds = std::move(bounds);
    m_breaking = std::move(breaking);
    update();
}

void HistogramView::setUnit(ThicknessUnit unit)
{
    m_unit = unit;
    update();
}

HistogramView::Frame HistogramView::frame() const
{
    Frame f;
    f.plot = QRectF(kLeftMargin, kTopMargin, std::max(1, width() - kLeftMargin - kRightMargin),
                    std::max(1, height() - kTopMargin - kBottomMargin));
    const Histogram& h = m_histogram;
    f.xMin = h.edge(0);
    f.xMax = h.edge(h.classCount());
    if (m_limits.markingOn) {   // the limits stay in sight
        f.xMin = std::min(f.xMin, double(m_limits.lower));
        f.xMax = std::max(f.xMax, double(m_limits.upper));
    }
    for (const Bound& b : m_bounds) {   // so do the standard's bounds
        f.xMin = std::min(f.xMin, b.micrometres);
        f.xMax = std::max(f.xMax, b.micrometres);
    }
    const double pad = (f.xMax - f.xMin) * 0.05;
    f.xMin -= pad;
    f.xMax += pad;
    const double peak = normalCurveAt(m_figures.mean, m_figures.mean, m_figures.standardDeviation,
                                      m_figures.count, h.width);
    f.yMax = std::max(1.0, std::max(double(h.largestCount()), peak) * 1.1);
    return f;
}

void HistogramView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_histogram.classCount() == 0) {
        p.drawText(rect(), Qt::AlignCenter, tr("No readings"));
        return;
    }
    const Frame f = frame();
    paintBars(p, f);
    paintCurve(p, f);
    paintLimits(p, f);
    paintBounds(p, f);
    paintAxes(p, f);
    paintBreaking(p, f);
}

void HistogramView::paintBars(QPainter& p, const Frame& f) const
{
    p.setPen(QPen(Qt::black, 0.5));
    p.setBrush(kBarFill);
    for (int i = 0; i < m_histogram.classCount(); ++i) {
        const double left = f.x(m_histogram.edge(i));
        const double right = f.x(m_histogram.edge(i + 1));
        const double top = f.y(m_histogram.counts[size_t(i)]);
        p.drawRect(QRectF(QPointF(left, top), QPointF(right, f.plot.bottom())));
    }
}

void HistogramView::paintCurve(QPainter& p, const Frame& f) const
{
    if (!(m_figures.standardDeviation > 0.0))
        return;
    QPainterPath path;
    for (int s = 0; s <= kCurveSteps; ++s) {
        const double v = f.xMin + (f.xMax - f.xMin) * s / kCurveSteps;
        const double c = normalCurveAt(v, m_figures.mean, m_figures.standardDeviation, m_figures.count,
                                       m_histogram.width);
        const QPointF point(f.x(v), f.y(c));
        if (s == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(kCurveColour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void HistogramView::paintLimits(QPainter& p, const Frame& f) const
{
    if (!m_limits.markingOn)
        return;
    p.setPen(QPen(kLimitColour, 2, Qt::DashLine));
    for (const auto& [value, name] : {std::pair{double(m_limits.lower), tr("LSL")},
                                      std::pair{double(m_limits.upper), tr("USL")}}) {
        const double x = f.x(value);
        p.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
        p.drawText(QPointF(x + 3, f.plot.top() + p.fontMetrics().ascent()), name);
    }
}

void HistogramView::paintBounds(QPainter& p, const Frame& f) const
{
    p.setPen(QPen(kBoundColour, 1.5, Qt::DashDotLine));
    const QFontMetrics fm = p.fontMetrics();
    int row = 1;   // names of close bounds go one under the other
    for (const Bound& b : m_bounds) {
        const double x = f.x(b.micrometres);
        p.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
        p.drawText(QPointF(x + 3, f.plot.top() + fm.ascent() + row * fm.height()), b.name);
        row = row % 3 + 1;
    }
}

// A red triangle on the axis at each breaking reading, over the bars;
// readings that fall on the same pixel make one mark.
void HistogramView::paintBreaking(QPainter& p, const Frame& f) const
{
    if (m_breaking.empty())
        return;
    std::vector<bool> marked(size_t(width()) + 1, false);
    p.setPen(QPen(Qt::black, 0.5));
    p.setBrush(kLimitColour);
    const double base = f.plot.bottom();
    for (const float value : m_breaking) {
        const double x = f.x(value);
        const long pixel = std::lround(x);
        if (pixel < 0 || pixel >= long(marked.size()) || marked[size_t(pixel)])
            continue;
        marked[size_t(pixel)] = true;
        const QPointF corners[] = {{x, base - kMarkHeight}, {x - kMarkHeight / 2.0, base}, {x + kMarkHeight / 2.0, base}};
        p.drawPolygon(corners, 3);
    }
}

void HistogramView::paintAxes(QPainter& p, const Frame& f) const
{
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawLine(f.plot.bottomLeft(), f.plot.bottomRight());
    p.drawLine(f.plot.bottomLeft(), f.plot.topLeft());
    const QFontMetrics fm = p.fontMetrics();
    // Ticks at round values of the shown unit.
    const double lo = toDisplayUnit(f.xMin, m_unit);
    const double hi = toDisplayUnit(f.xMax, m_unit);
    const double step = roundScaleStep(hi - lo, kXTicks);
    const int decimals = std::max(0, int(std::ceil(-std::log10(step))));
    for (long k = long(std::ceil(lo / step)); double(k) * step <= hi; ++k) {
        const double t = double(k) * step;
        const double x = f.x(fromDisplayUnit(t, m_unit));
        p.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + 4));
        const QString text = decimalText(t, decimals);
        p.drawText(QPointF(x - fm.horizontalAdvance(text) / 2.0, f.plot.bottom() + 4 + fm.ascent()), text);
    }
    const QString xTitle = tr("Thickness (%1)").arg(unitSuffix(m_unit).trimmed());
    p.drawText(QRectF(f.plot.left(), height() - fm.height() - 2, f.plot.width(), fm.height()), Qt::AlignCenter,
               xTitle);
    const int top = m_histogram.largestCount();
    for (const int count : {0, top}) {
        const QString text = QString::number(count);
        const double y = f.y(count);
        p.drawLine(QPointF(f.plot.left() - 4, y), QPointF(f.plot.left(), y));
        p.drawText(QPointF(f.plot.left() - 6 - fm.horizontalAdvance(text), y + fm.ascent() / 2.0), text);
    }
    p.save();
    p.translate(12, f.plot.center().y());
    p.rotate(-90);
    const QString yTitle = tr("Readings");
    p.drawText(QPointF(-fm.horizontalAdvance(yTitle) / 2.0, 0), yTitle);
    p.restore();
}

} // namespace quorvel
