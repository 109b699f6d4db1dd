#pragma once
// Judges a group's readings against a standard. A pure function: the same
// readings and inputs give the same verdict, with no state kept between calls.
//
// Comparisons are made on the readings as stored, in hundredths of a µm, and
// in whole numbers, so that a value exactly on a bound falls the same way on
// every machine.

#include "measure/inspection/InspectionInputs.h"
#include "measure/inspection/InspectionVerdict.h"

#include <span>

namespace quorvel {

InspectionVerdict judgeInspection(std::span<const float> readings, const InspectionInputs& inputs);

// The first problem of the inputs alone (None when they can be judged with);
// the inputs a standard does not use are not looked at.
CannotJudgeReason checkInputs(const InspectionInputs& inputs);

} // namespace quorvel
