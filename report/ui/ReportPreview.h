#pragma once
// The modal preview of a prepared report: zoom, print, page setup, PDF
// export and close (Esc). Print and page setup need an installed printer.
// When offered a summary report it lets the user switch between the data
// report, shown first, and the summary; both share the page setup. A group
// judged against a standard is offered its inspection report in the
// summary's place.

#include "report/DataReport.h"
#include "report/PageModel.h"
#include "report/ReportKind.h"
#include <optional>
#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QPageLayout;
class QSpinBox;
class QToolBar;

namespace quorvel {

class InspectionReport;
class PageView;
class SummaryReport;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(DataReport& report, PreparedReport pages, bool printersAvailable,
                  QWidget* parent = nullptr);

    const PreparedReport& pages() const { return m_pages; }
    PageView* pageView() const { return m_view; }

    // Makes the report choice available; the data report stays shown.
    void offerSummary(SummaryReport& summary);
    // The same for the inspection report, which the choice names in the summary's place.
    void offerInspection(InspectionReport& inspection);
    ReportKind shownReport() const { return m_shown; }
    // Prepares the chosen report and shows its pages from the first. A
    // cancelled preparation keeps the report and pages shown before.
    bool showReport(ReportKind kind);

    // Page setup's OK: the template takes the page and the report shown is
    // prepared again. A cancelled preparation keeps the former page and pages.
    bool applyPageLayout(const QPageLayout& layout);
    bool exportPdfTo(const QString& fileName);
    // How long long work runs before its progress window shows.
    void setProgressDelay(int ms) { m_progressDelayMs = ms; }

public slots:
    void print();
    void pageSetup();
    void exportPdf();
    void zoomIn();
    void zoomOut();

private:
    void buildToolBar(bool printersAvailable);
    void addReportChoice(QToolBar* bar);
    std::optional<PreparedReport> prepare(ReportKind kind);
    void addZoomControls(QToolBar* bar);
    void addPageControls(QToolBar* bar);
    void applyZoomChoice(int index);
    void showZoom();
    void showPageNumber(int index);
    void setPages(PreparedReport pages);

    DataReport& m_report;
    SummaryReport* m_summary = nullptr;
    InspectionReport* m_inspection = nullptr;
    ReportKind m_shown = ReportKind::Data;
    PreparedReport m_pages;
    PageView* m_view = nullptr;
    QComboBox* m_reportBox = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QSpinBox* m_pageBox = nullptr;
    QLabel* m_pageCount = nullptr;
    QLabel* m_status = nullptr;
    QString m_lastPdfDir;
    int m_progressDelayMs = 400;
};

} // namespace quorvel
