#include "report/SummaryLayout.h"

#include "platform/NumberText.h"
#include "report/HistogramPicture.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr double kMinValueWidth = 90;
constexpr double kHistogramHeight = 300;
constexpr double kMinHistogramHeight = 160;   // lower, the bars say little
// The outside readings: boxes as wide as the data report's, in columns as far apart.
constexpr double kListBoxWidth = 128;
constexpr double kListColumnStep = 170;
constexpr double kListInset = 4;

} // namespace

SummaryLayout::SummaryLayout(const PageSetup& page, double bodyTop)
    : m_page(page), m_paper(page.paperSizeUnits()), m_left(page.left),
      m_width(std::max(1.0, m_paper.width() - page.left - page.right)), m_bodyTop(bodyTop),
      m_bottom(m_paper.height() - page.bottom)
{
}

std::vector<std::vector<PageObject>> SummaryLayout::layOut(const SummaryInput& in)
{
    m_pages.clear();
    newPage();
    placeFigures(in);
    placeHistogram(in);
    placeOutside(in);
    return std::move(m_pages);
}

void SummaryLayout::newPage()
{
    m_pages.emplace_back();
    m_cursorY = m_bodyTop;
}

// A block that does not fit below what the page holds starts a new page; on
// a page of its own it is placed even when taller than the room.
void SummaryLayout::makeRoom(double height)
{
    if (m_cursorY + height > m_bottom && m_cursorY > m_bodyTop)
        newPage();
}

double SummaryLayout::textHeight(const FontSpec& font)
{
    return kTextInsetTop + m_fonts.metrics(font).lineHeight() + kLineSpacing;
}

double SummaryLayout::textWidth(const FontSpec& font, const QString& text)
{
    return m_fonts.metrics(font).width(text) + 2 * kTextInsetX;
}

PageObject& SummaryLayout::addText(const QString& name, double x, double y, double width, const QString& text,
                                   const FontSpec& font, Qt::Alignment align)
{
    PageObject o;
    o.kind = ObjectKind::Memo;
    o.name = name;
    o.rect = QRectF(x, y, std::max(width, textWidth(font, text)), textHeight(font));
    if (align.testFlag(Qt::AlignRight))
        o.rect.moveRight(x + width);   // a wider text grows to the left
    o.text = text;
    o.font = font;
    o.align = align;
    o.wordWrap = false;
    m_pages.back().push_back(std::move(o));
    return m_pages.back().back();
}

void SummaryLayout::addHeading(const QString& name, const QString& text)
{
    addText(name, m_left, m_cursorY, 0, text, kHeadingFont);
    m_cursorY += textHeight(kHeadingFont) + kRowGap;
}

QString SummaryLayout::micrometres(double value, const QLocale& locale) const
{
    return decimalText(value, 1, locale) + QStringLiteral(" \u03BCm");
}

void SummaryLayout::placeFigures(const SummaryInput& in)
{
    const GroupFigures& f = in.figures;
    const QLocale& loc = in.locale;
    const QString notDefined = tr("not defined");
    const bool any = f.count > 0;
    const auto um = [&](double v) { return any ? micrometres(v, loc) : notDefined; };
    const auto ratio = [&](const std::optional<double>& v) { return v ? decimalText(*v, 2, loc) : notDefined; };
    const auto percent = [&](double v) { return decimalText(v, 1, loc) + QStringLiteral(" %"); };
    const std::vector<Row> readings = {
        {"count", tr("Readings:"), decimalText(f.count, 0, loc)},
        {"mean", tr("Mean:"), um(f.mean)},
        {"standardDeviation", tr("Standard deviation:"), um(f.standardDeviation)},
        {"coefficientOfVariation", tr("Coefficient of variation:"),
         f.coefficientOfVariation ? percent(*f.coefficientOfVariation) : notDefined},
        {"minimum", tr("Minimum:"), um(f.minimum)},
        {"maximum", tr("Maximum:"), um(f.maximum)},
        {"range", tr("Range:"), um(f.range)},
    };
    const bool set = in.limits.markingOn;
    const QString notSet = tr("not set");
    const QString notCounted = tr("not counted");
    const std::vector<Row> limits = {
        {"upperLimit", tr("Upper limit:"), set ? micrometres(in.limits.upper, loc) : notSet},
        {"lowerLimit", tr("Lower limit:"), set ? micrometres(in.limits.lower, loc) : notSet},
        {"outsideCount", tr("Outside the limits:"), f.limitsApplied ? decimalText(f.outsideCount, 0, loc) : notCounted},
        {"outsideShare", tr("Share outside:"), f.limitsApplied ? percent(f.outsidePercent) : notCounted},
        {"cp", tr("Cp:"), ratio(f.cp)},
        {"cpk", tr("Cpk:"), ratio(f.cpk)},
    };
    double labelWidth = 0;
    double valueWidth = kMinValueWidth;
    for (const auto* rows : {&readings, &limits})
        for (const Row& r : *rows) {
            labelWidth = std::max(labelWidth, textWidth(kTextFont, r.label));
            valueWidth = std::max(valueWidth, textWidth(kTextFont, r.value));
        }
    const double columnWidth = labelWidth + kLabelGap + valueWidth;
    const double rowHeight = textHeight(kTextFont) + kRowGap;
    addHeading(QStringLiteral("figuresHeading"), tr("Figures"));
    if (2 * columnWidth + kColumnGap <= m_width) {
        makeRoom(rowHeight * double(readings.size()));
        placeRows(readings, m_left, m_cursorY, labelWidth, valueWidth);
        placeRows(limits, m_left + columnWidth + kColumnGap, m_cursorY, labelWidth, valueWidth);
        m_cursorY += rowHeight * double(std::max(readings.size(), limits.size()));
    } else {   // narrow paper: the limits' column goes under the readings'
        for (const auto* rows : {&readings, &limits}) {
            makeRoom(rowHeight * double(rows->size()));
            placeRows(*rows, m_left, m_cursorY, labelWidth, valueWidth);
            m_cursorY += rowHeight * double(rows->size());
        }
    }
    m_cursorY += kSectionGap;
}

void SummaryLayout::placeRows(const std::vector<Row>& rows, double x, double top, double labelWidth,
                              double valueWidth)
{
    const double rowHeight = textHeight(kTextFont) + kRowGap;
    double y = top;
    for (const Row& r : rows) {
        const QString name = QString::fromLatin1(r.name);
        addText(name + QStringLiteral("Label"), x, y, labelWidth, r.label, kTextFont);
        addText(name, x + labelWidth + kLabelGap, y, valueWidth, r.value, kTextFont, Qt::AlignRight);
        y += rowHeight;
    }
}

void SummaryLayout::placeHistogram(const SummaryInput& in)
{
    const double headingHeight = textHeight(kHeadingFont) + kRowGap;
    if (in.histogram.classCount() == 0) {
        makeRoom(headingHeight + textHeight(kTextFont));
        addHeading(QStringLiteral("histogramHeading"), tr("Histogram"));
        addText(QStringLiteral("histogramEmpty"), m_left, m_cursorY, 0, tr("No readings."), kTextFont);
        m_cursorY += textHeight(kTextFont) + kSectionGap;
        return;
    }
    const double captionHeight = textHeight(kTextFont);
    // Lower to fit under the figures (on landscape paper), or on a page of its own.
    const double around = headingHeight + kRowGap + captionHeight * double(1 + in.histogramNotes.size());
    if (m_bottom - m_cursorY - around < kMinHistogramHeight)
        makeRoom(around + kHistogramHeight);
    // Room is kept for the start of the list below when the page allows.
    const double listStart = headingHeight + textHeight(kListFont) + kRowGap + kSectionGap;
    const double height = std::clamp(m_bottom - m_cursorY - around - listStart, kMinHistogramHeight, kHistogramHeight);
    addHeading(QStringLiteral("histogramHeading"), tr("Histogram"));
    const QRectF box(m_left, m_cursorY, m_width, height);
    for (PageObject& o : histogramPicture(in.histogram, in.figures, in.limits, box, m_fonts, in.locale, in.marks))
        m_pages.back().push_back(std::move(o));
    m_cursorY += height + kRowGap;
    const QString caption = tr("%n class(es) of %1, counted from %2; the curve is the normal distribution "
                               "of the mean and standard deviation.", nullptr, in.histogram.classCount())
                                .arg(micrometres(in.histogram.width, in.locale),
                                     micrometres(in.histogram.start, in.locale));
    addText(QStringLiteral("histogramCaption"), m_left, m_cursorY, 0, caption, kTextFont);
    for (const QString& note : in.histogramNotes) {
        m_cursorY += captionHeight;
        addText(QStringLiteral("histogramNote"), m_left, m_cursorY, 0, note, kTextFont);
    }
    m_cursorY += captionHeight + kSectionGap;
}

void SummaryLayout::placeOutside(const SummaryInput& in)
{
    const double headingHeight = textHeight(kHeadingFont) + kRowGap;
    const double rowHeight = textHeight(kListFont) + kRowGap;
    makeRoom(headingHeight + rowHeight);
    addHeading(QStringLiteral("outsideHeading"), tr("Readings outside the limits"));
    if (!in.figures.limitsApplied || in.figures.outsideCount == 0) {
        addText(QStringLiteral("outsideNone"), m_left, m_cursorY, 0,
                in.figures.limitsApplied ? tr("none") : tr("none: no limits are set"), kTextFont);
        m_cursorY += textHeight(kTextFont);
        return;
    }
    const auto continued = [this] {
        addHeading(QStringLiteral("outsideHeading"), tr("Readings outside the limits (continued)"));
    };
    int column = 0;
    for (int i = 1; i <= in.data.count(); ++i) {
        const float v = in.data.value(i - 1);
        if (in.limits.isMarked(v))
            addListEntry(QStringLiteral("outside"), in.rowText(i, v), column, continued);
    }
    endList(column);
}

void SummaryLayout::addListEntry(const QString& name, const QString& text, int& column,
                                 const std::function<void()>& continued)
{
    const double rowHeight = textHeight(kListFont) + kRowGap;
    const int columns = std::max(1, int((m_width + kListColumnStep - kListBoxWidth) / kListColumnStep));
    if (column == 0 && m_cursorY + rowHeight > m_bottom) {
        newPage();
        continued();
    }
    addText(name, m_left + kListInset + column * kListColumnStep, m_cursorY, kListBoxWidth, text, kListFont,
            Qt::AlignRight);
    if (++column == columns) {
        column = 0;
        m_cursorY += rowHeight;
    }
}

void SummaryLayout::endList(int column)
{
    if (column != 0)
        m_cursorY += textHeight(kListFont) + kRowGap;
}

} // namespace quorvel
