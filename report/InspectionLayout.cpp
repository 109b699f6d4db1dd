#include "report/InspectionLayout.h"

#include "measure/inspection/InspectionRules.h"
#include "measure/inspection/InspectionText.h"
#include "platform/NumberText.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace it = inspection_text;

namespace {

const FontSpec kOutcomeFont{QStringLiteral("\u9ED1\u4F53"), 20, true, 134};   // 黑体, large
const FontSpec kClauseFont{QStringLiteral("\u5B8B\u4F53"), 10, true, 134};     // 宋体, bold
const QColor kNominalColour(0, 0, 160);
const QColor kLowColour(230, 120, 0);
const QColor kHighColour(255, 0, 0);
constexpr double kIndent = 20;

QString micrometresText(double value, const QLocale& locale)
{
    return it::thickness(value, locale) + QStringLiteral(" \u03BCm");
}

} // namespace

std::vector<HistogramMark> InspectionLayout::boundMarks(const InspectionInputs& in, const InspectionVerdict& verdict)
{
    if (isInputProblem(verdict.reason))
        return {};
    const auto percentOf = [](double value, int percent) { return value * percent / 100.0; };
    switch (in.standard) {
    case InspectionStandard::Iso19840: {
        const int low = rules::kIso19840.lowestPercent;
        std::vector<HistogramMark> marks{
            {QStringLiteral("nominalLine"), *in.nominal, tr("NDFT"), kNominalColour},
            {QStringLiteral("lowestLine"), percentOf(*in.nominal, low), tr("%1 % NDFT").arg(low), kLowColour,
             Qt::DashLine},
        };
        if (in.maximum)   // left out when far above the readings
            marks.push_back({QStringLiteral("maximumLine"), *in.maximum, tr("maximum"), kHighColour, Qt::DashLine, false});
        return marks;
    }
    case InspectionStandard::ImoPspc: {
        const int low = rules::kPspc.lowestPercent;
        return {{QStringLiteral("nominalLine"), *in.nominal, tr("NDFT"), kNominalColour},
                {QStringLiteral("lowestLine"), percentOf(*in.nominal, low), tr("%1 % NDFT").arg(low), kLowColour,
                 Qt::DashLine}};
    }
    case InspectionStandard::SspcPa2:
        return {{QStringLiteral("minimumLine"), *in.minimum, tr("minimum"), kNominalColour},
                {QStringLiteral("maximumLine"), *in.maximum, tr("maximum"), kNominalColour},
                {QStringLiteral("spotLowLine"), percentOf(*in.minimum, in.spotLowPercent), tr("spot low"), kLowColour,
                 Qt::DashLine},
                {QStringLiteral("spotHighLine"), percentOf(*in.maximum, in.spotHighPercent), tr("spot high"),
                 kHighColour, Qt::DashLine}};
    case InspectionStandard::None:
        break;
    }
    return {};
}

std::vector<std::vector<PageObject>> InspectionLayout::layOut(const SummaryInput& group, const InspectionInput& in)
{
    m_pages.clear();
    newPage();
    placeRecord(in, group.locale);
    placeVerdict(in, group.locale);
    placeFigures(group);
    placeHistogramOf(group, in);
    placeBreaking(group, in);
    return std::move(m_pages);
}

QString InspectionLayout::notGiven(const QString& text) const
{
    return text.trimmed().isEmpty() ? tr("not given") : text;
}

void InspectionLayout::addLines(const QString& name, double x, double width, const QString& text,
                                const FontSpec& font, const std::function<void()>& continued)
{
    const double height = textHeight(font);
    const QStringList lines = m_fonts.metrics(font).lines(text, true, std::max(1.0, width - 2 * kTextInsetX));
    for (const QString& line : lines) {
        if (m_cursorY + height > m_bottom && m_cursorY > m_bodyTop) {
            newPage();
            if (continued)
                continued();
        }
        addText(name, x, m_cursorY, width, line, font);
        m_cursorY += height;
    }
}

void InspectionLayout::placeRecord(const InspectionInput& in, const QLocale& loc)
{
    const InspectionRecord& r = in.record;
    const InspectionInputs& inputs = r.inputs;
    const QString inputsText = it::inputsText(inputs, loc);
    const auto um = [&](const std::optional<double>& v) { return v ? micrometresText(*v, loc) : tr("not given"); };
    QString difference = tr("not given");
    if (r.foilStated && r.foilMeasured) {
        const double d = *r.foilMeasured - *r.foilStated;
        difference = (d > 0 ? QStringLiteral("+") : QString()) + micrometresText(d, loc);
        if (*r.foilStated > 0)
            difference += QStringLiteral(" (%1%2 %)").arg(d > 0 ? QStringLiteral("+") : QString(),
                                                         decimalText(100.0 * d / *r.foilStated, 1, loc));
    }
    const std::vector<Row> rows = {
        {"standard", tr("Standard:"),
         inputsText.isEmpty() ? it::standardName(inputs.standard)
                              : tr("%1: %2").arg(it::standardName(inputs.standard), inputsText)},
        {"structure", tr("Structure or part:"), notGiven(r.structure)},
        {"area", tr("Area:"), inputs.area ? it::thickness(*inputs.area, loc) + QStringLiteral(" m\u00B2") : tr("not given")},
        {"coat", tr("Coat:"), notGiven(r.coat)},
        {"inspector", tr("Inspector:"), notGiven(r.inspector)},
        {"gaugeSerial", tr("Gauge serial number:"), notGiven(r.gaugeSerial)},
        {"probeSerial", tr("Probe serial number:"), notGiven(r.probeSerial)},
        {"foilStated", tr("Reference foil, stated:"), um(r.foilStated)},
        {"foilMeasured", tr("Reference foil, measured:"), um(r.foilMeasured)},
        {"foilDifference", tr("Difference:"), difference},
    };
    double labelWidth = 0;
    for (const Row& row : rows)
        labelWidth = std::max(labelWidth, textWidth(kTextFont, row.label));
    const double valueX = m_left + labelWidth + kLabelGap;
    const double valueWidth = std::max(1.0, m_width - labelWidth - kLabelGap);
    makeRoom(textHeight(kHeadingFont) + kRowGap + 3 * textHeight(kTextFont));
    addHeading(QStringLiteral("recordHeading"), tr("Inspection"));
    for (const Row& row : rows) {
        makeRoom(textHeight(kTextFont));
        const QString name = QString::fromLatin1(row.name);
        addText(name + QStringLiteral("Label"), m_left, m_cursorY, labelWidth, row.label, kTextFont);
        addLines(name, valueX, valueWidth, row.value, kTextFont);
        m_cursorY += kRowGap;
    }
    m_cursorY += kSectionGap - kRowGap;
}

void InspectionLayout::placeVerdict(const InspectionInput& in, const QLocale& loc)
{
    const InspectionVerdict& v = in.verdict;
    const InspectionInputs& inputs = in.record.inputs;
    makeRoom(textHeight(kHeadingFont) + kRowGap + textHeight(kOutcomeFont) + kRowGap + textHeight(kTextFont));
    addHeading(QStringLiteral("verdictHeading"), tr("Verdict"));
    addText(QStringLiteral("outcome"), m_left, m_cursorY, 0, it::outcomeText(v.outcome), kOutcomeFont);
    m_cursorY += textHeight(kOutcomeFont) + kRowGap;
    if (v.outcome == VerdictOutcome::CannotJudge) {
        addLines(QStringLiteral("reason"), m_left, m_width, it::reasonText(v, inputs, loc), kTextFont);
        m_cursorY += kSectionGap;
        return;
    }
    if (v.correction > 0.0) {
        addLines(QStringLiteral("correction"), m_left, m_width,
                 tr("Each reading is judged less %1 for the roughness of the surface.")
                     .arg(micrometresText(v.correction, loc)),
                 kTextFont);
        m_cursorY += kRowGap;
    }
    // "met" and "NOT MET" as the verdict's lines say them.
    const QString met = QCoreApplication::translate("InspectionText", "met");
    const QString notMet = QCoreApplication::translate("InspectionText", "NOT MET");
    const double metWidth = std::max(textWidth(kClauseFont, met), textWidth(kClauseFont, notMet));
    const double titleX = m_left + metWidth + kLabelGap;
    for (const InspectionClause& clause : v.clauses) {
        makeRoom(textHeight(kClauseFont) + textHeight(kTextFont));
        addText(QStringLiteral("clauseMet"), m_left, m_cursorY, metWidth, clause.met ? met : notMet, kClauseFont);
        addLines(QStringLiteral("clauseTitle"), titleX, m_left + m_width - titleX, it::clauseTitle(clause.kind),
                 kClauseFont);
        addLines(QStringLiteral("clauseFigures"), titleX, m_left + m_width - titleX, it::clauseFigures(clause, loc),
                 kTextFont);
        m_cursorY += kRowGap;
    }
    const QString advice = it::areaAdviceText(v, inputs, loc);
    if (!advice.isEmpty())
        addLines(QStringLiteral("areaAdvice"), m_left, m_width, advice, kTextFont);
    m_cursorY += kSectionGap;
}

void InspectionLayout::placeHistogramOf(const SummaryInput& group, const InspectionInput& in)
{
    // The standard's bounds are the lines here; the limits stay in the figures.
    SummaryInput shown{group.data, Limits{}, in.histogramFigures, in.histogram, group.locale, group.rowText};
    shown.marks = boundMarks(in.record.inputs, in.verdict);
    if (in.verdict.correction > 0.0)
        shown.histogramNotes << tr("The values judged: each reading less %1.")
                                    .arg(micrometresText(in.verdict.correction, group.locale));
    QStringList lines;
    for (const HistogramMark& m : shown.marks)
        lines << tr("%1 %2").arg(m.label, micrometresText(m.value, group.locale));
    if (!lines.isEmpty())
        shown.histogramNotes << tr("Lines: %1.").arg(lines.join(QStringLiteral("; ")));
    placeHistogram(shown);
}

void InspectionLayout::placeBreaking(const SummaryInput& group, const InspectionInput& in)
{
    const InspectionVerdict& v = in.verdict;
    const bool bySpot = v.standard == InspectionStandard::SspcPa2;
    const QString heading = bySpot ? tr("Spots that break a clause") : tr("Readings that break a clause");
    makeRoom(textHeight(kHeadingFont) + kRowGap + 2 * textHeight(kTextFont));
    addHeading(QStringLiteral("breakingHeading"), heading);
    const bool any = std::any_of(v.clauses.begin(), v.clauses.end(),
                                 [](const InspectionClause& c) { return !c.breaking.empty(); });
    if (!any) {
        addText(QStringLiteral("breakingNone"), m_left, m_cursorY, 0,
                v.outcome == VerdictOutcome::CannotJudge ? tr("none: the group could not be judged") : tr("none"),
                kTextFont);
        m_cursorY += textHeight(kTextFont);
        return;
    }
    if (v.correction > 0.0) {
        addLines(QStringLiteral("breakingNote"), m_left, m_width,
                 tr("The readings as measured; each was judged less %1.")
                     .arg(micrometresText(v.correction, group.locale)),
                 kTextFont);
        m_cursorY += kRowGap;
    }
    for (const InspectionClause& clause : v.clauses) {
        if (clause.breaking.empty())
            continue;
        const int count = int(clause.breaking.size());
        const QString title = clause.bySpot ? tr("%1: %n spot(s)", nullptr, count).arg(it::clauseTitle(clause.kind))
                                            : tr("%1: %n reading(s)", nullptr, count).arg(it::clauseTitle(clause.kind));
        const auto continued = [&] {
            addHeading(QStringLiteral("breakingHeading"), tr("%1 (continued)").arg(heading));
            addLines(QStringLiteral("breakingClause"), m_left, m_width, title, kClauseFont);
            m_cursorY += kRowGap;
        };
        makeRoom(textHeight(kClauseFont) + kRowGap + textHeight(kListFont));
        addLines(QStringLiteral("breakingClause"), m_left, m_width, title, kClauseFont, continued);
        m_cursorY += kRowGap;
        if (clause.bySpot) {
            placeBreakingSpots(group, in, clause, continued);
        } else {
            int column = 0;
            for (int index : clause.breaking)
                if (index >= 0 && index < group.data.count())
                    addListEntry(QStringLiteral("breaking"), group.rowText(index + 1, group.data.value(index)), column,
                                 continued);
            endList(column);
        }
        m_cursorY += kRowGap;
    }
}

void InspectionLayout::placeBreakingSpots(const SummaryInput& group, const InspectionInput& in,
                                          const InspectionClause& clause, const std::function<void()>& continued)
{
    const InspectionVerdict& v = in.verdict;
    const int size = std::max(1, v.spotSize);
    for (int spot : clause.breaking) {
        const int first = spot * size;
        if (first < 0 || first + size > group.data.count())
            continue;
        QStringList readings;
        for (int i = first; i < first + size; ++i)
            readings << decimalText(group.data.value(i), 1, group.locale);
        const double mean = size_t(spot) < v.values.size() ? v.values[size_t(spot)] : std::nan("");
        const QString text = size == 1
            ? tr("Spot %1, reading %2: %3 \u03BCm").arg(spot + 1).arg(first + 1).arg(readings.join(QString()))
            : tr("Spot %1, readings %2 to %3: %4 \u03BCm; mean %5")
                  .arg(spot + 1)
                  .arg(first + 1)
                  .arg(first + size)
                  .arg(readings.join(QStringLiteral(", ")), micrometresText(mean, group.locale));
        addLines(QStringLiteral("breakingSpot"), m_left + kIndent, m_width - kIndent, text, kListFont, continued);
    }
}

} // namespace quorvel
