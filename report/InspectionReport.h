#pragma once
// The inspection report of the current group: the summary report of a group
// with a standard chosen, judged against it. The data report's page header,
// then the inspection record, the verdict, the group's figures, the
// histogram with the standard's bounds and the readings or spots that break
// a clause. It shares the data report's page, variables and locale, as the
// summary does, and is laid out by InspectionLayout into the same page model.

#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include "measure/inspection/InspectionRecord.h"
#include "measure/inspection/InspectionVerdict.h"
#include "report/BandEngine.h"
#include "report/DataReport.h"
#include <optional>

namespace quorvel {

class InspectionReport {
public:
    explicit InspectionReport(DataReport& data);

    // After the data report's setUp, which fills the header's variables. The
    // record and limits are taken as they are now; the group is read live.
    void setUp(const CurrentGroup& currentGroup, const InspectionRecord& record, const Limits& limits = {});
    // Judges the group's readings as they are and lays the pages out; no
    // pages when cancelled through the progress callback (told pages done).
    std::optional<PreparedReport> prepare(const ProgressCallback& progress = {});

    const InspectionRecord& record() const { return m_record; }
    // The verdict the last prepare() showed.
    const InspectionVerdict& verdict() const { return m_verdict; }

    static QString reportTitle();   // "Inspection Report", the header's title

private:
    DataReport& m_data;
    const CurrentGroup* m_currentGroup = nullptr;
    InspectionRecord m_record;
    Limits m_limits;
    InspectionVerdict m_verdict;
};

} // namespace quorvel
