#include "measure/inspection/Inspection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorvel {

namespace {

// Above this an input is taken as a mistake (and the sums below stay far from overflow).
constexpr double kLargestInput = 1.0e6;   // µm or m²
constexpr std::int64_t kLargestHundredths = 1'000'000'000;

bool usable(const std::optional<double>& value)
{
    return value && std::isfinite(*value) && *value > 0.0 && *value <= kLargestInput;
}

// A thickness in hundredths of a µm, as readings are stored.
std::int64_t hundredths(double micrometres)
{
    if (std::isnan(micrometres))
        return -kLargestHundredths;   // judged as low as can be: never passes unseen
    // Halves away from zero, as the stored text of a reading rounds them.
    const double h = std::round(micrometres * 100.0);
    return std::int64_t(std::clamp(h, double(-kLargestHundredths), double(kLargestHundredths)));
}

double micrometres(std::int64_t h) { return double(h) / 100.0; }

InspectionClause clauseOf(ClauseKind kind)
{
    InspectionClause clause;
    clause.kind = kind;
    return clause;
}

InspectionVerdict cannotJudge(InspectionVerdict verdict, CannotJudgeReason reason)
{
    verdict.outcome = VerdictOutcome::CannotJudge;
    verdict.reason = reason;
    verdict.clauses.clear();
    return verdict;
}

InspectionVerdict finished(InspectionVerdict verdict)
{
    const bool allMet = std::all_of(verdict.clauses.begin(), verdict.clauses.end(),
                                    [](const InspectionClause& c) { return c.met; });
    verdict.outcome = allMet ? VerdictOutcome::Conforms : VerdictOutcome::DoesNotConform;
    verdict.reason = CannotJudgeReason::None;
    return verdict;
}

// The readings less the correction, in hundredths, computed as they are read
// (a full group is judged on every refresh: no copy of it is made).
class CorrectedValues {
public:
    CorrectedValues(std::span<const float> readings, std::int64_t correction)
        : m_readings(readings)
        , m_correction(correction)
    {
    }
    std::int64_t operator[](size_t i) const { return hundredths(double(m_readings[i])) - m_correction; }
    size_t size() const { return m_readings.size(); }
    std::int64_t front() const { return (*this)[0]; }

private:
    std::span<const float> m_readings;
    std::int64_t m_correction;
};

void keepValues(InspectionVerdict& verdict, const CorrectedValues& values)
{
    verdict.values.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        verdict.values[i] = micrometres(values[i]);
}

// "No value below percent % of the nominal": the clause once its breaking
// values were collected.
InspectionClause lowestClause(InspectionClause clause, int total, std::int64_t least, std::int64_t nominal, int percent)
{
    clause.total = total;
    clause.count = int(clause.breaking.size());
    clause.value = micrometres(least);
    clause.low = micrometres(nominal) * percent / 100.0;
    clause.sharePercent = percent;
    clause.met = clause.breaking.empty();
    return clause;
}

InspectionVerdict judgeIso(std::span<const float> readings, const InspectionInputs& in, InspectionVerdict verdict)
{
    const rules::Iso19840Rule& rule = rules::kIso19840;
    const std::int64_t nominal = hundredths(*in.nominal);
    const std::int64_t correction = hundredths(verdict.correction);
    const CorrectedValues values(readings, correction);
    if (correction != 0)
        keepValues(verdict, values);
    verdict.areaAdvice = rules::isoReadingsForArea(in.area);
    const auto n = std::int64_t(values.size());

    InspectionClause mean = clauseOf(ClauseKind::IsoMean);
    InspectionClause lowest = clauseOf(ClauseKind::IsoLowest);
    InspectionClause band = clauseOf(ClauseKind::IsoBelowNominal);
    std::int64_t sum = 0;
    std::int64_t least = values.front();
    std::int64_t most = values.front();
    for (int i = 0; i < int(n); ++i) {
        const std::int64_t v = values[size_t(i)];
        sum += v;
        least = std::min(least, v);
        most = std::max(most, v);
        if (100 * v < rule.lowestPercent * nominal)
            lowest.breaking.push_back(i);
        else if (v < nominal)
            band.breaking.push_back(i);
    }

    mean.total = int(n);
    mean.count = int(n);
    mean.value = double(sum) / double(n) / 100.0;
    mean.low = micrometres(nominal);
    mean.met = sum >= n * nominal;
    verdict.clauses.push_back(mean);

    lowest = lowestClause(std::move(lowest), int(n), least, nominal, rule.lowestPercent);
    verdict.clauses.push_back(lowest);

    band.total = int(n);
    band.count = int(band.breaking.size());
    band.low = lowest.low;
    band.high = micrometres(nominal);
    band.value = 100.0 * band.count / double(n);
    band.sharePercent = rule.belowNominalSharePercent;
    band.met = 100 * std::int64_t(band.count) < rule.belowNominalSharePercent * n;
    if (band.met)
        band.breaking.clear();   // allowed: no single value breaks the clause
    verdict.clauses.push_back(band);

    if (in.maximum) {
        InspectionClause top = clauseOf(ClauseKind::IsoMaximum);
        const std::int64_t maximum = hundredths(*in.maximum);
        for (int i = 0; i < int(n); ++i)
            if (values[size_t(i)] > maximum)
                top.breaking.push_back(i);
        top.total = int(n);
        top.count = int(top.breaking.size());
        top.value = micrometres(most);
        top.high = micrometres(maximum);
        top.met = top.breaking.empty();
        verdict.clauses.push_back(top);
    }
    return finished(std::move(verdict));
}

InspectionVerdict judgePspc(std::span<const float> readings, const InspectionInputs& in, InspectionVerdict verdict)
{
    const rules::PspcRule& rule = rules::kPspc;
    const std::int64_t nominal = hundredths(*in.nominal);
    const CorrectedValues values(readings, 0);
    const auto n = std::int64_t(values.size());

    InspectionClause share = clauseOf(ClauseKind::PspcAtNominal);
    InspectionClause lowest = clauseOf(ClauseKind::PspcLowest);
    std::int64_t least = values.front();
    std::vector<int> belowNominal;
    for (int i = 0; i < int(n); ++i) {
        const std::int64_t v = values[size_t(i)];
        least = std::min(least, v);
        if (v < nominal)
            belowNominal.push_back(i);
        if (100 * v < rule.lowestPercent * nominal)
            lowest.breaking.push_back(i);
    }
    share.total = int(n);
    share.count = int(n) - int(belowNominal.size());
    share.value = 100.0 * share.count / double(n);
    share.low = micrometres(nominal);
    share.sharePercent = rule.atNominalSharePercent;
    share.met = 100 * std::int64_t(share.count) >= rule.atNominalSharePercent * n;
    if (!share.met)
        share.breaking = belowNominal;
    verdict.clauses.push_back(share);

    verdict.clauses.push_back(lowestClause(std::move(lowest), int(n), least, nominal, rule.lowestPercent));
    return finished(std::move(verdict));
}

InspectionVerdict judgeSspc(std::span<const float> readings, const InspectionInputs& in, InspectionVerdict verdict)
{
    const int k = in.spotSize;
    const auto n = std::int64_t(readings.size());
    if (n % k != 0)
        return cannotJudge(std::move(verdict), CannotJudgeReason::NotWholeSpots);
    const auto spots = int(n / k);
    if (spots < rules::kSspcLeastSpots)
        return cannotJudge(std::move(verdict), CannotJudgeReason::TooFewSpots);

    const std::int64_t minimum = hundredths(*in.minimum);
    const std::int64_t maximum = hundredths(*in.maximum);
    const CorrectedValues values(readings, 0);
    InspectionClause spot = clauseOf(ClauseKind::SspcSpots);
    spot.bySpot = true;
    std::int64_t total = 0;
    std::int64_t least = 0;
    std::int64_t most = 0;
    for (int s = 0; s < spots; ++s) {
        std::int64_t sum = 0;
        for (int i = 0; i < k; ++i)
            sum += values[size_t(s * k + i)];
        total += sum;
        least = s == 0 ? sum : std::min(least, sum);
        most = s == 0 ? sum : std::max(most, sum);
        verdict.values.push_back(double(sum) / k / 100.0);
        // lowPercent % of the minimum <= sum / k <= highPercent % of the maximum, in whole numbers
        if (100 * sum < std::int64_t(in.spotLowPercent) * minimum * k
            || 100 * sum > std::int64_t(in.spotHighPercent) * maximum * k)
            spot.breaking.push_back(s);
    }
    spot.total = spots;
    spot.count = int(spot.breaking.size());
    spot.low = micrometres(minimum) * in.spotLowPercent / 100.0;
    spot.high = micrometres(maximum) * in.spotHighPercent / 100.0;
    spot.value = double(least) / k / 100.0;   // the lowest spot; the highest is below
    spot.met = spot.breaking.empty();
    verdict.spotLowest = spot.value;
    verdict.spotHighest = double(most) / k / 100.0;
    verdict.clauses.push_back(spot);

    InspectionClause area = clauseOf(ClauseKind::SspcArea);
    area.bySpot = true;
    area.total = spots;
    area.count = spots;
    area.value = double(total) / double(n) / 100.0;
    area.low = micrometres(minimum);
    area.high = micrometres(maximum);
    area.met = total >= minimum * n && total <= maximum * n;
    verdict.clauses.push_back(area);
    return finished(std::move(verdict));
}

} // namespace

CannotJudgeReason checkInputs(const InspectionInputs& in)
{
    switch (in.standard) {
    case InspectionStandard::None:
        return CannotJudgeReason::NoStandard;
    case InspectionStandard::Iso19840: {
        if (!usable(in.nominal))
            return CannotJudgeReason::NoNominal;
        if (*in.nominal < rules::kIso19840.lowestNominal)
            return CannotJudgeReason::NominalTooLow;
        if (in.maximum && !usable(in.maximum))
            return CannotJudgeReason::NoMaximum;
        if (in.maximum && hundredths(*in.maximum) < hundredths(*in.nominal))
            return CannotJudgeReason::MaximumBelowMinimum;
        const double c = rules::correctionMicrometres(in.correction);
        if (!std::isfinite(c) || c < 0.0 || c > kLargestInput)
            return CannotJudgeReason::BadCorrection;
        return CannotJudgeReason::None;
    }
    case InspectionStandard::ImoPspc:
        return usable(in.nominal) ? CannotJudgeReason::None : CannotJudgeReason::NoNominal;
    case InspectionStandard::SspcPa2:
        if (!usable(in.minimum))
            return CannotJudgeReason::NoMinimum;
        if (!usable(in.maximum))
            return CannotJudgeReason::NoMaximum;
        if (hundredths(*in.maximum) < hundredths(*in.minimum))
            return CannotJudgeReason::MaximumBelowMinimum;
        if (in.spotSize < 1 || in.spotSize > 1000)
            return CannotJudgeReason::BadSpotSize;
        if (in.spotLowPercent <= 0 || in.spotHighPercent <= 0 || in.spotLowPercent > 1000
            || in.spotHighPercent > 1000
            || std::int64_t(in.spotLowPercent) * hundredths(*in.minimum)
                   > std::int64_t(in.spotHighPercent) * hundredths(*in.maximum))
            return CannotJudgeReason::BadSpotPercents;
        return CannotJudgeReason::None;
    }
    return CannotJudgeReason::NoStandard;
}

InspectionVerdict judgeInspection(std::span<const float> readings, const InspectionInputs& inputs, qint64 wholeCount)
{
    InspectionVerdict verdict;
    verdict.standard = inputs.standard;
    verdict.readings = int(readings.size());
    verdict.wholeCount = std::max<qint64>(wholeCount, qint64(readings.size()));
    const CannotJudgeReason problem = checkInputs(inputs);
    if (problem != CannotJudgeReason::None)
        return cannotJudge(std::move(verdict), problem);
    if (inputs.standard == InspectionStandard::Iso19840)
        verdict.correction = micrometres(hundredths(rules::correctionMicrometres(inputs.correction)));
    if (inputs.standard == InspectionStandard::SspcPa2)
        verdict.spotSize = inputs.spotSize;
    if (readings.empty())
        return cannotJudge(std::move(verdict), CannotJudgeReason::NoReadings);
    if (verdict.wholeCount > qint64(readings.size()))
        return cannotJudge(std::move(verdict), CannotJudgeReason::PartOfGroup);
    switch (inputs.standard) {
    case InspectionStandard::Iso19840:
        return judgeIso(readings, inputs, std::move(verdict));
    case InspectionStandard::ImoPspc:
        return judgePspc(readings, inputs, std::move(verdict));
    case InspectionStandard::SspcPa2:
        return judgeSspc(readings, inputs, std::move(verdict));
    case InspectionStandard::None:
        break;
    }
    return cannotJudge(std::move(verdict), CannotJudgeReason::NoStandard);
}

} // namespace quorvel
