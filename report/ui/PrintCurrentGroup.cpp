#include "report/ui/PrintCurrentGroup.h"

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
                       const QString& windowCaption)
{
    printCurrentGroup(parent, runDataReport(), currentGroup, windowCaption, QDateTime::currentDateTime(),
                      !QPrinterInfo::availablePrinters().isEmpty(), limits);
}

void printCurrentGroup(QWidget* parent, DataReport& report, const CurrentGroup& currentGroup,
                       const QString& windowCaption, const QDateTime& now, bool printersAvailable,
                       const Limits& limits)
{
    report.setUp(currentGroup, windowCaption, now);
    auto prepared = prepareWithProgress(parent, report);
    if (!prepared)
        return;
    SummaryReport summary(report);
    summary.setUp(currentGroup, limits);
    ReportPreview preview(report, std::move(*prepared), printersAvailable, parent);
    preview.offerSummary(summary);
    preview.exec();
}

} // namespace quorvel
