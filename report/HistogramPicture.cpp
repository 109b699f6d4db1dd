#include "report/HistogramPicture.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace quorvel {

namespace {

const FontSpec kScaleFont{QStringLiteral("\u5B8B\u4F53"), 8, false, 134};   // 宋体
const QColor kBarFill(200, 200, 200);
const QColor kLimitColour(255, 0, 0);   // the red of marked readings
constexpr double kFrameWidth = 1;
constexpr double kBarOutline = 0.5;
constexpr double kCurveWidth = 1.5;
constexpr double kLimitWidth = 1.5;
constexpr double kCountScaleWidth = 40;
constexpr double kThicknessScaleHeight = 22;
constexpr double kTopRoom = 8;
constexpr int kCurvePoints = 120;
constexpr int kAboutTicks = 6;
constexpr double kTickLength = 4;
constexpr double kMarkLabelGap = 4;

class Picture {
public:
    Picture(const QRectF& plot, double from, double to, double top) : m_plot(plot), m_from(from), m_to(to), m_top(top) {}
    double x(double micrometres) const
    {
        return m_plot.left() + (micrometres - m_from) / (m_to - m_from) * m_plot.width();
    }
    double y(double count) const { return m_plot.bottom() - count / m_top * m_plot.height(); }

private:
    QRectF m_plot;
    double m_from, m_to, m_top;
};

PageObject rect(const QString& name, const QRectF& r, const QColor& fill, double outline)
{
    PageObject o;
    o.kind = ObjectKind::Rect;
    o.name = name;
    o.rect = r;
    o.colour = fill;
    o.lineWidth = outline;
    return o;
}

PageObject polyline(const QString& name, const QList<QPointF>& points, double width, const QColor& colour,
                    Qt::PenStyle style)
{
    PageObject o;
    o.kind = ObjectKind::Polyline;
    o.name = name;
    o.points = points;
    o.rect = QPolygonF(points).boundingRect();
    o.lineWidth = width;
    o.colour = colour;
    o.penStyle = style;
    return o;
}

// A scale label centred on x (or ending at it when right-aligned), kept inside [left, right].
PageObject label(const QString& name, const QString& text, double x, double y, Qt::Alignment align,
                 ReportFontCache& fonts, double left, double right)
{
    const ReportFontMetrics& m = fonts.metrics(kScaleFont);
    const double width = m.width(text) + 2 * kTextInsetX;
    double l = align.testFlag(Qt::AlignRight) ? x - width : x - width / 2;
    l = std::clamp(l, left, std::max(left, right - width));
    PageObject o;
    o.name = name;
    o.rect = QRectF(l, y, width, kTextInsetTop + m.lineHeight() + kLineSpacing);
    o.text = text;
    o.font = kScaleFont;
    o.wordWrap = false;
    return o;
}

// The marks' labels: each goes above its line, in the lowest
// row where it runs into no other label. Returns the rows' height.
double placeMarks(const std::vector<HistogramMark>& marks, const std::function<double(double)>& xOf,
                  const QRectF& box, ReportFontCache& fonts, std::vector<PageObject>& labels)
{
    const double rowHeight = kTextInsetTop + fonts.metrics(kScaleFont).lineHeight() + kLineSpacing;
    std::vector<double> rowEnds;   // the right end of the last label in each row
    std::vector<int> rowOf;
    for (const HistogramMark& m : marks) {
        PageObject o = label(m.name + QStringLiteral("Label"), m.label, xOf(m.value), 0, Qt::AlignHCenter, fonts,
                             box.left(), box.right());
        size_t row = 0;
        while (row < rowEnds.size() && o.rect.left() < rowEnds[row] + kMarkLabelGap)
            ++row;
        if (row == rowEnds.size())
            rowEnds.push_back(0);
        rowEnds[row] = o.rect.right();
        rowOf.push_back(int(row));
        labels.push_back(std::move(o));
    }
    const double room = double(rowEnds.size()) * rowHeight;
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i].rect.moveTop(box.top() + room - double(rowOf[i] + 1) * rowHeight);
    return room;
}

} // namespace

std::vector<PageObject> histogramPicture(const Histogram& h, const GroupFigures& f, const Limits& limits,
                                         const QRectF& box, ReportFontCache& fonts, const QLocale& locale,
                                         const std::vector<HistogramMark>& allMarks)
{
    std::vector<PageObject> out;
    if (h.classCount() == 0)
        return out;
    const double plotLeft = box.left() + kCountScaleWidth;
    const double plotWidth = box.width() - kCountScaleWidth;
    const auto plotBelow = [&](double room) {
        return QRectF(plotLeft, box.top() + kTopRoom + room, plotWidth,
                      box.height() - kTopRoom - room - kThicknessScaleHeight);
    };
    double from = h.edge(0);
    double to = h.edge(h.classCount());
    // A limit within one span of the readings is shown; one further off is not.
    const double span = to - from;
    if (!std::isfinite(span) || span <= 0) {   // readings no scale can hold: an empty frame
        out.push_back(rect(QStringLiteral("histogramFrame"), plotBelow(0), QColor(), kFrameWidth));
        return out;
    }
    const auto near = [&](double limit) { return limit >= from - span && limit <= to + span; };
    const bool showHi = limits.markingOn && near(limits.upper);
    const bool showLo = limits.markingOn && near(limits.lower);
    if (showHi)
        to = std::max(to, double(limits.upper));
    if (showLo)
        from = std::min(from, double(limits.lower));
    std::vector<HistogramMark> marks;
    for (const HistogramMark& m : allMarks)
        if (m.always && std::isfinite(m.value)) {
            marks.push_back(m);
            from = std::min(from, m.value);
            to = std::max(to, m.value);
        }
    // A mark that may be left out is shown while the picture holding it stays
    // within about three times the size of the one the others make.
    const double reach = std::max(span, 2 * std::max(std::abs(from), std::abs(to)));
    for (const HistogramMark& m : allMarks)
        if (!m.always && std::isfinite(m.value) && m.value >= from - reach && m.value <= to + reach)
            marks.push_back(m);
    for (const HistogramMark& m : marks) {
        from = std::min(from, m.value);
        to = std::max(to, m.value);
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const HistogramMark& a, const HistogramMark& b) { return a.value < b.value; });
    const double pad = (to - from) * 0.02;
    from -= pad;
    to += pad;
    const auto xOf = [&](double v) { return plotLeft + (v - from) / (to - from) * plotWidth; };
    std::vector<PageObject> markLabels;
    const QRectF plot = plotBelow(marks.empty() ? 0 : placeMarks(marks, xOf, box, fonts, markLabels));
    out.push_back(rect(QStringLiteral("histogramFrame"), plot, QColor(), kFrameWidth));

    const bool curve = f.count > 1 && f.standardDeviation > 0 && std::isfinite(f.standardDeviation)
        && std::isfinite(f.mean);
    double top = h.largestCount();
    if (curve)
        top = std::max(top, normalCurveAt(f.mean, f.mean, f.standardDeviation, f.count, h.width));
    top = std::max(1.0, top * 1.1);
    const Picture p(plot, from, to, top);

    for (int i = 0; i < h.classCount(); ++i) {
        if (h.counts[size_t(i)] == 0)
            continue;
        const double l = p.x(h.edge(i));
        const double r = p.x(h.edge(i + 1));
        const double t = p.y(h.counts[size_t(i)]);
        out.push_back(rect(QStringLiteral("bar"), QRectF(l, t, r - l, plot.bottom() - t), kBarFill, kBarOutline));
    }
    if (curve) {
        QList<QPointF> points;
        for (int i = 0; i <= kCurvePoints; ++i) {
            const double x = from + (to - from) * i / kCurvePoints;
            const double y = p.y(normalCurveAt(x, f.mean, f.standardDeviation, f.count, h.width));
            if (std::isfinite(y))
                points.append(QPointF(p.x(x), y));
        }
        if (points.size() > 1)
            out.push_back(polyline(QStringLiteral("normalCurve"), points, kCurveWidth, Qt::black, Qt::SolidLine));
    }
    const auto limitLine = [&](const char* name, double value) {
        const double x = p.x(value);
        out.push_back(polyline(QString::fromLatin1(name), {QPointF(x, plot.top()), QPointF(x, plot.bottom())},
                               kLimitWidth, kLimitColour, Qt::DashLine));
    };
    if (showHi)
        limitLine("upperLimitLine", limits.upper);
    if (showLo)
        limitLine("lowerLimitLine", limits.lower);
    for (const HistogramMark& m : marks) {
        const double x = p.x(m.value);
        out.push_back(polyline(m.name, {QPointF(x, plot.top()), QPointF(x, plot.bottom())}, kLimitWidth,
                               m.colour.isValid() ? m.colour : QColor(Qt::black), m.style));
    }
    std::move(markLabels.begin(), markLabels.end(), std::back_inserter(out));

    // Scales: the largest count at the top and 0 at the bottom.
    const double labelHeight = fonts.metrics(kScaleFont).lineHeight();
    out.push_back(label(QStringLiteral("countScale"), decimalText(h.largestCount(), 0, locale), plot.left() - 3,
                        p.y(h.largestCount()) - labelHeight / 2, Qt::AlignRight, fonts, box.left(), plot.left()));
    out.push_back(label(QStringLiteral("countScale"), locale.toString(0), plot.left() - 3,
                        plot.bottom() - labelHeight, Qt::AlignRight, fonts, box.left(), plot.left()));
    // Thickness ticks at round values, so the scale reads like a ruler.
    const double step = roundScaleStep(to - from, kAboutTicks);
    const int decimals = std::clamp(int(-std::floor(std::log10(step))), 0, 3);
    const double first = std::ceil(from / step);
    for (int i = 0; i <= 2 * kAboutTicks && (first + i) * step <= to; ++i) {
        const double v = (first + i) * step;
        const double x = p.x(v);
        out.push_back(polyline(QStringLiteral("thicknessTick"), {QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength)},
                               kFrameWidth, Qt::black, Qt::SolidLine));
        out.push_back(label(QStringLiteral("thicknessScale"), decimalText(v, decimals, locale), x,
                            plot.bottom() + kTickLength, Qt::AlignHCenter, fonts, box.left(), box.right()));
    }
    return out;
}

} // namespace quorvel
