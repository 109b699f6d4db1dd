#pragma once
// What an inspection judges a group against: the standard and the figures it
// needs. Thicknesses are in µm, an area in m².

#include <QString>
#include <optional>

namespace quorvel {

enum class InspectionStandard {
    None,       // no standard chosen: no verdict
    Iso19840,   // mean, 80 % of nominal, fewer than 20 % below nominal, maximum
    ImoPspc,    // 90 % of readings at or above nominal, none below 90 % of it
    SspcPa2,    // spots of consecutive readings within a band, their mean within min..max
};

// How the roughness of a blast-cleaned surface is taken off each reading
// (ISO 19840 only): none, a value of its own, or the profile's grade.
enum class RoughnessProfile { None, Value, Fine, Medium, Coarse };

struct RoughnessCorrection {
    RoughnessProfile profile = RoughnessProfile::None;
    double value = 0.0;   // µm, for RoughnessProfile::Value

    bool operator==(const RoughnessCorrection&) const = default;
};

struct InspectionInputs {
    InspectionStandard standard = InspectionStandard::None;
    std::optional<double> nominal;   // NDFT: ISO 19840 and IMO PSPC
    std::optional<double> maximum;   // ISO 19840 (optional), SSPC-PA 2 (required)
    std::optional<double> minimum;   // SSPC-PA 2 (required)
    RoughnessCorrection correction;  // ISO 19840
    std::optional<double> area;      // m²; ISO 19840's advice on the number of readings
    int spotSize = 3;                // SSPC-PA 2: consecutive readings that make one spot
    int spotLowPercent = 80;         // SSPC-PA 2: a spot's lowest, in % of the minimum
    int spotHighPercent = 120;       //            and highest, in % of the maximum

    bool operator==(const InspectionInputs&) const = default;
};

// The names the command line and the database use: "iso19840", "pspc",
// "sspc-pa2" ("" for None).
QString standardKey(InspectionStandard standard);
std::optional<InspectionStandard> standardFromKey(const QString& key);

// "none", "value", "fine", "medium", "coarse".
QString profileKey(RoughnessProfile profile);
std::optional<RoughnessProfile> profileFromKey(const QString& key);

} // namespace quorvel
