#pragma once
// The summary report of the current group: the data report's page header,
// then the group's figures, a class histogram with its normal curve and the
// readings outside the limits. It shares the data report's page (so page
// setup applies to both), its variables and its locale, and is laid out by
// SummaryLayout into the same page model, so preview, printing and PDF treat
// both reports alike.

#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include "report/BandEngine.h"
#include "report/DataReport.h"
#include <optional>

namespace quorvel {

class SummaryReport {
public:
    explicit SummaryReport(DataReport& data);

    // After the data report's setUp, which fills the header's variables.
    // The limits are taken as they are now.
    void setUp(const CurrentGroup& currentGroup, const Limits& limits);
    // No pages when cancelled through the progress callback (told pages done).
    std::optional<PreparedReport> prepare(const ProgressCallback& progress = {});

    static QString reportTitle();   // "Summary Report", the header's title

private:
    DataReport& m_data;
    const CurrentGroup* m_currentGroup = nullptr;   // read live, as the data report does
    Limits m_limits;
};

} // namespace quorvel
