#pragma once
// The verdict on a group: each clause of the standard with its figures and
// the readings (or spots) that break it, and the result.

#include "measure/inspection/InspectionInputs.h"
#include "measure/inspection/InspectionRules.h"

#include <optional>
#include <vector>

namespace quorvel {

enum class ClauseKind {
    IsoMean,          // (a) the mean at least the nominal
    IsoLowest,        // (b) every value at least 80 % of the nominal
    IsoBelowNominal,  // (c) values from 80 % up to the nominal fewer than 20 %
    IsoMaximum,       // (d) no value above the maximum (only with a maximum)
    PspcAtNominal,    // at least 90 % of the readings at or above the nominal
    PspcLowest,       // no reading below 90 % of the nominal
    SspcSpots,        // every spot within its band
    SspcArea,         // the mean of the spots within minimum..maximum
};

struct InspectionClause {
    ClauseKind kind = ClauseKind::IsoMean;
    bool met = false;
    // What the clause counted (values in its band, values below a bound...)
    // out of how many values or spots were judged.
    int count = 0;
    int total = 0;
    // The figure judged, in µm (a mean) or µm of the lowest/highest value.
    double value = 0.0;
    // The bounds the clause sets, in µm; the share clauses' allowed % is in sharePercent.
    double low = 0.0;
    double high = 0.0;
    int sharePercent = 0;
    bool bySpot = false;          // indexes below are spots (0-based), else readings
    std::vector<int> breaking;    // 0-based indexes of what breaks the clause, ascending
};

enum class VerdictOutcome { Conforms, DoesNotConform, CannotJudge };

// Why a group cannot be judged. The first few are the inputs' fault (a wrong
// use on the command line), the rest the readings'.
enum class CannotJudgeReason {
    None,
    NoStandard,
    NoNominal,
    NominalTooLow,        // ISO 19840 below 40 µm
    NoMinimum,
    NoMaximum,
    MaximumBelowMinimum,
    BadSpotSize,          // below 1
    BadSpotPercents,      // a percentage of 0 or less, or a band that cannot hold a value
    BadCorrection,        // a negative or non-finite correction
    NoReadings,
    NotWholeSpots,        // SSPC-PA 2: the readings are not a whole number of spots
    TooFewSpots,          // SSPC-PA 2: fewer than 5 spots
    PartOfGroup,          // only the first part of a larger stored group is given
};
bool isInputProblem(CannotJudgeReason reason);

struct InspectionVerdict {
    InspectionStandard standard = InspectionStandard::None;
    VerdictOutcome outcome = VerdictOutcome::CannotJudge;
    CannotJudgeReason reason = CannotJudgeReason::NoStandard;
    std::vector<InspectionClause> clauses;   // empty when it cannot judge
    int readings = 0;                        // how many readings were given
    qint64 wholeCount = 0;                   // how many the group has in all
    int spotSize = 0;                        // SSPC-PA 2
    double correction = 0.0;                 // µm taken off each reading (ISO 19840)
    // The values judged where they are not the readings, in µm: each spot's
    // mean (SSPC-PA 2), or each reading less the correction when one was taken
    // (ISO 19840); empty otherwise.
    std::vector<double> values;
    std::optional<rules::AreaAdvice> areaAdvice;   // ISO 19840 with an area
    double spotLowest = 0.0;                 // SSPC-PA 2: the lowest and highest spot, µm
    double spotHighest = 0.0;

    bool conforms() const { return outcome == VerdictOutcome::Conforms; }
    // Every reading (0-based) that breaks a clause, or belongs to a spot that does.
    std::vector<int> breakingReadings() const;
};

} // namespace quorvel
