// The summary report's pages: header, figures, histogram, the readings
// outside the limits, and its PDF read back with pdftotext.

#include "ReportFixture.h"
#include "report/ReportPainter.h"
#include "report/ReportPdf.h"
#include <QImage>
#include <QPainter>
#include "report/SummaryReport.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// This is the same moment as the fixture's default print time.
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

class SummaryReportTest : public ReportFixture {
protected:
    // The readings always go into stored group kStoredNumber, replacing what was there before.
    void readings(const std::vector<float>& values, int probeType = 1, const QString& comment = {})
    {
        stored(values, probeType, comment);
    }

    PreparedReport summarise(const Limits& limits)
    {
        // The data report needs setUp first, because the summary builds its header from it.
        report.setUp(*data, kCaption, kNow);
        summary.setUp(*data, limits);
        auto prepared = summary.prepare();
        EXPECT_TRUE(prepared.has_value());
        return prepared ? std::move(*prepared) : PreparedReport{};
    }

    static std::vector<QString> textsOf(const PreparedReport& r, const QString& name)
    {
        std::vector<QString> texts;
        for (const ReportPage& page : r.pages)
            for (const PageObject* o : named(page, name))
                texts.push_back(o->text);
        return texts;
    }

    // The summary is built on the base's report, which exists by then because bases are
    // constructed before members.
    SummaryReport summary{report};
};

// The flag turns limit marking on; 45 is the upper limit and 15 the lower, as the "upperLimit" and
// "lowerLimit" texts show.
const Limits kOn{true, 45.0f, 15.0f};
const Limits kOff{false, 45.0f, 15.0f};

TEST_F(SummaryReportTest, showsTheDataReportsHeaderAndTheGroupsFigures)
{
    // Worked through: the mean is 30, and the squared deviations sum to 1000, so the sample
    // deviation is sqrt(1000 / 4) = 15.8. The coefficient of variation is 15.8 / 30 = 52.7 %.
    // Readings 10 and 50 fall outside, giving 2 and 40 %. Cp is 30 / (6 × 15.8) = 0.32, and Cpk is
    // min(15, 15) / (3 × 15.8) = 0.32.
    readings({10, 20, 30, 40, 50}, 4, QStringLiteral("abc"));
    const PreparedReport r = summarise(kOn);
    ASSERT_EQ(r.pageCount(), 1);
    const ReportPage& page = r.pages.front();
    EXPECT_EQ(textOf(page, QStringLiteral("Memo1")), QStringLiteral("Summary Report"));
    EXPECT_EQ(textOf(page, QStringLiteral("Memo3")), kCaption);
    // The longer title pushes the caption beside it to the right.
    EXPECT_LE(named(page, QStringLiteral("Memo1")).front()->rect.right(),
              named(page, QStringLiteral("Memo3")).front()->rect.left());
    EXPECT_EQ(textOf(page, QStringLiteral("Memo8")), QStringLiteral("Page: 1  / 1 "));
    EXPECT_EQ(textOf(page, QStringLiteral("Memo4")), QStringLiteral("Group 7    Sensor: CQ5"));
    EXPECT_EQ(textOf(page, QStringLiteral("Memo6")), QStringLiteral("Comments: abc"));
    EXPECT_TRUE(textOf(page, QStringLiteral("Memo7")).startsWith(QStringLiteral("Time: ")));
    const struct { const char* name; const char* text; } figures[] = {
        {"count", "5"}, {"mean", "30.0 μm"}, {"standardDeviation", "15.8 μm"},
        {"coefficientOfVariation", "52.7 %"}, {"minimum", "10.0 μm"}, {"maximum", "50.0 μm"},
        {"range", "40.0 μm"}, {"upperLimit", "45.0 μm"}, {"lowerLimit", "15.0 μm"},
        {"outsideCount", "2"}, {"outsideShare", "40.0 %"}, {"cp", "0.32"}, {"cpk", "0.32"},
        {"meanLabel", "Mean:"}, {"cpkLabel", "Cpk:"},
    };
    for (const auto& f : figures)
        EXPECT_EQ(textOf(page, QString::fromLatin1(f.name)), QString::fromUtf8(f.text)) << f.name;
    // Each outside reading is listed with its 1-based index, in the order the readings were
    // stored.
    EXPECT_EQ(textsOf(r, QStringLiteral("outside")),
              (std::vector<QString>{QString::fromUtf8("[1]    10.0  μm"), QString::fromUtf8("[5]    50.0  μm")}));
    // The histogram: bars that hold every reading, the curve, both limits.
    int counted = 0;
    for (const PageObject* bar : named(page, QStringLiteral("bar"))) {
        EXPECT_EQ(bar->kind, ObjectKind::Rect);
        EXPECT_TRUE(bar->colour.isValid());
        ++counted;
    }
    EXPECT_GE(counted, 1);
    for (const char* name : {"histogramFrame", "normalCurve", "upperLimitLine", "lowerLimitLine"})
        EXPECT_EQ(named(page, QString::fromLatin1(name)).size(), 1u) << name;
    // The thickness scale reads at round values.
    std::vector<QString> scale;
    for (const PageObject* o : named(page, QStringLiteral("thicknessScale")))
        scale.push_back(o->text);
    // With readings from 10 to 50, the scale labels fall on every 10.
    EXPECT_EQ(scale, (std::vector<QString>{"10", "20", "30", "40", "50"}));
    EXPECT_GT(named(page, QStringLiteral("normalCurve")).front()->points.size(), 10);
    // Nothing below the bottom margin, nothing over the header's rule.
    const double bottom = page.size.height() - r.setup.bottom;
    const double ruleY = named(page, QStringLiteral("Line1")).front()->rect.top();
    for (const PageObject& o : page.objects) {
        EXPECT_LE(o.rect.bottom(), bottom) << o.name.toStdString();
        // Header objects, whose names start with M, and the rule itself are exempt from the
        // below-the-rule check.
        if (o.name.front() != QLatin1Char('M') && o.name != QLatin1String("Line1")) {
            EXPECT_GT(o.rect.top(), ruleY) << o.name.toStdString();
        }
    }
}

// curve says whether a normal curve is expected for the case.
struct FigureCase {
    const char* name;
    std::vector<float> readings;
    Limits limits;
    bool curve;
    std::vector<std::pair<const char*, const char*>> texts;
};

TEST_F(SummaryReportTest, saysWhatIsNotDefinedOrNotThere)
{
    const FigureCase cases[] = {
        {"all inside", {20, 30, 40}, kOn, true,
         {{"outsideNone", "none"}, {"outsideCount", "0"}, {"outsideShare", "0.0 %"}, {"cp", "0.50"}}},
        {"marking off", {10, 30, 50}, kOff, true,
         {{"outsideNone", "none: no limits are set"}, {"upperLimit", "not set"}, {"lowerLimit", "not set"},
          {"outsideCount", "not counted"}, {"cp", "not defined"}, {"cpk", "not defined"}}},
        {"equal readings", {25, 25, 25, 25}, kOn, false,
         {{"standardDeviation", "0.0 μm"}, {"cp", "not defined"}, {"cpk", "not defined"}, {"outsideNone", "none"}}},
        {"one reading", {25}, kOn, false, {{"cp", "not defined"}, {"count", "1"}}},
        {"no readings", {}, kOn, false,
         {{"count", "0"}, {"mean", "not defined"}, {"coefficientOfVariation", "not defined"},
          {"histogramEmpty", "No readings."}, {"outsideNone", "none"}}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same fixture serves every case, so each case's readings must fully replace the
        // previous ones.
        readings(c.readings);
        const PreparedReport r = summarise(c.limits);
        ASSERT_EQ(r.pageCount(), 1);
        for (const auto& [name, text] : c.texts)
            EXPECT_EQ(textOf(r.pages.front(), QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
        // In every case no outside rows are drawn; even 10 and 50 are not listed when marking is
        // off.
        EXPECT_TRUE(named(r.pages.front(), QStringLiteral("outside")).empty());
        EXPECT_EQ(named(r.pages.front(), QStringLiteral("normalCurve")).size(), c.curve ? 1u : 0u);
    }
}

TEST_F(SummaryReportTest, manyReadingsOutsideFlowOntoFurtherPagesUnderTheHeader)
{
    std::vector<float> values;
    for (int i = 0; i < 600; ++i)
        values.push_back(i % 3 == 0 ? 30.0f : 100.0f + float(i));   // 400 outside
    readings(values);
    const PreparedReport r = summarise(kOn);
    ASSERT_GE(r.pageCount(), 2);
    EXPECT_EQ(textsOf(r, QStringLiteral("outside")).size(), 400u);
    EXPECT_EQ(textsOf(r, QStringLiteral("outside")).back(), QString::fromUtf8("[600]   699.0  μm"));
    const QString total = QString::number(r.pageCount());
    for (int i = 0; i < r.pageCount(); ++i) {
        const ReportPage& page = r.pages[size_t(i)];
        // The page label keeps a double space before the slash and a trailing space, as the header
        // text has them.
        EXPECT_EQ(textOf(page, QStringLiteral("Memo8")), QStringLiteral("Page: %1  / %2 ").arg(i + 1).arg(total));
        EXPECT_EQ(textOf(page, QStringLiteral("Memo1")), QStringLiteral("Summary Report"));
        for (const PageObject* o : named(page, QStringLiteral("outside")))
            EXPECT_LE(o->rect.bottom(), page.size.height() - r.setup.bottom);
    }
    // Outside rows that carry over get a heading marked "(continued)".
    EXPECT_EQ(textOf(r.pages[1], QStringLiteral("outsideHeading")), QStringLiteral("Readings outside the limits (continued)"));
    EXPECT_FALSE(named(r.pages[1], QStringLiteral("outside")).empty());
}

TEST_F(SummaryReportTest, leavesTheDataReportAsItWasAndFollowsItsPageSetup)
{
    readings({10, 20, 30});
    // The orientation is changed on the data report's template before summarising, so the summary
    // must take its page setup from there.
    report.reportTemplate().page.orientation = QPageLayout::Landscape;
    const PreparedReport r = summarise(kOn);
    EXPECT_GT(r.pages.front().size.width(), r.pages.front().size.height());
    EXPECT_EQ(r.setup.orientation, QPageLayout::Landscape);
    // A lower histogram still fits under the figures on the first page.
    EXPECT_EQ(r.pageCount(), 1);
    ASSERT_EQ(named(r.pages.front(), QStringLiteral("histogramFrame")).size(), 1u);
    EXPECT_LE(named(r.pages.front(), QStringLiteral("histogramCaption")).front()->rect.bottom(),
              r.pages.front().size.height() - r.setup.bottom);
    // The summary's title is its own: the data report still says "Data Report".
    const PreparedReport dataPages = *report.prepare();
    EXPECT_EQ(textOf(dataPages.pages.front(), QStringLiteral("Memo1")), QStringLiteral("Data Report"));
    EXPECT_EQ(variables.value(QStringLiteral("Title")), QStringLiteral("Data Report"));
}

TEST_F(SummaryReportTest, aLimitFarFromTheReadingsStaysOutOfThePicture)
{
    readings({20, 30, 40});
    // An upper limit of 3000 lies far above the readings, so no line is drawn for it, but its
    // figure is still printed. The lower limit of 25 falls among the readings and is drawn.
    const PreparedReport r = summarise(Limits{true, 3000.0f, 25.0f});
    EXPECT_EQ(named(r.pages.front(), QStringLiteral("upperLimitLine")).size(), 0u);
    EXPECT_EQ(named(r.pages.front(), QStringLiteral("lowerLimitLine")).size(), 1u);
    EXPECT_EQ(textOf(r.pages.front(), QStringLiteral("upperLimit")), QString::fromUtf8("3000.0 μm"));
}

// Readings from a file may be anything a float holds; the picture still has
// only finite coordinates for a painter or PDF writer to take.
TEST_F(SummaryReportTest, oddReadingsGiveAPictureWithFiniteCoordinates)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The cases are NaN, +inf, −inf, only NaN, and values near float's largest, whose sums and
    // squares overflow float.
    const std::vector<float> cases[] = {{20, nan, 30}, {20, inf, 30}, {-inf, 5, 6}, {nan, nan}, {3e38f, -3e38f, 0}};
    for (const auto& values : cases) {
        readings(values);
        const PreparedReport r = summarise(kOn);
        for (const ReportPage& page : r.pages)
            for (const PageObject& o : page.objects) {
                const bool finite = std::isfinite(o.rect.x()) && std::isfinite(o.rect.y())
                    && std::isfinite(o.rect.width()) && std::isfinite(o.rect.height())
                    && std::all_of(o.points.begin(), o.points.end(), [](const QPointF& p) {
                           return std::isfinite(p.x()) && std::isfinite(p.y());
                       });
                EXPECT_TRUE(finite) << o.name.toStdString() << " with " << values.size() << " readings";
            }
    }
}

TEST_F(SummaryReportTest, barsAreFilledGreyAndLimitsDrawnRed)
{
    readings({20, 30, 30, 40});
    const PreparedReport r = summarise(kOn);
    const ReportPage& page = r.pages.front();
    // Two pixels per unit give enough pixels to sample inside a bar and on a line.
    constexpr double kPxPerUnit = 2;
    QImage image((page.size * kPxPerUnit).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ReportPainter().paintPage(painter, page, kPxPerUnit);
    }
    // Unit coordinates are scaled and rounded to the nearest pixel.
    const auto colourAt = [&](const QPointF& unitPoint) { return image.pixelColor((unitPoint * kPxPerUnit).toPoint()); };
    const auto bars = named(page, QStringLiteral("bar"));
    ASSERT_FALSE(bars.empty());
    // Low in the bar, away from the curve and the outline.
    const QRectF bar = bars.front()->rect;
    // The sample point is 3 units (6 px) above the bar's bottom, on its centre line.
    EXPECT_EQ(colourAt(QPointF(bar.center().x(), bar.bottom() - 3)), QColor(200, 200, 200));
    const PageObject* upper = named(page, QStringLiteral("upperLimitLine")).front();
    // The sample point is 2 units below the top of the line's rect, at the x of its first point.
    const QColor onLine = colourAt(QPointF(upper->points.front().x(), upper->rect.top() + 2));
    EXPECT_GT(onLine.red(), 200);
    EXPECT_LT(onLine.green(), 100);
}

TEST_F(SummaryReportTest, itsPdfCarriesTheFiguresOnEveryPage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing: scripts/install-deps.sh installs poppler-utils";
    std::vector<float> values;
    for (int i = 0; i < 500; ++i)
        values.push_back(i < 10 ? 30.0f : 60.0f);   // 490 outside
    readings(values);
    const PreparedReport r = summarise(kOn);
    ASSERT_GE(r.pageCount(), 2);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("summary.pdf"));
    const PdfResult result = exportReportPdf(r, file, kCaption);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after the
    // last one.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    EXPECT_EQ(pages.size(), r.pageCount());
    const QString first = pages.value(0).simplified();
    for (const char* expected : {"Summary Report", "Sensor: ", "Mean: 59.4 μm", "Outside the limits: 490",
                                 "Share outside: 98.0 %", "Cp: ", "Histogram", "[11] 60.0 μm"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected << "\n" << first.toStdString();
    // The continuation page must carry the header with the right page total.
    EXPECT_TRUE(pages.value(1).simplified().contains(QStringLiteral("Page: 2 / %1").arg(r.pageCount())));
    EXPECT_TRUE(pages.last().simplified().contains(QString::fromUtf8("[500] 60.0 μm")));
}

} // namespace
