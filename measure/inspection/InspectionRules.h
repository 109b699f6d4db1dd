#pragma once
// The numbers of each standard's rules, kept as data in one place so that
// they can be read, shown and corrected without touching the judging code.

#include "measure/inspection/InspectionInputs.h"

#include <array>
#include <optional>

namespace quorvel::rules {

// ISO 19840: acceptance of dry film thickness on rough surfaces.
struct Iso19840Rule {
    double lowestNominal = 40.0;   // µm: the standard covers a nominal thickness of this or more
    int lowestPercent = 80;        // every value at least this % of the nominal
    int belowNominalSharePercent = 20;   // values from lowestPercent up to the nominal: fewer than this %
};
inline constexpr Iso19840Rule kIso19840;

// The correction taken off each reading for a profile grade, in µm.
struct ProfileCorrection {
    RoughnessProfile profile;
    double micrometres;
};
inline constexpr std::array<ProfileCorrection, 3> kProfileCorrections{{
    {RoughnessProfile::Fine, 10.0},
    {RoughnessProfile::Medium, 25.0},   // also when the profile is not known
    {RoughnessProfile::Coarse, 40.0},
}};

// The least number of readings commonly quoted for an area measured to
// ISO 19840, shown as advice only. `confirmed` marks the rows that could be
// checked against a public source; the others are as commonly quoted. Correct
// a row here and every text and report follows.
struct AreaReadings {
    double upToSquareMetres;
    int readings;
    bool confirmed;
};
inline constexpr std::array<AreaReadings, 5> kIsoReadingsByArea{{
    {1.0, 5, true},
    {3.0, 10, false},
    {10.0, 15, false},
    {30.0, 20, false},
    {100.0, 30, true},
}};
// Above the last row: this many more readings for each further part of this area.
inline constexpr int kIsoReadingsPerFurtherArea = 10;
inline constexpr double kIsoFurtherArea = 100.0;
inline constexpr bool kIsoFurtherAreaConfirmed = true;

// IMO PSPC: the 90/10 rule.
struct PspcRule {
    int atNominalSharePercent = 90;   // at least this % of the readings at or above the nominal
    int lowestPercent = 90;           // no reading below this % of the nominal
};
inline constexpr PspcRule kPspc;

// SSPC-PA 2: a spot is the mean of consecutive readings; the area is the mean
// of the spots.
struct SspcLevel {
    int level;
    int spotLowPercent;    // % of the specified minimum
    int spotHighPercent;   // % of the specified maximum
};
// Only the levels whose figures could be checked are offered by number.
inline constexpr std::array<SspcLevel, 1> kSspcLevels{{
    {3, 80, 120},   // the default level
}};
inline constexpr int kSspcDefaultSpotSize = 3;
inline constexpr int kSspcLeastSpots = 5;   // an area measurement needs at least this many spots

// The correction a profile stands for; 0 for none, the given value for Value.
double correctionMicrometres(const RoughnessCorrection& correction);
// The advised least number of readings for an area; none for no area or a
// non-positive one. confirmed tells whether the row was checked.
struct AreaAdvice {
    int readings = 0;
    bool confirmed = false;
};
std::optional<AreaAdvice> isoReadingsForArea(std::optional<double> squareMetres);
// The named level with these percentages, if any.
std::optional<int> sspcLevelOf(int spotLowPercent, int spotHighPercent);

} // namespace quorvel::rules
