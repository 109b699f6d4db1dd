#include "measure/inspection/InspectionRules.h"

#include <cmath>

namespace quorvel::rules {

double correctionMicrometres(const RoughnessCorrection& correction)
{
    if (correction.profile == RoughnessProfile::None)
        return 0.0;
    if (correction.profile == RoughnessProfile::Value)
        return correction.value;
    for (const ProfileCorrection& row : kProfileCorrections)
        if (row.profile == correction.profile)
            return row.micrometres;
    return 0.0;
}

std::optional<AreaAdvice> isoReadingsForArea(std::optional<double> squareMetres)
{
    if (!squareMetres || !std::isfinite(*squareMetres) || *squareMetres <= 0.0)
        return std::nullopt;
    for (const AreaReadings& row : kIsoReadingsByArea)
        if (*squareMetres <= row.upToSquareMetres)
            return AreaAdvice{row.readings, row.confirmed};
    const AreaReadings& last = kIsoReadingsByArea.back();
    const double further = std::ceil((*squareMetres - last.upToSquareMetres) / kIsoFurtherArea);
    return AreaAdvice{last.readings + kIsoReadingsPerFurtherArea * int(further), kIsoFurtherAreaConfirmed};
}

std::optional<int> sspcLevelOf(int spotLowPercent, int spotHighPercent)
{
    for (const SspcLevel& level : kSspcLevels)
        if (level.spotLowPercent == spotLowPercent && level.spotHighPercent == spotHighPercent)
            return level.level;
    return std::nullopt;
}

} // namespace quorvel::rules
