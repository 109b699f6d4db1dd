#include "measure/inspection/InspectionVerdict.h"

#include <algorithm>

namespace quorvel {

bool isInputProblem(CannotJudgeReason reason)
{
    switch (reason) {
    case CannotJudgeReason::NoStandard:
    case CannotJudgeReason::NoNominal:
    case CannotJudgeReason::NominalTooLow:
    case CannotJudgeReason::NoMinimum:
    case CannotJudgeReason::NoMaximum:
    case CannotJudgeReason::MaximumBelowMinimum:
    case CannotJudgeReason::BadSpotSize:
    case CannotJudgeReason::BadSpotPercents:
    case CannotJudgeReason::BadCorrection:
        return true;
    case CannotJudgeReason::None:
    case CannotJudgeReason::NoReadings:
    case CannotJudgeReason::NotWholeSpots:
    case CannotJudgeReason::TooFewSpots:
    case CannotJudgeReason::PartOfGroup:
        break;
    }
    return false;
}

std::vector<int> InspectionVerdict::breakingReadings() const
{
    // Marked, then read out in order: no sort, whatever the number of clauses.
    std::vector<unsigned char> breaks(size_t(std::max(readings, 0)), 0);
    for (const InspectionClause& clause : clauses) {
        for (int index : clause.breaking) {
            const int first = clause.bySpot ? index * spotSize : index;
            const int last = clause.bySpot ? first + spotSize : index + 1;
            for (int i = std::max(first, 0); i < last && i < readings; ++i)
                breaks[size_t(i)] = 1;
        }
    }
    std::vector<int> out;
    for (int i = 0; i < readings; ++i)
        if (breaks[size_t(i)])
            out.push_back(i);
    return out;
}

} // namespace quorvel
