#include "report/ui/ReportPreview.h"

#include "report/InspectionReport.h"
#include "report/ReportPdf.h"
#include "report/SummaryReport.h"
#include "report/ui/PageView.h"
#include "report/ui/PrepareProgress.h"
#include "report/ui/ReportPrinting.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace quorvel {

namespace {
const double kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
const QSize kPreferredSize(900, 1000);
// Title bar and borders, which the window has not got yet when it is sized.
const QSize kFrameAllowance(16, 48);

// The preferred size, or less on a screen too small for it, so that the
// status line and the scroll bar stay in view.
QSize sizeFittingOn(const QScreen* screen)
{
    if (!screen)
        return kPreferredSize;
    return kPreferredSize.boundedTo(screen->availableGeometry().size() - kFrameAllowance);
}

// A progress window for page-by-page work; false from the callback cancels.
ProgressCallback pageProgress(QProgressDialog& dialog, const QString& verb)
{
    return [&dialog, verb](int done, int total) {
        dialog.setMaximum(total);
        dialog.setLabelText(QObject::tr("%1 page %2 of %3…").arg(verb).arg(done + 1).arg(total));
        dialog.setValue(done);
        return !dialog.wasCanceled();
    };
}
} // namespace

ReportPreview::ReportPreview(DataReport& report, PreparedReport pages, bool printersAvailable,
                             QWidget* parent)
    : QDialog(parent), m_report(report), m_pages(std::move(pages))
{
    setObjectName(QStringLiteral("reportPreview"));
    setWindowTitle(tr("Preview - %1").arg(m_report.title()));
    setModal(true);
    setSizeGripEnabled(true);
    resize(sizeFittingOn(parent ? parent->screen() : QGuiApplication::primaryScreen()));
    m_view = new PageView(this);
    m_view->setReport(&m_pages);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusText"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    buildToolBar(printersAvailable);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);
    if (!printersAvailable)
        m_status->setText(tr("  No printer is installed: the report can be exported as PDF."));
    connect(m_view, &PageView::currentPageChanged, this, &ReportPreview::showPageNumber);
    m_view->setFocus();
}

void ReportPreview::buildToolBar(bool printersAvailable)
{
    auto* bar = new QToolBar(this);
    layout()->addWidget(bar);
    addReportChoice(bar);
    bar->addSeparator();
    addZoomControls(bar);
    bar->addSeparator();
    addPageControls(bar);
    bar->addSeparator();
    QAction* printAction = bar->addAction(tr("Print…"), this, &ReportPreview::print);
    printAction->setObjectName(QStringLiteral("printAction"));
    printAction->setShortcut(QKeySequence::Print);
    QAction* setup = bar->addAction(tr("Page Setup…"), this, &ReportPreview::pageSetup);
    setup->setObjectName(QStringLiteral("pageSetupAction"));
    printAction->setEnabled(printersAvailable);
    setup->setEnabled(printersAvailable);
    QAction* pdf = bar->addAction(tr("Export PDF…"), this, &ReportPreview::exportPdf);
    pdf->setObjectName(QStringLiteral("exportPdfAction"));
    bar->addSeparator();
    QAction* close = bar->addAction(tr("Close"), this, &QDialog::reject);
    close->setObjectName(QStringLiteral("closeAction"));
}

void ReportPreview::addReportChoice(QToolBar* bar)
{
    m_reportBox = new QComboBox(bar);
    m_reportBox->setObjectName(QStringLiteral("reportChoice"));
    m_reportBox->addItem(tr("Data report"), int(ReportKind::Data));
    m_reportBox->addItem(tr("Summary report"), int(ReportKind::Summary));
    m_reportBox->setEnabled(false);   // until a summary is offered
    bar->addWidget(m_reportBox);
    connect(m_reportBox, &QComboBox::activated, this, [this](int index) {
        if (!showReport(ReportKind(m_reportBox->itemData(index).toInt())))
            m_reportBox->setCurrentIndex(m_reportBox->findData(int(m_shown)));
    });
}

void ReportPreview::offerSummary(SummaryReport& summary)
{
    m_summary = &summary;
    m_reportBox->setEnabled(true);
}

void ReportPreview::offerInspection(InspectionReport& inspection)
{
    m_inspection = &inspection;
    const int index = m_reportBox->findData(int(ReportKind::Summary));
    if (index >= 0) {
        m_reportBox->setItemText(index, tr("Inspection report"));
        m_reportBox->setItemData(index, int(ReportKind::Inspection));
    }
    m_reportBox->setEnabled(true);
}

std::optional<PreparedReport> ReportPreview::prepare(ReportKind kind)
{
    if (kind == ReportKind::Summary && m_summary)
        return prepareWithProgress(this, m_report.title(),
                                   [this](const ProgressCallback& progress) { return m_summary->prepare(progress); },
                                   m_progressDelayMs);
    if (kind == ReportKind::Inspection && m_inspection)
        return prepareWithProgress(this, m_report.title(),
                                   [this](const ProgressCallback& progress) { return m_inspection->prepare(progress); },
                                   m_progressDelayMs);
    return prepareWithProgress(this, m_report, m_progressDelayMs);
}

bool ReportPreview::showReport(ReportKind kind)
{
    if ((kind == ReportKind::Summary && !m_summary) || (kind == ReportKind::Inspection && !m_inspection))
        return false;
    auto prepared = prepare(kind);
    if (!prepared)
        return false;
    m_shown = kind;
    m_reportBox->setCurrentIndex(m_reportBox->findData(int(kind)));
    setPages(std::move(*prepared));
    return true;
}

void ReportPreview::addZoomControls(QToolBar* bar)
{
    QAction* out = bar->addAction(tr("Zoom Out"), this, &ReportPreview::zoomOut);
    out->setShortcut(QKeySequence::ZoomOut);
    m_zoomBox = new QComboBox(bar);
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    m_zoomBox->addItem(tr("Page Width"));
    m_zoomBox->addItem(tr("Whole Page"));
    for (double step : kZoomSteps)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(step));
    bar->addWidget(m_zoomBox);
    connect(m_zoomBox, &QComboBox::activated, this, &ReportPreview::applyZoomChoice);
    QAction* in = bar->addAction(tr("Zoom In"), this, &ReportPreview::zoomIn);
    in->setShortcut(QKeySequence::ZoomIn);
}

void ReportPreview::addPageControls(QToolBar* bar)
{
    m_pageBox = new QSpinBox(bar);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    m_pageBox->setRange(1, std::max(1, m_pages.pageCount()));
    m_pageBox->setPrefix(tr("Page "));
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(tr(" of %1 ").arg(m_pages.pageCount()), bar);
    bar->addWidget(m_pageCount);
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) {
        if (m_view->currentPage() != page - 1)
            m_view->showPage(page - 1);
    });
}

void ReportPreview::applyZoomChoice(int index)
{
    if (index == 0)
        m_view->setZoom(PageView::ZoomMode::FitWidth);
    else if (index == 1)
        m_view->setZoom(PageView::ZoomMode::FitPage);
    else
        m_view->setZoom(PageView::ZoomMode::Percent, kZoomSteps[index - 2]);
}

void ReportPreview::zoomIn()
{
    const double now = m_view->zoomPercent();
    for (double step : kZoomSteps)
        if (step > now + 0.5) {
            m_view->setZoom(PageView::ZoomMode::Percent, step);
            break;
        }
    showZoom();
}

void ReportPreview::zoomOut()
{
    const double now = m_view->zoomPercent();
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < now - 0.5) {
            m_view->setZoom(PageView::ZoomMode::Percent, *it);
            break;
        }
    showZoom();
}

void ReportPreview::showZoom()
{
    if (m_view->zoomMode() != PageView::ZoomMode::Percent)
        return;
    const int index = m_zoomBox->findText(QStringLiteral("%1%").arg(m_view->zoomPercent()));
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    else
        m_zoomBox->setEditText(QStringLiteral("%1%").arg(qRound(m_view->zoomPercent())));
}

void ReportPreview::showPageNumber(int index)
{
    const QSignalBlocker block(m_pageBox);
    m_pageBox->setValue(index + 1);
}

void ReportPreview::setPages(PreparedReport pages)
{
    m_pages = std::move(pages);
    m_view->setReport(&m_pages);
    m_pageBox->setRange(1, std::max(1, m_pages.pageCount()));
    m_pageCount->setText(tr(" of %1 ").arg(m_pages.pageCount()));
    showPageNumber(0);
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, m_pages, m_report.title());
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage
                      | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, std::max(1, m_pages.pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<int> pages = pagesToPrint(printer.printRange(), printer.pageRanges(),
                                                m_view->currentPage(), m_pages.pageCount());
    QProgressDialog progress(QString(), tr("Cancel"), 0, int(pages.size()), this);
    progress.setWindowTitle(m_report.title());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(m_progressDelayMs);
    if (printPages(printer, m_pages, pages, pageProgress(progress, tr("Printing"))))
        m_status->setText(tr("  Sent %n page(s) to %1.", nullptr, int(pages.size())).arg(printer.printerName()));
    else if (!progress.wasCanceled())
        QMessageBox::warning(this, tr("Print"),
                             tr("The report could not be printed on %1.\nCheck the printer and try again.")
                                 .arg(printer.printerName()));
}

void ReportPreview::pageSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_report.reportTemplate().page.toPageLayout());
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        applyPageLayout(printer.pageLayout());
}

bool ReportPreview::applyPageLayout(const QPageLayout& layout)
{
    ReportTemplate& tmpl = m_report.reportTemplate();
    const PageSetup former = tmpl.page;
    tmpl.page = PageSetup::fromPageLayout(layout);
    auto prepared = prepare(m_shown);
    if (!prepared) {
        tmpl.page = former;
        return false;
    }
    setPages(std::move(*prepared));
    return true;
}

void ReportPreview::exportPdf()
{
    const QString dir = m_lastPdfDir.isEmpty() ? QDir::homePath() : m_lastPdfDir;
    QString name = tr("Data Report.pdf");
    if (m_shown == ReportKind::Summary)
        name = tr("Summary Report.pdf");
    else if (m_shown == ReportKind::Inspection)
        name = tr("Inspection Report.pdf");
    QString file = QFileDialog::getSaveFileName(this, tr("Export PDF"), QDir(dir).filePath(name),
                                                tr("PDF files (*.pdf)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    m_lastPdfDir = QFileInfo(file).absolutePath();
    exportPdfTo(file);
}

bool ReportPreview::exportPdfTo(const QString& fileName)
{
    QProgressDialog progress(QString(), tr("Cancel"), 0, m_pages.pageCount(), this);
    progress.setWindowTitle(m_report.title());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(m_progressDelayMs);
    const PdfResult result = exportReportPdf(m_pages, fileName, m_report.title(),
                                             pageProgress(progress, tr("Writing")));
    if (result.ok) {
        m_status->setText(tr("  Saved %1").arg(QDir::toNativeSeparators(fileName)));
    } else if (!result.cancelled) {
        QMessageBox::warning(this, tr("Export PDF"),
                             tr("The report could not be saved as %1:\n%2\n"
                                "Choose another folder or file name and try again.")
                                 .arg(QDir::toNativeSeparators(fileName), result.error));
    }
    return result.ok;
}

} // namespace quorvel
