// The inspection report's pages: the record, the verdict, the figures, the
// histogram with the standard's bounds and the readings or spots that break
// a clause, in that order and flowing on to further pages.

#include "InspectionFixtures.h"
#include "PdfText.h"
#include "ReportFixture.h"
#include "measure/inspection/InspectionText.h"
#include "report/InspectionReport.h"
#include "report/ReportPdf.h"
#include "report/SummaryReport.h"
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

// Where an object stands in the report: page first, then top to bottom.
struct Place {
    int page = -1;
    double y = 0;
    bool operator<(const Place& o) const { return page != o.page ? page < o.page : y < o.y; }
};

class InspectionReportTest : public ReportFixture {
protected:
    PreparedReport inspect(const std::vector<float>& values, const InspectionRecord& record, const Limits& limits = {})
    {
        stored(values);
        report.setUp(*data, kCaption, kNow);
        inspection.setUp(*data, record, limits);
        auto prepared = inspection.prepare();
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
    // Several boxes of one name (a wrapped text) read as one line of words.
    static QString joined(const PreparedReport& r, const QString& name)
    {
        QStringList parts;
        for (const QString& t : textsOf(r, name))
            parts << t;
        return parts.join(QLatin1Char(' ')).simplified();
    }
    static Place placeOf(const PreparedReport& r, const QString& name)
    {
        for (int i = 0; i < r.pageCount(); ++i)
            if (const auto found = named(r.pages[size_t(i)], name); !found.empty())
                return {i, found.front()->rect.top()};
        return {};
    }

    InspectionReport inspection{report};
};

TEST_F(InspectionReportTest, showsTheRecordTheVerdictTheFiguresTheHistogramAndTheBreakingReadingsInThatOrder)
{
    // 10 readings against ISO 19840 at 100 µm, maximum 300: two below 80 µm, one above 300 µm.
    const std::vector<float> values{120, 130, 75, 140, 150, 310, 125, 70, 135, 145};
    InspectionRecord record = fullRecord(iso(100, 300));
    record.inputs.area = 2.5;
    const PreparedReport r = inspect(values, record, Limits{true, 200.0f, 90.0f});
    ASSERT_GE(r.pageCount(), 1);
    const ReportPage& first = r.pages.front();
    EXPECT_EQ(textOf(first, QStringLiteral("Memo1")), QStringLiteral("Inspection Report"));
    EXPECT_LE(named(first, QStringLiteral("Memo1")).front()->rect.right(),
              named(first, QStringLiteral("Memo3")).front()->rect.left());
    EXPECT_EQ(textOf(first, QStringLiteral("Memo4")), QStringLiteral("Group 7    Sensor: KA7"));
    const struct { const char* name; const char* text; } fields[] = {
        {"standard", "ISO 19840: NDFT 100 µm, maximum 300 µm, area 2.5 m²"},
        {"structure", "Hull, port side"}, {"area", "2.5 m²"}, {"coat", "Primer"}, {"inspector", "A. Inspector"},
        {"gaugeSerial", "G-1234"}, {"probeSerial", "P-77"}, {"foilStated", "100 μm"}, {"foilMeasured", "102 μm"},
        {"foilDifference", "+2 μm (+2.0 %)"}, {"outcome", "Does not conform"},
        {"mean", "140.0 μm"}, {"upperLimit", "200.0 μm"},   // the figures as the summary shows them
    };
    for (const auto& f : fields)
        EXPECT_EQ(joined(r, QString::fromLatin1(f.name)), QString::fromUtf8(f.text)) << f.name;

    // Each clause met or not, its title and its figures, as the verdict's words say them.
    const InspectionVerdict& v = inspection.verdict();
    ASSERT_EQ(v.clauses.size(), 4u);
    std::vector<QString> met, titles, figures;
    for (const InspectionClause& c : v.clauses) {
        met.push_back(c.met ? QStringLiteral("met") : QStringLiteral("NOT MET"));
        titles.push_back(inspection_text::clauseTitle(c.kind));
        figures.push_back(inspection_text::clauseFigures(c, QLocale::c()));
    }
    EXPECT_EQ(textsOf(r, QStringLiteral("clauseMet")), (std::vector<QString>{"met", "NOT MET", "met", "NOT MET"}));
    EXPECT_EQ(textsOf(r, QStringLiteral("clauseMet")), met);
    EXPECT_EQ(textsOf(r, QStringLiteral("clauseTitle")), titles);
    EXPECT_EQ(textsOf(r, QStringLiteral("clauseFigures")), figures);
    EXPECT_TRUE(joined(r, QStringLiteral("areaAdvice")).startsWith(QStringLiteral("Advice: an area of 2.5 m²")));

    // The bounds drawn in, labelled, left to right by thickness.
    std::vector<double> xs;
    for (const char* line : {"lowestLine", "nominalLine", "maximumLine"}) {
        const auto found = named(r.pages[size_t(placeOf(r, QStringLiteral("histogramFrame")).page)], QString::fromLatin1(line));
        ASSERT_EQ(found.size(), 1u) << line;
        EXPECT_EQ(found.front()->kind, ObjectKind::Polyline);
        xs.push_back(found.front()->points.front().x());
    }
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_EQ(joined(r, QStringLiteral("nominalLineLabel")), QStringLiteral("NDFT"));
    EXPECT_EQ(joined(r, QStringLiteral("lowestLineLabel")), QStringLiteral("80 % NDFT"));
    EXPECT_EQ(joined(r, QStringLiteral("maximumLineLabel")), QStringLiteral("maximum"));
    EXPECT_EQ(joined(r, QStringLiteral("histogramNote")),
              QString::fromUtf8("Lines: NDFT 100 μm; 80 % NDFT 80 μm; maximum 300 μm."));
    // The limits stay in the figures, out of the standard's picture.
    EXPECT_TRUE(named(first, QStringLiteral("upperLimitLine")).empty());

    // The readings that break each clause, numbered as the column numbers them.
    // (No translation is loaded: the plural stays as the source has it.)
    EXPECT_EQ(textsOf(r, QStringLiteral("breakingClause")),
              (std::vector<QString>{"(b) Every value at least 80 % of the nominal: 2 reading(s)",
                                    "(d) No value above the maximum: 1 reading(s)"}));
    EXPECT_EQ(textsOf(r, QStringLiteral("breaking")),
              (std::vector<QString>{QString::fromUtf8("[3]    75.0  μm"), QString::fromUtf8("[8]    70.0  μm"),
                                    QString::fromUtf8("[6]   310.0  μm")}));

    std::vector<Place> order;
    for (const char* name : {"recordHeading", "standard", "foilDifference", "verdictHeading", "outcome", "clauseMet",
                             "areaAdvice", "figuresHeading", "histogramHeading", "histogramFrame", "histogramNote",
                             "breakingHeading", "breakingClause", "breaking"}) {
        order.push_back(placeOf(r, QString::fromLatin1(name)));
        EXPECT_GE(order.back().page, 0) << name;
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    // Nothing below the bottom margin on any page.
    for (const ReportPage& page : r.pages)
        for (const PageObject& o : page.objects)
            EXPECT_LE(o.rect.bottom(), page.size.height() - r.setup.bottom) << o.name.toStdString();
}

struct MarksCase {
    const char* name;
    InspectionInputs inputs;
    std::vector<float> readings;
    std::vector<std::pair<const char*, const char*>> lines;   // line, label, from low to high
};

TEST_F(InspectionReportTest, drawsEachStandardsBoundsAsLabelledLines)
{
    const std::vector<float> fifteen(15, 100.0f);
    const MarksCase cases[] = {
        {"ISO 19840", iso(100, 250), {90, 100, 110, 120},
         {{"lowestLine", "80 % NDFT"}, {"nominalLine", "NDFT"}, {"maximumLine", "maximum"}}},
        {"IMO PSPC", pspc(100), {90, 100, 110, 120}, {{"lowestLine", "90 % NDFT"}, {"nominalLine", "NDFT"}}},
        {"SSPC-PA 2", sspc(80, 120), fifteen,
         {{"spotLowLine", "spot low"}, {"minimumLine", "minimum"}, {"maximumLine", "maximum"},
          {"spotHighLine", "spot high"}}},
        // A readings' fault still draws the bounds: 14 readings are no whole number of spots.
        {"SSPC-PA 2 cut short", sspc(80, 120), std::vector<float>(14, 100.0f),
         {{"spotLowLine", "spot low"}, {"minimumLine", "minimum"}, {"maximumLine", "maximum"},
          {"spotHighLine", "spot high"}}},
        // A maximum far above the readings is left out, as a far limit is.
        {"ISO 19840, far maximum", iso(100, 5000), {90, 100, 110, 120},
         {{"lowestLine", "80 % NDFT"}, {"nominalLine", "NDFT"}}},
        // Inputs that cannot be judged with draw nothing.
        {"ISO 19840 below 40 µm", iso(30), {90, 100}, {}},
    };
    for (const MarksCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedReport r = inspect(c.readings, fullRecord(c.inputs));
        const Place frame = placeOf(r, QStringLiteral("histogramFrame"));
        ASSERT_GE(frame.page, 0);
        const ReportPage& page = r.pages[size_t(frame.page)];
        const QRectF plot = named(page, QStringLiteral("histogramFrame")).front()->rect;
        double lastX = -1;
        for (const auto& [line, label] : c.lines) {
            const auto found = named(page, QString::fromLatin1(line));
            ASSERT_EQ(found.size(), 1u) << line;
            const double x = found.front()->points.front().x();
            EXPECT_GT(x, lastX) << line;
            EXPECT_GE(x, plot.left()) << line;
            EXPECT_LE(x, plot.right()) << line;
            lastX = x;
            const auto labels = named(page, QString::fromLatin1(line) + QStringLiteral("Label"));
            ASSERT_EQ(labels.size(), 1u) << line;
            EXPECT_EQ(labels.front()->text, QString::fromUtf8(label));
            EXPECT_LE(labels.front()->rect.bottom(), plot.top()) << line;   // above the picture
        }
        int drawn = 0;
        for (const PageObject& o : page.objects)
            drawn += o.name.endsWith(QLatin1String("Line")) && o.kind == ObjectKind::Polyline;
        EXPECT_EQ(drawn, int(c.lines.size()));
    }
}

TEST_F(InspectionReportTest, saysWhyAGroupCannotBeJudgedAndListsNothing)
{
    const PreparedReport r = inspect(std::vector<float>(14, 100.0f), fullRecord(sspc(80, 120)));
    EXPECT_EQ(joined(r, QStringLiteral("outcome")), QStringLiteral("Cannot judge"));
    EXPECT_EQ(joined(r, QStringLiteral("reason")), inspection_text::reasonText(inspection.verdict(), sspc(80, 120), QLocale::c()));
    EXPECT_TRUE(joined(r, QStringLiteral("reason")).startsWith(QStringLiteral("14 readings are not a whole number")));
    EXPECT_TRUE(textsOf(r, QStringLiteral("clauseMet")).empty());
    EXPECT_EQ(joined(r, QStringLiteral("breakingNone")), QStringLiteral("none: the group could not be judged"));

    // A record with nothing but the standard names the rest as not given.
    InspectionRecord bare;
    bare.inputs = pspc(100);
    const PreparedReport conforming = inspect({100, 110, 120, 130, 140}, bare);
    EXPECT_EQ(joined(conforming, QStringLiteral("outcome")), QStringLiteral("Conforms"));
    for (const char* name : {"structure", "area", "coat", "inspector", "gaugeSerial", "probeSerial", "foilStated",
                             "foilMeasured", "foilDifference"})
        EXPECT_EQ(joined(conforming, QString::fromLatin1(name)), QStringLiteral("not given")) << name;
    EXPECT_EQ(joined(conforming, QStringLiteral("breakingNone")), QStringLiteral("none"));
}

TEST_F(InspectionReportTest, listsEachBreakingSpotWithItsReadingsAndMean)
{
    // 6 spots of 3; spot 2 (readings 4 to 6) is below 80 % of the minimum 100, spot 5 above 120 % of 150.
    const std::vector<float> values{110, 120, 130, 70, 75, 80, 120, 120, 120, 130, 130, 130, 190, 200, 185, 125, 125, 125};
    const PreparedReport r = inspect(values, fullRecord(sspc(100, 150)));
    EXPECT_EQ(joined(r, QStringLiteral("outcome")), QStringLiteral("Does not conform"));
    EXPECT_EQ(joined(r, QStringLiteral("breakingHeading")), QStringLiteral("Spots that break a clause"));
    EXPECT_EQ(textsOf(r, QStringLiteral("breakingSpot")),
              (std::vector<QString>{QString::fromUtf8("Spot 2, readings 4 to 6: 70.0, 75.0, 80.0 μm; mean 75 μm"),
                                    QString::fromUtf8("Spot 5, readings 13 to 15: 190.0, 200.0, 185.0 μm; mean 191.67 μm")}));
    EXPECT_TRUE(textsOf(r, QStringLiteral("breaking")).empty());
}

TEST_F(InspectionReportTest, aRoughnessCorrectionShowsTheValuesJudged)
{
    InspectionInputs in = iso(100);
    in.correction = {RoughnessProfile::Medium, 0};   // 25 µm off each reading
    const PreparedReport r = inspect({150, 160, 170, 110}, fullRecord(in));
    EXPECT_EQ(joined(r, QStringLiteral("correction")),
              QString::fromUtf8("Each reading is judged less 25 μm for the roughness of the surface."));
    EXPECT_EQ(textsOf(r, QStringLiteral("histogramNote")).front(),
              QString::fromUtf8("The values judged: each reading less 25 μm."));
    // 110 less 25 is below 80 % of 100; the list names the reading as measured.
    EXPECT_EQ(textsOf(r, QStringLiteral("breaking")), (std::vector<QString>{QString::fromUtf8("[4]   110.0  μm")}));
    EXPECT_TRUE(joined(r, QStringLiteral("breakingNote")).contains(QString::fromUtf8("less 25 μm")));
    // The histogram starts at the lowest value judged, 85 µm.
    EXPECT_EQ(inspection.verdict().values.front(), 125.0);
    const QString caption = joined(r, QStringLiteral("histogramCaption"));
    EXPECT_TRUE(caption.contains(QString::fromUtf8("counted from 85.0 μm"))) << caption.toStdString();
}

TEST_F(InspectionReportTest, aLongBreakingListFlowsOntoFurtherPagesUnderTheHeader)
{
    std::vector<float> values;
    for (int i = 0; i < 600; ++i)
        values.push_back(i % 5 == 0 ? 120.0f : 50.0f + float(i % 7));   // 480 below 90 % of 100
    const PreparedReport r = inspect(values, fullRecord(pspc(100)));
    ASSERT_GE(r.pageCount(), 2);
    const std::vector<QString> breaking = textsOf(r, QStringLiteral("breaking"));
    // Every reading below the nominal under the first clause, those below 90 µm again under the second.
    EXPECT_EQ(breaking.size(), 480u * 2);
    EXPECT_EQ(breaking.back(), QString::fromUtf8("[600]    54.0  μm"));
    const QString total = QString::number(r.pageCount());
    for (int i = 0; i < r.pageCount(); ++i) {
        const ReportPage& page = r.pages[size_t(i)];
        EXPECT_EQ(textOf(page, QStringLiteral("Memo8")), QStringLiteral("Page: %1  / %2 ").arg(i + 1).arg(total));
        EXPECT_EQ(textOf(page, QStringLiteral("Memo1")), QStringLiteral("Inspection Report"));
        for (const PageObject& o : page.objects)
            EXPECT_LE(o.rect.bottom(), page.size.height() - r.setup.bottom) << o.name.toStdString();
    }
    const ReportPage& last = r.pages.back();
    EXPECT_EQ(textOf(last, QStringLiteral("breakingHeading")), QStringLiteral("Readings that break a clause (continued)"));
    EXPECT_FALSE(named(last, QStringLiteral("breakingClause")).empty());
    EXPECT_FALSE(named(last, QStringLiteral("breaking")).empty());
}

TEST_F(InspectionReportTest, leavesTheDataAndSummaryReportsAsTheyWere)
{
    stored({90, 100, 110});
    report.setUp(*data, kCaption, kNow);
    inspection.setUp(*data, fullRecord(pspc(100)));
    ASSERT_TRUE(inspection.prepare().has_value());
    EXPECT_EQ(variables.value(QStringLiteral("Title")), QStringLiteral("Data Report"));
    SummaryReport summary(report);
    summary.setUp(*data, Limits{});
    const PreparedReport s = *summary.prepare();
    EXPECT_EQ(textOf(s.pages.front(), QStringLiteral("Memo1")), QStringLiteral("Summary Report"));
    for (const char* name : {"recordHeading", "outcome", "nominalLine", "histogramNote", "breakingHeading"})
        EXPECT_TRUE(named(s.pages.front(), QString::fromLatin1(name)).empty()) << name;
}

TEST_F(InspectionReportTest, itsPdfCarriesTheVerdictAndTheBoundsLabels)
{
    if (!havePdfText())
        GTEST_SKIP() << kNoPdfText;
    std::vector<float> values;
    for (int i = 0; i < 60; ++i)
        values.push_back(i % 10 == 0 ? 70.0f : 110.0f + float(i % 9));
    const PreparedReport r = inspect(values, fullRecord(iso(100, 300)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("inspection.pdf"));
    const PdfResult result = exportReportPdf(r, file, kCaption);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QString words = pdfText(file);
    for (const char* expected : {"Inspection Report", "Hull, port side", "Does not conform", "NOT MET",
                                 "6 of 60 values below 80 µm; lowest 70 µm; allowed: none", "NDFT", "80 % NDFT",
                                 "maximum", "[51] 70.0 μm"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << "\n" << words.toStdString();
}

} // namespace
