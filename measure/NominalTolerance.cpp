#include "measure/NominalTolerance.h"

#include <cmath>

namespace quorvel {

std::optional<LimitPair> limitsFromNominal(const NominalTolerance& nt)
{
    if (!std::isfinite(nt.nominal) || !std::isfinite(nt.tolerance) || nt.nominal < 0.0 || nt.tolerance < 0.0)
        return std::nullopt;
    const double plusMinus =
        nt.kind == ToleranceKind::Percent ? nt.nominal * nt.tolerance / 100.0 : nt.tolerance;
    LimitPair pair{float(nt.nominal - plusMinus), float(nt.nominal + plusMinus)};
    if (!std::isfinite(pair.lo) || !std::isfinite(pair.hi))
        return std::nullopt;
    return pair;
}

std::optional<NominalTolerance> nominalFromLimits(float lo, float hi, ToleranceKind kind)
{
    if (!(hi >= lo))
        return std::nullopt;
    NominalTolerance nt;
    nt.kind = kind;
    nt.nominal = (double(hi) + double(lo)) / 2.0;
    nt.tolerance = (double(hi) - double(lo)) / 2.0;
    if (kind == ToleranceKind::Percent) {
        if (nt.nominal == 0.0)
            return std::nullopt;
        nt.tolerance = 100.0 * nt.tolerance / std::abs(nt.nominal);
    }
    return nt;
}

bool applyNominalTolerance(Limits& limits, const NominalTolerance& nt)
{
    const auto pair = limitsFromNominal(nt);
    if (!pair)
        return false;
    limits.markingOn = true;
    limits.lower = pair->lo;
    limits.upper = pair->hi;
    return true;
}

} // namespace quorvel
