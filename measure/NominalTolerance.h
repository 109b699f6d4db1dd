#pragma once
// A nominal thickness with a tolerance, the other way of giving the two
// limits: lower = nominal - tolerance, upper = nominal + tolerance, the
// tolerance in µm or in percent of the nominal. Both describe the one pair of
// limits the LIMIT dialog edits; nothing here is stored apart from them.

#include "measure/Limits.h"

#include <optional>

namespace quorvel {

enum class ToleranceKind { Micrometres, Percent };

struct NominalTolerance {
    double nominal = 0.0;    // µm
    double tolerance = 0.0;  // µm or percent of nominal, by kind
    ToleranceKind kind = ToleranceKind::Micrometres;
};

struct LimitPair {
    float lo = 0.0f;
    float hi = 0.0f;
};

// Not defined for a negative nominal or tolerance, or values that are not
// finite; the pair it gives always has hi >= lo, as LIMIT requires.
std::optional<LimitPair> limitsFromNominal(const NominalTolerance& nt);

// nominal = (hi + lo) / 2, tolerance = (hi - lo) / 2 in µm, or that as percent
// of the nominal. Not defined when hi < lo, or for percent with a nominal of 0.
std::optional<NominalTolerance> nominalFromLimits(float lo, float hi, ToleranceKind kind);

// Stores the pair in the limits and switches marking on, as OK with the box
// ticked would. False, and nothing changed, when the entries give no pair.
bool applyNominalTolerance(Limits& limits, const NominalTolerance& nt);

} // namespace quorvel
