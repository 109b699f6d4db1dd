#include "report/SummaryReport.h"

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "report/HeadedPages.h"
#include "report/SummaryLayout.h"
#include <QCoreApplication>

namespace quorvel {

SummaryReport::SummaryReport(DataReport& data) : m_data(data) {}

QString SummaryReport::reportTitle()
{
    return QCoreApplication::translate("SummaryReport", "Summary Report");
}

void SummaryReport::setUp(const CurrentGroup& currentGroup, const Limits& limits)
{
    m_currentGroup = &currentGroup;
    m_limits = limits;
}

std::optional<PreparedReport> SummaryReport::prepare(const ProgressCallback& progress)
{
    static const CurrentGroup kEmpty;
    const CurrentGroup& data = m_currentGroup ? *m_currentGroup : kEmpty;
    const auto layOut = [&](const PageSetup& page, double bodyTop) {
        SummaryInput input{data, m_limits, computeGroupFigures(data, m_limits), buildHistogram(data), m_data.locale(),
                           [this](int index, float value) { return m_data.rowText(index, value); }};
        return SummaryLayout(page, bodyTop).layOut(input);
    };
    return prepareHeadedPages(m_data, reportTitle(), layOut, progress);
}

} // namespace quorvel
