// quorvel --export N --to FILE.pdf --report inspection, run in-process: the
// group's stored inspection record, or the command line's standard in its
// place, judged and written into the PDF, read back with pdftotext; and the
// wrong uses, refused before anything is written.

#include "InspectionFixtures.h"
#include "FileContents.h"
#include "PdfText.h"
#include "StoreTestSupport.h"
#include "app/CommandLineExport.h"
#include "measure/inspection/Inspection.h"
#include "measure/inspection/InspectionText.h"
#include "records/RecordsStore.h"
#include "records/StoreError.h"
#include "records/ui/StoreMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

using namespace quorvel::test;

const QDateTime kNow(QDate(2026, 5, 6), QTime(7, 8, 9));
// Against ISO 19840 at 100 µm, maximum 300: readings 3 and 8 below 80 µm, reading 6 above 300 µm.
const std::vector<float> kReadings{120, 130, 75, 140, 150, 310, 125, 70, 135, 145};

InspectionInputs isoInputs()
{
    InspectionInputs in;
    in.standard = InspectionStandard::Iso19840;
    in.nominal = 100;
    in.maximum = 300;
    return in;
}

class InspectionExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        RecordsStore store(scratch.config());
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
        InspectionRecord noStandard;
        noStandard.inspector = QStringLiteral("B. Inspector");
        // 1: with a record; 2: none; 3: a record that names no standard.
        for (const std::optional<InspectionRecord>& record :
             {std::optional<InspectionRecord>(fullRecord(isoInputs())), std::optional<InspectionRecord>(),
              std::optional<InspectionRecord>(noStandard)}) {
            GroupToSave group{kReadings, QDateTime(QDate(2026, 1, 2), QTime(12, 0)), 1, QStringLiteral("hold 2")};
            group.inspection = record;
            const StoreResult<int> gid = store.saveGroup(group);
            ASSERT_TRUE(gid.ok()) << debugText(gid.error()).toStdString();
        }
    }

    ExportRun exportInspection(const QString& group, const QString& target,
                               const std::optional<InspectionInputs>& inputs = {})
    {
        return exportGroups({group}, target, scratch.config(), kNow, ReportKind::Inspection, Limits{}, inputs);
    }

    QString file(const QString& name) const { return out.filePath(name); }

    test::ScratchDatabase scratch;
    QTemporaryDir out;
};

TEST_F(InspectionExportTest, shouldWriteTheStoredGroupJudgedAgainstItsRecord)
{
    if (!test::havePdfText())
        GTEST_SKIP() << test::kNoPdfText;
    const QString pdf = file(QStringLiteral("inspection.pdf"));
    const ExportRun r = exportInspection(QStringLiteral("1"), pdf);
    ASSERT_EQ(r.exitCode, kExportDone) << r.problem.toStdString();
    const QString words = test::pdfText(pdf);
    QStringList expected{QStringLiteral("Inspection Report"), QStringLiteral("Group 1"),
                         QString::fromUtf8("Standard: ISO 19840: NDFT 100 µm, maximum 300 µm"),
                         QStringLiteral("Structure or part: Hull, port side"), QStringLiteral("Coat: Primer"),
                         QStringLiteral("Inspector: A. Inspector"), QStringLiteral("Gauge serial number: G-1234"),
                         QStringLiteral("Probe serial number: P-77"), QString::fromUtf8("Difference: +2 μm (+2.0 %)"),
                         QStringLiteral("Does not conform")};
    // Each clause as the verdict's words have it.
    const InspectionVerdict verdict = judgeInspection(kReadings, isoInputs());
    ASSERT_EQ(verdict.clauses.size(), 4u);
    for (const InspectionClause& c : verdict.clauses)
        expected << inspection_text::clauseTitle(c.kind) << inspection_text::clauseFigures(c);
    // (pdftotext may read a row's unit after the next box: the numbers alone.)
    expected << QStringLiteral("[3] 75.0") << QStringLiteral("[8] 70.0") << QStringLiteral("[6] 310.0");
    for (const QString& text : expected)
        EXPECT_TRUE(words.contains(text)) << text.toStdString() << "\n" << words.toStdString();
    // The parts in their order.
    qsizetype last = -1;
    for (const char* part : {"Inspection Standard:", "Verdict Does not conform", "Figures Readings:", "Histogram",
                             "Readings that break a clause"}) {
        const qsizetype at = words.indexOf(QString::fromLatin1(part));
        EXPECT_GT(at, last) << part;
        last = at;
    }
}

TEST_F(InspectionExportTest, shouldJudgeAgainstTheCommandLinesStandardInTheRecordsPlace)
{
    if (!test::havePdfText())
        GTEST_SKIP() << test::kNoPdfText;
    InspectionInputs pspc;
    pspc.standard = InspectionStandard::ImoPspc;
    pspc.nominal = 60;
    const struct {
        const char* group;
        const char* inspector;   // the record's details stay
    } cases[] = {{"1", "Inspector: A. Inspector"}, {"2", "Inspector: not given"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const QString pdf = file(QStringLiteral("pspc-%1.pdf").arg(QString::fromLatin1(c.group)));
        const ExportRun r = exportInspection(QString::fromLatin1(c.group), pdf, pspc);
        ASSERT_EQ(r.exitCode, kExportDone) << r.problem.toStdString();
        const QString words = test::pdfText(pdf);
        for (const char* text : {"Standard: IMO PSPC 90/10: NDFT 60 µm", "Conforms", c.inspector})
            EXPECT_TRUE(words.contains(QString::fromUtf8(text))) << text << "\n" << words.toStdString();
        EXPECT_FALSE(words.contains(QStringLiteral("ISO 19840"))) << words.toStdString();
    }
}

TEST_F(InspectionExportTest, shouldRefuseAGroupWithoutAStandardOrACsvFileAndWriteNothing)
{
    const struct {
        const char* name;
        const char* group;
        const char* target;
        int exitCode;
        const char* problem;
    } cases[] = {
        {"no record", "2", "out.pdf", kExportUsage, "Group 2 has no inspection record; give --standard and its inputs."},
        {"no standard in the record", "3", "out.pdf", kExportUsage,
         "The inspection record of group 3 names no standard; give --standard and its inputs."},
        {"as CSV", "1", "out.csv", kExportUsage, "--report inspection writes a PDF file; give --to a name ending in .pdf."},
        {"no such group", "9", "out.pdf", kExportNoSuchGroup, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportRun r = exportInspection(QString::fromLatin1(c.group), file(QString::fromLatin1(c.target)));
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.problem.contains(QString::fromUtf8(c.problem))) << r.problem.toStdString();
        EXPECT_TRUE(QDir(out.path()).isEmpty());
    }
}

// A group longer than a loaded group holds (saved by another program) would be
// judged on its first part only: the report is refused rather than pass
// readings it never saw.
TEST_F(InspectionExportTest, shouldRefuseToJudgeOnlyTheFirstPartOfALongGroup)
{
    {
        RecordsStore store(scratch.config());
        QString why;
        ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
        std::vector<float> readings(size_t(RecordsStore::kMaxLoadedReadings) + 1, 120.0f);
        readings.back() = 10.0f;   // the one reading that breaks the standard, past the first part
        GroupToSave group{readings, QDateTime(QDate(2026, 1, 3), QTime(12, 0)), 1, QStringLiteral("long")};
        group.inspection = fullRecord(isoInputs());
        const StoreResult<int> gid = store.saveGroup(group);
        ASSERT_TRUE(gid.ok()) << debugText(gid.error()).toStdString();
        ASSERT_EQ(*gid, 4);
    }
    const ExportRun r = exportInspection(QStringLiteral("4"), file(QStringLiteral("long.pdf")));
    EXPECT_EQ(r.exitCode, kExportUsage);
    EXPECT_TRUE(r.problem.contains(QStringLiteral("65531 readings"))) << r.problem.toStdString();
    EXPECT_TRUE(r.problem.contains(QStringLiteral("--check"))) << r.problem.toStdString();
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("long.pdf"))));
}

TEST_F(InspectionExportTest, shouldCarryTheRecordIntoACsvExport)
{
    const QString csv = file(QStringLiteral("groups.csv"));
    const ExportRun r = exportGroups({QStringLiteral("1"), QStringLiteral("2")}, csv, scratch.config(), kNow);
    ASSERT_EQ(r.exitCode, kExportDone) << r.problem.toStdString();
    const QList<QByteArray> lines = test::fileContents(csv).split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("1,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("A. Inspector")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("iso19840")) << lines[1].toStdString();
    EXPECT_FALSE(lines.last().contains("A. Inspector")) << lines.last().toStdString();
}

} // namespace
