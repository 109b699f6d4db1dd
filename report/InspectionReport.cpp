#include "report/InspectionReport.h"

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/inspection/Inspection.h"
#include "report/HeadedPages.h"
#include "report/InspectionLayout.h"
#include <QCoreApplication>

namespace quorvel {

InspectionReport::InspectionReport(DataReport& data) : m_data(data) {}

QString InspectionReport::reportTitle()
{
    return QCoreApplication::translate("InspectionReport", "Inspection Report");
}

void InspectionReport::setUp(const CurrentGroup& currentGroup, const InspectionRecord& record, const Limits& limits)
{
    m_currentGroup = &currentGroup;
    m_record = record;
    m_limits = limits;
}

std::optional<PreparedReport> InspectionReport::prepare(const ProgressCallback& progress)
{
    static const CurrentGroup kEmpty;
    const CurrentGroup& data = m_currentGroup ? *m_currentGroup : kEmpty;
    m_verdict = judgeInspection(groupReadings(data), m_record.inputs, data.wholeCount());
    SummaryInput group{data, m_limits, computeGroupFigures(data, m_limits), buildHistogram(data), m_data.locale(),
                       [this](int index, float value) { return m_data.rowText(index, value); }};
    InspectionInput inspection{m_record, m_verdict, group.histogram, group.figures};
    if (m_verdict.correction > 0.0 && !m_verdict.values.empty()) {
        // The histogram shows what was judged: each reading less the correction.
        const std::vector<float> judged(m_verdict.values.begin(), m_verdict.values.end());
        inspection.histogram = buildHistogram(judged);
        inspection.histogramFigures = groupFiguresFrom(calculateStats(judged), int(judged.size()), 0, Limits{});
    }
    const auto layOut = [&](const PageSetup& page, double bodyTop) {
        return InspectionLayout(page, bodyTop).layOut(group, inspection);
    };
    return prepareHeadedPages(m_data, reportTitle(), layOut, progress);
}

} // namespace quorvel
