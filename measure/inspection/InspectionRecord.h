#pragma once
// What an inspection report names beside the readings: the standard and its
// inputs, where and what was measured, by whom, with which gauge and probe,
// and the check on a reference foil made before measuring. One per group.

#include "measure/inspection/InspectionInputs.h"

#include <QString>
#include <optional>

namespace quorvel {

struct InspectionRecord {
    InspectionInputs inputs;             // the area is inputs.area
    QString structure;                   // structure or part
    QString coat;                        // e.g. primer, intermediate, top, total system
    QString inspector;
    QString gaugeSerial;
    QString probeSerial;
    std::optional<double> foilStated;    // µm: the reference foil's stated thickness
    std::optional<double> foilMeasured;  // µm: what the gauge read on it

    // Nothing chosen or typed: no record is kept for the group.
    bool isEmpty() const { return *this == InspectionRecord{}; }
    bool operator==(const InspectionRecord&) const = default;
};

} // namespace quorvel
