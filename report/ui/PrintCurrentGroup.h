#pragma once
// PRINT: the data report of the current group, prepared under a progress
// window and shown in the modal preview, which also offers the group's
// summary report under the present limits, or, when the group's inspection
// record names a standard, its inspection report in the summary's place.
// Returns when the preview is closed, or at once when the preparation was
// cancelled.

#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include "measure/inspection/InspectionRecord.h"
#include "report/DataReport.h"
#include <QDateTime>
#include <QString>

class QWidget;

namespace quorvel {

// Uses the report state that lives for the run: its variables and the page
// chosen in page setup carry over to the next PRINT.
void printCurrentGroup(QWidget* parent, const CurrentGroup& currentGroup, const Limits& limits,
                       const QString& windowCaption, const InspectionRecord& inspection = {});

// The same on a report state of the caller's, with the print time given.
void printCurrentGroup(QWidget* parent, DataReport& report, const CurrentGroup& currentGroup,
                       const QString& windowCaption, const QDateTime& now, bool printersAvailable,
                       const Limits& limits = {}, const InspectionRecord& inspection = {});

// The report state for the whole run.
DataReport& runDataReport();

} // namespace quorvel
