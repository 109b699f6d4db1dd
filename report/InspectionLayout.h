#pragma once
// The inspection report's body, below the page header: the inspection
// record, the verdict (the outcome in large type, each clause met or not
// with its figures, or why the group cannot be judged), the group's figures
// and histogram as the summary lays them out, with the standard's bounds
// drawn in as labelled lines, and the readings or spots that break a clause,
// flowing on to further pages. Objects are named so that tests find them.

#include "measure/inspection/InspectionRecord.h"
#include "measure/inspection/InspectionVerdict.h"
#include "report/SummaryLayout.h"

namespace quorvel {

struct InspectionInput {
    const InspectionRecord& record;
    const InspectionVerdict& verdict;
    // What the histogram shows: the readings, or the values judged when a
    // roughness correction was taken off each.
    Histogram histogram;
    GroupFigures histogramFigures;
};

class InspectionLayout : public SummaryLayout {
    Q_DECLARE_TR_FUNCTIONS(InspectionLayout)
public:
    using SummaryLayout::SummaryLayout;

    // group: the group's figures and histogram as the summary has them.
    std::vector<std::vector<PageObject>> layOut(const SummaryInput& group, const InspectionInput& in);

    // The standard's bounds as lines in the histogram (none when the inputs
    // cannot be judged with).
    static std::vector<HistogramMark> boundMarks(const InspectionInputs& inputs, const InspectionVerdict& verdict);

private:
    void placeRecord(const InspectionInput& in, const QLocale& locale);
    void placeVerdict(const InspectionInput& in, const QLocale& locale);
    void placeHistogramOf(const SummaryInput& group, const InspectionInput& in);
    void placeBreaking(const SummaryInput& group, const InspectionInput& in);
    void placeBreakingSpots(const SummaryInput& group, const InspectionInput& in, const InspectionClause& clause,
                            const std::function<void()>& continued);
    // A text wrapped to width, a box per line; a line that does not fit
    // starts a new page, which continued() heads when given.
    void addLines(const QString& name, double x, double width, const QString& text, const FontSpec& font,
                  const std::function<void()>& continued = {});
    QString notGiven(const QString& text) const;
};

} // namespace quorvel
