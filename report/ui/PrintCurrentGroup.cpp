#include "report/ui/PrintCurrentGroup.h"

#include "report/InspectionReport.h"
#include "report/SummaryReport.h"
#include "report/ui/PrepareProgress.h"
#include "report/ui/ReportPreview.h"
#include <QPrinterInfo>

namespace quorvel {

DataReport& runDataReport()
{
    // Never destroyed: the variable list and page setup last until the program ends.
    static ReportVariables* variables = new ReportVariables;
    static DataReport* report = new DataReport(*variables);
    return *report;
}

void printCurrentGroup(QWidget* parent, const CurrentGroup& currentGroup, const Limits& limits,
                       const QString& windowCaption, const InspectionRecord& inspection)
{
    printCurrentGroup(parent, runDataReport(), currentGroup, windowCaption, QDateTime::currentDateTime(),
                      !QPrinterInfo::availablePrinters().isEmpty(), limits, inspection);
}

void printCurrentGroup(QWidget* parent, DataReport& report, const CurrentGroup& currentGroup,
                       const QString& windowCaption, const QDateTime& now, bool printersAvailable,
                       const Limits& limits, const InspectionRecord& inspection)
{
    report.setUp(currentGroup, windowCaption, now);
    auto prepared = prepareWithProgress(parent, report);
    if (!prepared)
        return;
    SummaryReport summary(report);
    summary.setUp(currentGroup, limits);
    InspectionReport inspectionReport(report);
    inspectionReport.setUp(currentGroup, inspection, limits);
    ReportPreview preview(report, std::move(*prepared), printersAvailable, parent);
    if (inspection.inputs.standard != InspectionStandard::None)
        preview.offerInspection(inspectionReport);
    else
        preview.offerSummary(summary);
    preview.exec();
}

} // namespace quorvel
