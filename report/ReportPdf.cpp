#include "report/ReportPdf.h"

#include <QCoreApplication>

#include "platform/LogCategories.h"
#include "platform/WholeFile.h"
#include "report/ReportPainter.h"
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace quorvel {

namespace {
constexpr int kPdfResolution = 600;

enum class Painted { Done, Failed, Cancelled };

Painted paintPages(const PreparedReport& report, QPdfWriter& writer, const ProgressCallback& progress)
{
    QPainter painter;
    if (!painter.begin(&writer))
        return Painted::Failed;
    ReportPainter pages;
    const double pxPerUnit = kPdfResolution / kUnitsPerInch;
    for (int i = 0; i < report.pageCount(); ++i) {
        if (progress && !progress(i, report.pageCount())) {
            painter.end();
            return Painted::Cancelled;
        }
        if (i > 0)
            writer.newPage();
        pages.paintPage(painter, report.pages[size_t(i)], pxPerUnit);
    }
    return painter.end() ? Painted::Done : Painted::Failed;
}
} // namespace

PdfResult exportReportPdf(const PreparedReport& report, const QString& fileName,
                          const QString& title, const ProgressCallback& progress)
{
    // Painted into memory first, so that a pipe gets the file whole or nothing
    // and a regular file is put in place only when complete.
    qCDebug(lcReport) << "writing a PDF of" << report.pageCount() << "pages to" << fileName;
    PdfResult result;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    Painted painted = Painted::Failed;
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvel"));
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(report.setup.paper, report.setup.orientation, QMarginsF()));
        painted = paintPages(report, writer, progress);
    }
    if (painted != Painted::Done) {
        result.cancelled = painted == Painted::Cancelled;
        if (!result.cancelled)
            result.error = QCoreApplication::translate("Report", "The pages could not be drawn into the PDF.");
        qCDebug(lcReport) << "PDF not written:" << (result.cancelled ? "cancelled" : "drawing failed");
        return result;
    }
    result.ok = writeWholeFile(fileName, pdf.data(), &result.error);
    if (result.ok)
        qCDebug(lcReport) << "PDF written," << pdf.size() << "bytes";
    else
        qCDebug(lcReport) << "PDF not written:" << result.error;
    return result;
}

} // namespace quorvel
