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
    std::vector<int> out;
    for (const InspectionClause& clause : clauses) {
        for (int index : clause.breaking) {
            if (!clause.bySpot) {
                out.push_back(index);
                continue;
            }
            for (int i = 0; i < spotSize; ++i)
                out.push_back(index * spotSize + i);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace quorvel
