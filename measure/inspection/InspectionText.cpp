#include "measure/inspection/InspectionText.h"

#include "measure/inspection/InspectionRules.h"

#include <QCoreApplication>
#include <cmath>

namespace quorvel::inspection_text {

namespace {

QLocale plain(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString percent(double value, const QLocale& locale)
{
    const double whole = std::round(value);
    const bool isWhole = std::abs(value - whole) < 0.05;
    return plain(locale).toString(isWhole ? whole : value, 'f', isWhole ? 0 : 1);
}

QString numberList(const std::vector<int>& indexes)
{
    QStringList numbers;
    constexpr size_t kShown = 50;
    for (size_t i = 0; i < indexes.size() && i < kShown; ++i)
        numbers << QString::number(indexes[i] + 1);
    QString text = numbers.join(QStringLiteral(", "));
    if (indexes.size() > kShown)
        text += QCoreApplication::translate("InspectionText", " and %n more", nullptr, int(indexes.size() - kShown));
    return text;
}

} // namespace

QString thickness(double micrometres, const QLocale& locale)
{
    QString text = plain(locale).toString(micrometres, 'f', 2);
    const QChar mark = plain(locale).decimalPoint().at(0);
    if (text.contains(mark)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(mark))
            text.chop(1);
    }
    return text;
}

QString standardName(InspectionStandard standard)
{
    switch (standard) {
    case InspectionStandard::None:
        return QCoreApplication::translate("InspectionText", "No standard");
    case InspectionStandard::Iso19840:
        return QCoreApplication::translate("InspectionText", "ISO 19840");
    case InspectionStandard::ImoPspc:
        return QCoreApplication::translate("InspectionText", "IMO PSPC 90/10");
    case InspectionStandard::SspcPa2:
        return QCoreApplication::translate("InspectionText", "SSPC-PA 2");
    }
    return {};
}

QString profileName(RoughnessProfile profile)
{
    switch (profile) {
    case RoughnessProfile::None:
        return QCoreApplication::translate("InspectionText", "none");
    case RoughnessProfile::Value:
        return QCoreApplication::translate("InspectionText", "value");
    case RoughnessProfile::Fine:
        return QCoreApplication::translate("InspectionText", "fine");
    case RoughnessProfile::Medium:
        return QCoreApplication::translate("InspectionText", "medium");
    case RoughnessProfile::Coarse:
        return QCoreApplication::translate("InspectionText", "coarse");
    }
    return {};
}

QString outcomeText(VerdictOutcome outcome)
{
    switch (outcome) {
    case VerdictOutcome::Conforms:
        return QCoreApplication::translate("InspectionText", "Conforms");
    case VerdictOutcome::DoesNotConform:
        return QCoreApplication::translate("InspectionText", "Does not conform");
    case VerdictOutcome::CannotJudge:
        return QCoreApplication::translate("InspectionText", "Cannot judge");
    }
    return {};
}

QString clauseTitle(ClauseKind kind)
{
    switch (kind) {
    case ClauseKind::IsoMean:
        return QCoreApplication::translate("InspectionText", "(a) Mean at least the nominal");
    case ClauseKind::IsoLowest:
        return QCoreApplication::translate("InspectionText", "(b) Every value at least 80 % of the nominal");
    case ClauseKind::IsoBelowNominal:
        return QCoreApplication::translate("InspectionText", "(c) Fewer than 20 % of the values below the nominal");
    case ClauseKind::IsoMaximum:
        return QCoreApplication::translate("InspectionText", "(d) No value above the maximum");
    case ClauseKind::PspcAtNominal:
        return QCoreApplication::translate("InspectionText", "90 % of the readings at or above the nominal");
    case ClauseKind::PspcLowest:
        return QCoreApplication::translate("InspectionText", "No reading below 90 % of the nominal");
    case ClauseKind::SspcSpots:
        return QCoreApplication::translate("InspectionText", "Every spot within its band");
    case ClauseKind::SspcArea:
        return QCoreApplication::translate("InspectionText", "Area (mean of the spots) within minimum and maximum");
    }
    return {};
}

QString clauseFigures(const InspectionClause& c, const QLocale& locale)
{
    const auto um = [&](double v) { return thickness(v, locale); };
    switch (c.kind) {
    case ClauseKind::IsoMean:
        return QCoreApplication::translate("InspectionText", "mean of %1 values %2 µm; required: at least %3 µm").arg(c.total).arg(um(c.value), um(c.low));
    case ClauseKind::IsoLowest:
        return QCoreApplication::translate("InspectionText", "%1 of %2 values below %3 µm; lowest %4 µm; allowed: none")
            .arg(c.count)
            .arg(c.total)
            .arg(um(c.low), um(c.value));
    case ClauseKind::IsoBelowNominal:
        return QCoreApplication::translate("InspectionText", "%1 of %2 values (%3 %) from %4 up to %5 µm; allowed: fewer than %6 %")
            .arg(c.count)
            .arg(c.total)
            .arg(percent(c.value, locale), um(c.low), um(c.high))
            .arg(c.sharePercent);
    case ClauseKind::IsoMaximum:
        return QCoreApplication::translate("InspectionText", "%1 of %2 values above %3 µm; highest %4 µm; allowed: none")
            .arg(c.count)
            .arg(c.total)
            .arg(um(c.high), um(c.value));
    case ClauseKind::PspcAtNominal:
        return QCoreApplication::translate("InspectionText", "%1 of %2 readings (%3 %) at or above %4 µm; required: at least %5 %")
            .arg(c.count)
            .arg(c.total)
            .arg(percent(c.value, locale), um(c.low))
            .arg(c.sharePercent);
    case ClauseKind::PspcLowest:
        return QCoreApplication::translate("InspectionText", "%1 of %2 readings below %3 µm; lowest %4 µm; allowed: none")
            .arg(c.count)
            .arg(c.total)
            .arg(um(c.low), um(c.value));
    case ClauseKind::SspcSpots:
        return QCoreApplication::translate("InspectionText", "%1 of %2 spots outside %3 to %4 µm; lowest spot %5 µm; allowed: none")
            .arg(c.count)
            .arg(c.total)
            .arg(um(c.low), um(c.high), um(c.value));
    case ClauseKind::SspcArea:
        return QCoreApplication::translate("InspectionText", "mean of %1 spots %2 µm; required: %3 to %4 µm")
            .arg(c.total)
            .arg(um(c.value), um(c.low), um(c.high));
    }
    return {};
}

QString breakingText(const InspectionClause& clause, int spotSize)
{
    if (clause.breaking.empty())
        return {};
    const QString numbers = numberList(clause.breaking);
    if (!clause.bySpot)
        return QCoreApplication::translate("InspectionText", "Readings: %1").arg(numbers);
    if (spotSize <= 0)
        return QCoreApplication::translate("InspectionText", "Spots: %1").arg(numbers);
    QStringList readings;
    constexpr size_t kShown = 20;
    for (size_t i = 0; i < clause.breaking.size() && i < kShown; ++i) {
        const int first = clause.breaking[i] * spotSize + 1;
        readings << (spotSize == 1 ? QString::number(first)
                                   : QStringLiteral("%1–%2").arg(first).arg(first + spotSize - 1));
    }
    return QCoreApplication::translate("InspectionText", "Spots: %1 (readings %2)").arg(numbers, readings.join(QStringLiteral(", ")))
        + (clause.breaking.size() > kShown ? QStringLiteral(", …") : QString());
}

QString reasonText(const InspectionVerdict& verdict, const InspectionInputs& in, const QLocale& locale)
{
    const QString name = standardName(in.standard);
    switch (verdict.reason) {
    case CannotJudgeReason::None:
        return {};
    case CannotJudgeReason::NoStandard:
        return QCoreApplication::translate("InspectionText", "No standard is chosen.");
    case CannotJudgeReason::NoNominal:
        return QCoreApplication::translate("InspectionText", "%1 needs the nominal dry film thickness (NDFT), a thickness above 0 µm.").arg(name);
    case CannotJudgeReason::NominalTooLow:
        return QCoreApplication::translate("InspectionText", "ISO 19840 covers a nominal dry film thickness of %1 µm or more, not %2 µm.")
            .arg(thickness(rules::kIso19840.lowestNominal, locale), thickness(in.nominal.value_or(0), locale));
    case CannotJudgeReason::NoMinimum:
        return QCoreApplication::translate("InspectionText", "%1 needs the specified minimum thickness, a thickness above 0 µm.").arg(name);
    case CannotJudgeReason::NoMaximum:
        return in.standard == InspectionStandard::SspcPa2
            ? QCoreApplication::translate("InspectionText", "%1 needs the specified maximum thickness, a thickness above 0 µm.").arg(name)
            : QCoreApplication::translate("InspectionText", "The maximum must be a thickness above 0 µm.");
    case CannotJudgeReason::MaximumBelowMinimum:
        return in.standard == InspectionStandard::SspcPa2
            ? QCoreApplication::translate("InspectionText", "The maximum (%1 µm) is below the minimum (%2 µm).")
                  .arg(thickness(in.maximum.value_or(0), locale), thickness(in.minimum.value_or(0), locale))
            : QCoreApplication::translate("InspectionText", "The maximum (%1 µm) is below the nominal (%2 µm).")
                  .arg(thickness(in.maximum.value_or(0), locale), thickness(in.nominal.value_or(0), locale));
    case CannotJudgeReason::BadSpotSize:
        return QCoreApplication::translate("InspectionText", "A spot is 1 to 1000 readings, not %1.").arg(in.spotSize);
    case CannotJudgeReason::BadSpotPercents:
        return QCoreApplication::translate("InspectionText", "The spot band (%1 % of the minimum to %2 % of the maximum) holds no thickness.")
            .arg(in.spotLowPercent)
            .arg(in.spotHighPercent);
    case CannotJudgeReason::BadCorrection:
        return QCoreApplication::translate("InspectionText", "The roughness correction must be a thickness of 0 µm or more.");
    case CannotJudgeReason::NoReadings:
        return QCoreApplication::translate("InspectionText", "There are no readings to judge.");
    case CannotJudgeReason::NotWholeSpots: {
        const int over = verdict.readings % std::max(1, in.spotSize);
        return QCoreApplication::translate("InspectionText", "%1 readings are not a whole number of spots of %2 readings: the last spot has %3. "
                  "Take the rest of that spot, or change the readings per spot.")
            .arg(verdict.readings)
            .arg(in.spotSize)
            .arg(over);
    }
    case CannotJudgeReason::PartOfGroup:
        return QCoreApplication::translate("InspectionText",
                                           "Only the first %1 of the group's %2 readings are loaded, and a verdict needs "
                                           "every one: quorvel --check judges them all.")
            .arg(verdict.readings)
            .arg(verdict.wholeCount);
    case CannotJudgeReason::TooFewSpots:
        return QCoreApplication::translate("InspectionText", "%1 spots; an area measurement needs at least %2.")
            .arg(verdict.readings / std::max(1, in.spotSize))
            .arg(rules::kSspcLeastSpots);
    }
    return {};
}

QString areaAdviceText(const InspectionVerdict& verdict, const InspectionInputs& in, const QLocale& locale)
{
    if (!verdict.areaAdvice || !in.area)
        return {};
    const rules::AreaAdvice& advice = *verdict.areaAdvice;
    const QString area = thickness(*in.area, locale);
    const QString source = advice.confirmed ? QCoreApplication::translate("InspectionText", "checked against a public source")
                                            : QCoreApplication::translate("InspectionText", "as commonly quoted, not checked against the standard");
    const QString enough = verdict.readings >= advice.readings
        ? QCoreApplication::translate("InspectionText", "this group has %1").arg(verdict.readings)
        : QCoreApplication::translate("InspectionText", "this group has only %1").arg(verdict.readings);
    return QCoreApplication::translate("InspectionText", "Advice: an area of %1 m² calls for at least %2 readings (%3); %4.")
        .arg(area)
        .arg(advice.readings)
        .arg(source, enough);
}

QString inputsText(const InspectionInputs& in, const QLocale& locale)
{
    QStringList parts;
    const auto um = [&](double v) { return thickness(v, locale); };
    switch (in.standard) {
    case InspectionStandard::None:
        return {};
    case InspectionStandard::Iso19840: {
        if (in.nominal)
            parts << QCoreApplication::translate("InspectionText", "NDFT %1 µm").arg(um(*in.nominal));
        if (in.maximum)
            parts << QCoreApplication::translate("InspectionText", "maximum %1 µm").arg(um(*in.maximum));
        const double c = rules::correctionMicrometres(in.correction);
        if (in.correction.profile == RoughnessProfile::Value)
            parts << QCoreApplication::translate("InspectionText", "correction %1 µm").arg(um(c));
        else if (in.correction.profile != RoughnessProfile::None)
            parts << QCoreApplication::translate("InspectionText", "correction %1 (%2 µm)").arg(profileName(in.correction.profile), um(c));
        if (in.area)
            parts << QCoreApplication::translate("InspectionText", "area %1 m²").arg(thickness(*in.area, locale));
        break;
    }
    case InspectionStandard::ImoPspc:
        if (in.nominal)
            parts << QCoreApplication::translate("InspectionText", "NDFT %1 µm").arg(um(*in.nominal));
        break;
    case InspectionStandard::SspcPa2: {
        if (in.minimum)
            parts << QCoreApplication::translate("InspectionText", "minimum %1 µm").arg(um(*in.minimum));
        if (in.maximum)
            parts << QCoreApplication::translate("InspectionText", "maximum %1 µm").arg(um(*in.maximum));
        parts << QCoreApplication::translate("InspectionText", "%n readings per spot", nullptr, in.spotSize);
        const std::optional<int> level = rules::sspcLevelOf(in.spotLowPercent, in.spotHighPercent);
        parts << (level ? QCoreApplication::translate("InspectionText", "level %1").arg(*level)
                        : QCoreApplication::translate("InspectionText", "spots %1 % to %2 %").arg(in.spotLowPercent).arg(in.spotHighPercent));
        break;
    }
    }
    return parts.join(QStringLiteral(", "));
}

QStringList verdictLines(const InspectionVerdict& verdict, const InspectionInputs& in, const QLocale& locale)
{
    QStringList lines;
    const QString inputs = inputsText(in, locale);
    lines << (inputs.isEmpty() ? standardName(in.standard)
                               : QCoreApplication::translate("InspectionText", "%1: %2").arg(standardName(in.standard), inputs));
    if (verdict.outcome == VerdictOutcome::CannotJudge) {
        lines << QCoreApplication::translate("InspectionText", "%1: %2").arg(outcomeText(verdict.outcome), reasonText(verdict, in, locale));
        return lines;
    }
    lines << outcomeText(verdict.outcome);
    if (verdict.correction > 0.0)
        lines << QCoreApplication::translate("InspectionText", "Each reading less %1 µm for the roughness of the surface.").arg(thickness(verdict.correction, locale));
    for (const InspectionClause& clause : verdict.clauses) {
        QString line = QCoreApplication::translate("InspectionText", "%1 %2: %3")
                           .arg(clause.met ? QCoreApplication::translate("InspectionText", "met") : QCoreApplication::translate("InspectionText", "NOT MET"), clauseTitle(clause.kind),
                                clauseFigures(clause, locale));
        const QString breaking = breakingText(clause, verdict.spotSize);
        if (!breaking.isEmpty())
            line += QStringLiteral(". ") + breaking;
        lines << line;
    }
    const QString advice = areaAdviceText(verdict, in, locale);
    if (!advice.isEmpty())
        lines << advice;
    return lines;
}

} // namespace quorvel::inspection_text
