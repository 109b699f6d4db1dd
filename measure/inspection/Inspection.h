#pragma once
// Judges a group's readings against a standard. A pure function: the same
// readings and inputs give the same verdict, with no state kept between calls.
//
// Comparisons are made on the readings as stored, in hundredths of a µm, and
// in whole numbers, so that a value exactly on a bound falls the same way on
// every machine.

#include "measure/inspection/InspectionInputs.h"
#include "measure/inspection/InspectionVerdict.h"

#include <QtGlobal>
#include <span>

namespace quorvel {

// wholeCount: how many readings the group has in all, when only its first
// part is given (a stored group larger than a group holds); a verdict on a
// part would pass readings it never saw, so none is given.
InspectionVerdict judgeInspection(std::span<const float> readings, const InspectionInputs& inputs,
                                  qint64 wholeCount = 0);

// The first problem of the inputs alone (None when they can be judged with);
// the inputs a standard does not use are not looked at.
CannotJudgeReason checkInputs(const InspectionInputs& inputs);

} // namespace quorvel
