// The preview, its actions and the PRINT entry point, offscreen.

#include "report/ui/PageView.h"
#include "report/ui/PrepareProgress.h"
#include "report/ui/PrintCurrentGroup.h"
#include "report/ui/ReportPreview.h"
#include "report/ui/ReportPrinting.h"
#include "report/InspectionReport.h"
#include "report/SummaryReport.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>
#include <memory>

using namespace quorvel;

namespace {

const QString kCaption = QStringLiteral("Quorvel  For Coating Thickness Gauge ");
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

class ReportPreviewTest : public ::testing::Test {
protected:
    PreparedReport prepare(int count)
    {
        std::vector<float> readings;
        for (int i = 1; i <= count; ++i)
            readings.push_back(float(i % 500));
        data->replaceWithFile(1, readings);
        report.setUp(*data, kCaption, kNow);
        return *report.prepare();
    }

    // Cancels the progress window as soon as it turns up.
    static void cancelProgressWhenShown()
    {
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* p = qobject_cast<QProgressDialog*>(w))
                    p->cancel();
        });
    }

    std::unique_ptr<CurrentGroup> data = std::make_unique<CurrentGroup>();
    ReportVariables variables;
    DataReport report{variables};
};

TEST_F(ReportPreviewTest, aFullGroupOpensAtPageWidthPaintingOnlyThePagesInView)
{
    ReportPreview preview(report, prepare(CurrentGroup::kMaxCount), true);
    preview.resize(800, 900);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.pageView()->viewport()->repaint();
    EXPECT_EQ(preview.pages().pageCount(), 820);
    EXPECT_EQ(preview.pageView()->zoomMode(), PageView::ZoomMode::FitWidth);
    EXPECT_GE(preview.pageView()->pagesPainted(), 1);
    EXPECT_LE(preview.pageView()->pagesPainted(), 3 * 2);   // two paints at most, two pages each
    preview.pageView()->showPage(500);
    EXPECT_EQ(preview.pageView()->currentPage(), 500);
}

TEST_F(ReportPreviewTest, printAndPageSetupNeedAPrinterButExportAndCloseDoNot)
{
    for (bool printers : {false, true}) {
        ReportPreview preview(report, prepare(5), printers);
        SCOPED_TRACE(printers);
        EXPECT_EQ(preview.findChild<QAction*>(QStringLiteral("printAction"))->isEnabled(), printers);
        EXPECT_EQ(preview.findChild<QAction*>(QStringLiteral("pageSetupAction"))->isEnabled(), printers);
        EXPECT_TRUE(preview.findChild<QAction*>(QStringLiteral("exportPdfAction"))->isEnabled());
        EXPECT_TRUE(preview.findChild<QAction*>(QStringLiteral("closeAction"))->isEnabled());
    }
}

TEST_F(ReportPreviewTest, escapeClosesThePreview)
{
    ReportPreview preview(report, prepare(5), false);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    QTest::keyClick(&preview, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(preview.result(), QDialog::Rejected);
}

// The offscreen screen (800 x 600) is smaller than the preview would like.
TEST_F(ReportPreviewTest, opensWhollyOnTheScreenItOpensOn)
{
    QWidget owner;
    owner.show();
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), &owner}) {
        ReportPreview preview(report, prepare(5), true, parent);
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        const QRect screen = preview.screen()->availableGeometry();
        ASSERT_LT(screen.height(), 1000);
        EXPECT_TRUE(screen.contains(preview.frameGeometry())) << "frame " << preview.frameGeometry().width() << " x "
                                                              << preview.frameGeometry().height();
        // The status line is inside the window.
        const QWidget* status = preview.findChild<QLabel*>(QStringLiteral("statusText"));
        ASSERT_NE(status, nullptr);
        EXPECT_LE(status->mapTo(&preview, QPoint(0, status->height())).y(), preview.height());
        preview.reject();
    }
}

TEST_F(ReportPreviewTest, zoomStepsInAndOutFromPageWidth)
{
    ReportPreview preview(report, prepare(5), false);
    preview.resize(800, 900);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const double fit = preview.pageView()->zoomPercent();
    preview.zoomIn();
    EXPECT_EQ(preview.pageView()->zoomMode(), PageView::ZoomMode::Percent);
    EXPECT_GT(preview.pageView()->zoomPercent(), fit);
    const double in = preview.pageView()->zoomPercent();
    preview.zoomOut();
    EXPECT_LT(preview.pageView()->zoomPercent(), in);
}

TEST_F(ReportPreviewTest, pageSetupReprepareKeepsTheNewPageForLaterPrints)
{
    ReportPreview preview(report, prepare(200), true);
    const int portraitPages = preview.pages().pageCount();
    QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 15, 10, 15),
                          QPageLayout::Millimeter);
    ASSERT_TRUE(preview.applyPageLayout(landscape));
    EXPECT_EQ(preview.pages().pages.at(0).size, QSizeF(1071, 758));
    EXPECT_GT(preview.pages().pageCount(), portraitPages);
    EXPECT_EQ(report.reportTemplate().page.left, 36);
    EXPECT_EQ(report.currentRow, 200);   // the rows were walked again from 1
    EXPECT_EQ(prepare(5).pages.at(0).size, QSizeF(1071, 758));
}

TEST_F(ReportPreviewTest, aCancelledPageSetupPreparationKeepsTheFormerPageAndPages)
{
    ReportPreview preview(report, prepare(CurrentGroup::kMaxCount), true);
    preview.setProgressDelay(0);
    cancelProgressWhenShown();
    EXPECT_FALSE(preview.applyPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                                     QMarginsF())));
    EXPECT_EQ(report.reportTemplate().page.orientation, QPageLayout::Portrait);
    EXPECT_EQ(preview.pages().pageCount(), 820);
}

TEST_F(ReportPreviewTest, exportWritesAPdfAndSaysWhere)
{
    QTemporaryDir dir;
    ReportPreview preview(report, prepare(5), false);
    const QString file = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(preview.exportPdfTo(file));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(preview.findChild<QLabel*>(QStringLiteral("statusText"))->text().contains(QStringLiteral("r.pdf")));
}

TEST_F(ReportPreviewTest, printShowsThePreviewOfTheGroupAndReturnsWhenItCloses)
{
    data->replaceWithFile(1, std::vector<float>(9, 0.0f));
    int pages = 0;
    bool summaryOffered = false;
    QString upperLimit;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        pages = preview->pages().pageCount();
        summaryOffered = preview->findChild<QComboBox*>(QStringLiteral("reportChoice"))->isEnabled();
        if (preview->showReport(ReportKind::Summary))
            for (const PageObject& o : preview->pages().pages.at(0).objects)
                if (o.name == QLatin1String("upperLimit"))
                    upperLimit = o.text;
        preview->reject();
    });
    printCurrentGroup(nullptr, report, *data, kCaption, kNow, false, Limits{true, 80.0f, 20.0f});
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(summaryOffered);
    EXPECT_EQ(upperLimit, QString::fromUtf8("80.0 μm"));   // the limits PRINT was given
    EXPECT_EQ(report.currentRow, 9);
    EXPECT_EQ(variables.value(QStringLiteral("Describ1")), kCaption);
}

QString titleOf(const PreparedReport& pages)
{
    for (const PageObject& o : pages.pages.at(0).objects)
        if (o.name == QLatin1String("Memo1"))
            return o.text;
    return {};
}

TEST_F(ReportPreviewTest, theReportChoiceSwitchesBetweenDataAndSummaryUnderOnePageSetup)
{
    ReportPreview preview(report, prepare(200), false);
    auto* choice = preview.findChild<QComboBox*>(QStringLiteral("reportChoice"));
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->isEnabled());   // nothing to choose from yet
    SummaryReport summary(report);
    summary.setUp(*data, Limits{true, 400.0f, 10.0f});
    preview.offerSummary(summary);
    EXPECT_TRUE(choice->isEnabled());
    EXPECT_EQ(choice->currentText(), QStringLiteral("Data report"));
    EXPECT_EQ(preview.pages().pageCount(), 3);

    choice->setCurrentIndex(1);
    emit choice->activated(1);
    EXPECT_EQ(preview.shownReport(), ReportKind::Summary);
    EXPECT_EQ(titleOf(preview.pages()), QStringLiteral("Summary Report"));
    EXPECT_EQ(preview.pages().pageCount(), 1);
    QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 15, 10, 15),
                          QPageLayout::Millimeter);
    ASSERT_TRUE(preview.applyPageLayout(landscape));
    EXPECT_EQ(titleOf(preview.pages()), QStringLiteral("Summary Report"));
    EXPECT_EQ(preview.pages().pages.at(0).size, QSizeF(1071, 758));
    QTemporaryDir dir;
    ASSERT_TRUE(preview.exportPdfTo(dir.filePath(QStringLiteral("summary.pdf"))));

    choice->setCurrentIndex(0);
    emit choice->activated(0);
    EXPECT_EQ(preview.shownReport(), ReportKind::Data);
    EXPECT_EQ(titleOf(preview.pages()), QStringLiteral("Data Report"));
    EXPECT_EQ(preview.pages().pages.at(0).size, QSizeF(1071, 758));
    EXPECT_EQ(report.currentRow, 200);
}

// With a standard chosen the summary becomes the inspection report; without
// one the choice is as it always was.
TEST_F(ReportPreviewTest, printOffersTheInspectionReportOnlyWithAStandard)
{
    InspectionRecord judged;
    judged.inputs.standard = InspectionStandard::ImoPspc;
    judged.inputs.nominal = 100;
    judged.inspector = QStringLiteral("A. Inspector");
    InspectionRecord detailsOnly;   // a record without a standard is no inspection
    detailsOnly.inspector = QStringLiteral("A. Inspector");
    const struct {
        const char* name;
        InspectionRecord record;
        QStringList choices;
        ReportKind second;
        const char* title;
    } cases[] = {
        {"standard", judged, {"Data report", "Inspection report"}, ReportKind::Inspection, "Inspection Report"},
        {"details only", detailsOnly, {"Data report", "Summary report"}, ReportKind::Summary, "Summary Report"},
        {"no record", InspectionRecord{}, {"Data report", "Summary report"}, ReportKind::Summary, "Summary Report"},
    };
    data->replaceWithFile(1, std::vector<float>{95, 100, 105, 110, 120});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList choices;
        bool otherRefused = false;
        QString title;
        QString inspector;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            auto* choice = preview->findChild<QComboBox*>(QStringLiteral("reportChoice"));
            for (int i = 0; i < choice->count(); ++i)
                choices << choice->itemText(i);
            otherRefused = !preview->showReport(c.second == ReportKind::Summary ? ReportKind::Inspection
                                                                                : ReportKind::Summary);
            // The choice's second item shows the report it names.
            choice->setCurrentIndex(1);
            emit choice->activated(1);
            EXPECT_EQ(preview->shownReport(), c.second);
            for (const PageObject& o : preview->pages().pages.at(0).objects) {
                if (o.name == QLatin1String("Memo1"))
                    title = o.text;
                if (o.name == QLatin1String("inspector"))
                    inspector = o.text;
            }
            preview->reject();
        });
        printCurrentGroup(nullptr, report, *data, kCaption, kNow, false, Limits{}, c.record);
        EXPECT_EQ(choices, c.choices);
        EXPECT_TRUE(otherRefused);
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        EXPECT_EQ(inspector, c.second == ReportKind::Inspection ? QStringLiteral("A. Inspector") : QString());
    }
}

TEST_F(ReportPreviewTest, aCancelledSwitchKeepsTheReportShown)
{
    ReportPreview preview(report, prepare(CurrentGroup::kMaxCount), false);
    SummaryReport summary(report);
    summary.setUp(*data, Limits{true, 100.0f, 0.0f});   // most readings outside: many pages
    preview.offerSummary(summary);
    preview.setProgressDelay(0);
    cancelProgressWhenShown();
    EXPECT_FALSE(preview.showReport(ReportKind::Summary));
    EXPECT_EQ(preview.shownReport(), ReportKind::Data);
    EXPECT_EQ(preview.pages().pageCount(), 820);
    EXPECT_EQ(preview.findChild<QComboBox*>(QStringLiteral("reportChoice"))->currentIndex(), 0);
}

TEST_F(ReportPreviewTest, cancellingThePreparationMeansNoPreview)
{
    prepare(CurrentGroup::kMaxCount);
    cancelProgressWhenShown();
    EXPECT_FALSE(prepareWithProgress(nullptr, report, 0).has_value());
}

TEST(ReportPrintingTest, pageChoicesOfThePrintDialog)
{
    const struct { QPrinter::PrintRange range; const char* list; int current; std::vector<int> pages; } cases[] = {
        {QPrinter::AllPages, "", 1, {0, 1, 2, 3, 4}},
        {QPrinter::CurrentPage, "", 3, {3}},
        {QPrinter::PageRange, "1-2,5", 0, {0, 1, 4}},
        {QPrinter::PageRange, "4-9", 0, {3, 4}},
        {QPrinter::PageRange, "", 0, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(pagesToPrint(c.range, QPageRanges::fromString(QString::fromLatin1(c.list)), c.current, 5),
                  c.pages);
    }
    EXPECT_EQ(printSequence({0, 1}, 2, true), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(printSequence({0, 1}, 2, false), (std::vector<int>{0, 0, 1, 1}));
}

} // namespace
