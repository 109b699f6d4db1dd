// quorvel --export GROUP... --to FILE, run in-process: what is written, and
// the exit status and one-line problem of each way it can go wrong.

#include "FileContents.h"
#include "app/AppOptions.h"
#include "app/CommandLineExport.h"

#include "StoreTestSupport.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvel;

using quorvel::test::fileContents;

namespace {

const QDateTime kNow(QDate(2026, 5, 6), QTime(7, 8, 9));

class CommandLineExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        RecordsStore store(scratch.config());
        ASSERT_TRUE(openStore(store, &why));
        for (int i = 0; i < 3; ++i) {
            const float readings[] = {10.0f + float(i)};
            ASSERT_TRUE(store.saveGroup({readings, QDateTime(QDate(2026, 1, 1 + i), QTime(12, 0)), 1, QStringLiteral("g")})
                            .ok());
        }
    }
    QString file(const QString& name) const { return out.filePath(name); }
    ExportRun run(const QStringList& groups, const QString& target)
    {
        return exportGroups(groups, target, scratch.config(), kNow);
    }

    test::ScratchDatabase scratch;
    QTemporaryDir out;
};

TEST_F(CommandLineExportTest, shouldWriteTheGroupsInTheOrderGivenOnceEach)
{
    const ExportRun r = run({"3", "1", "3"}, file(QStringLiteral("out.CSV")));
    EXPECT_EQ(r.exitCode, kExportDone) << r.problem.toStdString();
    EXPECT_TRUE(r.problem.isEmpty());
    const QList<QByteArray> lines = fileContents(file(QStringLiteral("out.CSV"))).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("3,2026-01-03T12:00:00,KA7,g,1,12.00"));
    EXPECT_TRUE(lines[2].startsWith("1,2026-01-01T12:00:00,KA7,g,1,10.00"));
}

TEST_F(CommandLineExportTest, shouldWriteOneGroupsReportToAPdf)
{
    const ExportRun r = run({"2"}, file(QStringLiteral("report.Pdf")));
    EXPECT_EQ(r.exitCode, kExportDone) << r.problem.toStdString();
    EXPECT_TRUE(fileContents(file(QStringLiteral("report.Pdf"))).startsWith("%PDF"));
}

TEST_F(CommandLineExportTest, shouldWriteAGroupsSummaryToAPdfButNeverToACsv)
{
    const QString pdf = file(QStringLiteral("summary.pdf"));
    const ExportRun r = exportGroups({"2"}, pdf, scratch.config(), kNow, ReportKind::Summary);
    EXPECT_EQ(r.exitCode, kExportDone) << r.problem.toStdString();
    EXPECT_TRUE(fileContents(pdf).startsWith("%PDF"));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        for (const char* expected : {"Summary Report", "Mean: 11.0 μm", "Cp: not defined", "none: no limits are set"})
            EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << "\n" << words.toStdString();
    }

    // With limits from the command line the summary counts and rates the group against them.
    const QString limited = file(QStringLiteral("limited.pdf"));
    const ExportRun withLimits = exportGroups({"2"}, limited, scratch.config(), kNow, ReportKind::Summary,
                                              Limits{true, 10.5f, 9.0f});
    EXPECT_EQ(withLimits.exitCode, kExportDone) << withLimits.problem.toStdString();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {limited, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        for (const char* expected : {"Upper limit: 10.5 μm", "Lower limit: 9.0 μm", "Readings outside the limits [1] 11.0 μm"})
            EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << "\n" << words.toStdString();
    }

    const ExportRun csv = exportGroups({"2"}, file(QStringLiteral("summary.csv")), scratch.config(), kNow,
                                       ReportKind::Summary);
    EXPECT_EQ(csv.exitCode, kExportUsage);
    EXPECT_TRUE(csv.problem.contains(QStringLiteral("--report summary"))) << csv.problem.toStdString();
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("summary.csv"))));
}

struct RefusedCase {
    const char* name;
    QStringList groups;
    const char* target;   // inside the test's folder
    int exitCode;
    const char* named;    // the problem names this
};

TEST_F(CommandLineExportTest, shouldRefuseWithOneLineAndItsOwnStatus)
{
    const RefusedCase cases[] = {
        {"text file", {"1"}, "out.txt", kExportUsage, "out.txt"},
        {"no ending", {"1"}, "out", kExportUsage, ".csv or .pdf"},
        {"ending inside", {"1"}, "out.csv.bak", kExportUsage, "out.csv.bak"},
        {"not a number", {"1", "x"}, "out.csv", kExportUsage, "\"x\""},
        {"zero", {"0"}, "out.csv", kExportUsage, "\"0\""},
        {"negative", {"-2"}, "out.csv", kExportUsage, "\"-2\""},
        {"several into a PDF", {"1", "2"}, "out.pdf", kExportUsage, "one group"},
        {"no such group", {"1", "9"}, "out.csv", kExportNoSuchGroup, "9"},
        {"no such group for a PDF", {"9"}, "out.pdf", kExportNoSuchGroup, "9"},
        {"missing folder", {"1"}, "none/out.csv", kExportCannotWrite, "out.csv"},
        {"missing folder for a PDF", {"1"}, "none/out.pdf", kExportCannotWrite, "out.pdf"},
    };
    for (const RefusedCase& c : cases) {
        const ExportRun r = run(c.groups, file(QString::fromUtf8(c.target)));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_TRUE(r.problem.contains(QString::fromUtf8(c.named))) << c.name << ": " << r.problem.toStdString();
        EXPECT_FALSE(r.problem.contains(QLatin1Char('\n'))) << c.name;
        EXPECT_FALSE(r.problem.contains(QLatin1Char('\r'))) << c.name;
        EXPECT_TRUE(QDir(out.path()).isEmpty()) << c.name;
    }
}

TEST_F(CommandLineExportTest, shouldLeaveAnEarlierFileWhenItFails)
{
    const QString target = file(QStringLiteral("kept.pdf"));
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    EXPECT_EQ(run({"7"}, target).exitCode, kExportNoSuchGroup);
    EXPECT_EQ(fileContents(target), "earlier");
}

TEST_F(CommandLineExportTest, shouldNameAMissingDatabase)
{
    DatabaseConfig missing;
    missing.file = file(QStringLiteral("gone.mdb"));
    const ExportRun r = exportGroups({"1"}, file(QStringLiteral("out.csv")), missing, kNow);
    EXPECT_EQ(r.exitCode, kExportDatabase);
    EXPECT_TRUE(r.problem.contains(QStringLiteral("gone.mdb"))) << r.problem.toStdString();
}

TEST_F(CommandLineExportTest, shouldSayPlainlyThatTheDatabaseIsInUse)
{
    RecordsStore holder(scratch.config());   // the running program's open dialog
    QString why;
    ASSERT_TRUE(openStore(holder, &why)) << why.toStdString();
    const ExportRun r = run({"1"}, file(QStringLiteral("out.csv")));
    EXPECT_EQ(r.exitCode, kExportDatabase);
    EXPECT_TRUE(r.problem.contains(QStringLiteral("is in use"))) << r.problem.toStdString();
    EXPECT_FALSE(r.problem.contains(QStringLiteral("locked"))) << r.problem.toStdString();
}

TEST(CommandLineExportSharedTest, shouldReadASharedDatabaseWhileAStationHasItOpen)
{
    test::ScratchDatabase shared;
    QString why;
    if (!shared.create(DatabaseConfig::Engine::PostgreSQL, &why)) {
        if (test::pgTestUrl().isEmpty())
            GTEST_SKIP() << "no PostgreSQL server for this run";
        FAIL() << why.toStdString();
    }
    RecordsStore station(shared.config());   // the open program's dialog
    ASSERT_TRUE(openStore(station, &why)) << why.toStdString();
    const float readings[] = {3.0f};
    const StoreResult<int> saved = station.saveGroup({readings, kNow, 1, QString()});
    ASSERT_TRUE(saved.ok()) << debugText(saved.error()).toStdString();
    const int gid = *saved;
    QTemporaryDir out;
    const ExportRun r = exportGroups({QString::number(gid)}, out.filePath(QStringLiteral("shared.csv")), shared.config(), kNow);
    EXPECT_EQ(r.exitCode, kExportDone) << r.problem.toStdString();
    EXPECT_TRUE(fileContents(out.filePath(QStringLiteral("shared.csv"))).endsWith(",1,3.00" + QByteArray(17, ',') + "\r\n"));   // no record: its columns empty
}

struct Parsed {
    bool ok = false;
    AppOptions options;
    QString error;
};

Parsed parse(QStringList args)
{
    args.prepend(QStringLiteral("quorvel"));
    const CommandLine line = parseCommandLine(args);
    return {line.mode != RunMode::UsageError, line.options, line.usageError};
}

TEST(ExportOptionsTest, shouldTakeTheNumbersAfterExportAndRepeatedOnes)
{
    Parsed p = parse({"--export", "3", "5", "7", "--to", "out.csv"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.exportGroups, (QStringList{"3", "5", "7"}));
    EXPECT_EQ(p.options.exportTarget, QStringLiteral("out.csv"));

    p = parse({"--to", "out.csv", "--export", "3", "--export", "5", "--database", "x.mdb"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.exportGroups, (QStringList{"3", "5"}));
    EXPECT_EQ(p.options.databaseUrl, QStringLiteral("x.mdb"));

    for (const QStringList& args : {QStringList{"--export", "3"}, QStringList{"--to", "out.csv"},
                                    QStringList{"--export", "3", "--to", "o.csv", "--init-database"}})
        EXPECT_FALSE(parse(args).ok) << args.join(' ').toStdString();

    // The parser hands "--to" to --export as its value: the message must not ask for a --to that is there.
    p = parse({"--export", "--to", "o.csv"});
    EXPECT_FALSE(p.ok);
    EXPECT_TRUE(p.error.contains(QStringLiteral("group numbers"))) << p.error.toStdString();
}

TEST(ExportOptionsTest, shouldTakeDataOrSummaryAsTheReport)
{
    const struct { QStringList args; bool ok; ReportKind kind; } cases[] = {
        {{"--export", "3", "--to", "o.pdf"}, true, ReportKind::Data},
        {{"--export", "3", "--to", "o.pdf", "--report", "data"}, true, ReportKind::Data},
        {{"--export", "3", "--report", "summary", "--to", "o.pdf"}, true, ReportKind::Summary},
        {{"--export", "3", "--to", "o.pdf", "--report=summary"}, true, ReportKind::Summary},
        {{"--export", "3", "--to", "o.pdf", "--report", "Summary"}, false, ReportKind::Data},
        {{"--export", "3", "--to", "o.pdf", "--report", "total"}, false, ReportKind::Data},
        {{"--report", "summary"}, false, ReportKind::Data},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(c.args);
        EXPECT_EQ(p.ok, c.ok) << c.args.join(' ').toStdString();
        if (p.ok) {
            EXPECT_EQ(p.options.exportReport, c.kind) << c.args.join(' ').toStdString();
            EXPECT_EQ(p.options.exportGroups, QStringList{"3"});
        }
    }
}

TEST(ExportOptionsTest, shouldTakeLimitsForTheSummaryOnly)
{
    const QStringList summary{"--export", "3", "--to", "o.pdf", "--report", "summary"};
    Parsed p = parse(summary + QStringList{"--limits", "40,60.5"});
    ASSERT_TRUE(p.ok) << p.error.toStdString();
    EXPECT_TRUE(p.options.exportLimits.markingOn);
    EXPECT_FLOAT_EQ(p.options.exportLimits.lower, 40.0f);
    EXPECT_FLOAT_EQ(p.options.exportLimits.upper, 60.5f);
    EXPECT_FALSE(parse(summary).options.exportLimits.markingOn);

    for (const QStringList& args : {summary + QStringList{"--limits", "60,40"}, summary + QStringList{"--limits", "40"},
                                    summary + QStringList{"--limits", "a,b"}, summary + QStringList{"--limits", "40,inf"},
                                    QStringList{"--export", "3", "--to", "o.pdf", "--limits", "40,60"},
                                    QStringList{"--limits", "40,60"}}) {
        p = parse(args);
        EXPECT_FALSE(p.ok) << args.join(' ').toStdString();
        EXPECT_TRUE(p.error.contains(QStringLiteral("--limits"))) << p.error.toStdString();
    }
}

} // namespace
