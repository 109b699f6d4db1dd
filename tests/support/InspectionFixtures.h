#pragma once
// Inspection inputs for each standard, and a record with every detail filled,
// as the inspection tests build them.

#include "measure/inspection/InspectionRecord.h"

#include <optional>

namespace quorvel::test {

inline InspectionInputs iso(double nominal, std::optional<double> maximum = {}, RoughnessCorrection correction = {},
                            std::optional<double> area = {})
{
    InspectionInputs in;
    in.standard = InspectionStandard::Iso19840;
    in.nominal = nominal;
    in.maximum = maximum;
    in.correction = correction;
    in.area = area;
    return in;
}

inline InspectionInputs pspc(double nominal)
{
    InspectionInputs in;
    in.standard = InspectionStandard::ImoPspc;
    in.nominal = nominal;
    return in;
}

inline InspectionInputs sspc(double minimum, double maximum, int spotSize = 3, int lowPercent = 80,
                             int highPercent = 120)
{
    InspectionInputs in;
    in.standard = InspectionStandard::SspcPa2;
    in.minimum = minimum;
    in.maximum = maximum;
    in.spotSize = spotSize;
    in.spotLowPercent = lowPercent;
    in.spotHighPercent = highPercent;
    return in;
}

// Every detail of the record given, with these inputs.
inline InspectionRecord fullRecord(const InspectionInputs& inputs)
{
    InspectionRecord r;
    r.inputs = inputs;
    r.structure = QStringLiteral("Hull, port side");
    r.coat = QStringLiteral("Primer");
    r.inspector = QStringLiteral("A. Inspector");
    r.gaugeSerial = QStringLiteral("G-1234");
    r.probeSerial = QStringLiteral("P-77");
    r.foilStated = 100;
    r.foilMeasured = 102;
    return r;
}

} // namespace quorvel::test
