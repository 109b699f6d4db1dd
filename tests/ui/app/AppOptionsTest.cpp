#include "app/AppOptions.h"

#include <gtest/gtest.h>

using quorvel::AppOptions;
using quorvel::CommandLine;
using quorvel::RunMode;

namespace {

struct Parsed {
    bool ok = false;
    AppOptions options;
    QString error;
};

Parsed parse(QStringList args)
{
    args.prepend(QStringLiteral("quorvel"));
    const CommandLine line = quorvel::parseCommandLine(args);
    return {line.mode != RunMode::UsageError, line.options, line.usageError};
}

TEST(AppOptionsTest, portsAreKeptInOrder)
{
    const Parsed p = parse({"--port", "/dev/pts/3", "--port", "/dev/ttyUSB0"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.ports, (QStringList{"/dev/pts/3", "/dev/ttyUSB0"}));
}

TEST(AppOptionsTest, databaseAndInitDatabaseWithAndWithoutFile)
{
    Parsed p = parse({"--database", "QSQLITE:/tmp/x.db"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.databaseUrl, QStringLiteral("QSQLITE:/tmp/x.db"));
    EXPECT_FALSE(p.options.initDatabase);

    p = parse({"--init-database"});
    ASSERT_TRUE(p.ok);
    EXPECT_TRUE(p.options.initDatabase);
    EXPECT_TRUE(p.options.initDatabaseFile.isEmpty());

    p = parse({"--init-database", "/tmp/records.db"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.initDatabaseFile, QStringLiteral("/tmp/records.db"));
}

TEST(AppOptionsTest, statisticsScreenshotIsAnOptionOfItsOwn)
{
    const Parsed p = parse({"--screenshot-statistics", "docs/statistics-window.png"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.statisticsScreenshotFile, QStringLiteral("docs/statistics-window.png"));
    EXPECT_TRUE(p.options.screenshotFile.isEmpty());
}

TEST(AppOptionsTest, strayArgumentsAndUnknownOptionsAreRefused)
{
    for (const QStringList& args : {QStringList{"stray"}, QStringList{"--init-database", "a", "b"},
                                    QStringList{"--bogus"}, QStringList{"--port"}})
        EXPECT_FALSE(parse(args).ok) << args.join(' ').toStdString();
}

struct WrongUse {
    const char* name;
    QStringList args;
    const char* named;   // what the one line must mention
};

// Every wrong use is refused with one line that names what is wrong; none
// leaves a run undone without a word.
TEST(AppOptionsTest, wrongUsesAreRefusedWithOneLine)
{
    const WrongUse cases[] = {
        {"unknown option", {"--bogus"}, "bogus"},
        {"missing value", {"--port"}, "port"},
        {"export and import", {"--export", "3", "--to", "x.csv", "--import-access", "old.mdb"}, "--import-access"},
        {"import and export", {"--import-access", "old.mdb", "--export", "3", "--to", "x.csv"}, "--export"},
        {"import and init", {"--init-database", "--import-access", "old.mdb"}, "--init-database"},
        {"export and init", {"--export", "3", "--to", "x.csv", "--init-database"}, "--init-database"},
        {"stray argument", {"--data-folder", "stray"}, "stray"},
    };
    for (const WrongUse& c : cases) {
        const Parsed p = parse(c.args);
        EXPECT_FALSE(p.ok) << c.name;
        EXPECT_TRUE(p.error.contains(QString::fromUtf8(c.named))) << c.name << ": " << p.error.toStdString();
        EXPECT_FALSE(p.error.contains(QLatin1Char('\n'))) << c.name;
    }
}

struct GroupOrder {
    const char* name;
    QStringList args;
    QStringList groups;
};

TEST(AppOptionsTest, exportGroupsKeepTheOrderInWhichTheyWereGiven)
{
    const GroupOrder cases[] = {
        {"repeated after a list", {"--export", "5", "7", "--export", "3", "--to", "x.csv"}, {"5", "7", "3"}},
        {"with equals signs", {"--export=5", "7", "--export=3", "--to=x.csv"}, {"5", "7", "3"}},
        {"numbers after --to", {"--export", "5", "--to", "x.csv", "7", "--export", "3"}, {"5", "7", "3"}},
        {"around other options", {"--database", "a.mdb", "--export", "9", "--data-folder", "2", "--export", "1",
                                  "--to", "x.csv"}, {"9", "2", "1"}},
        {"after the end of options", {"--export", "4", "--to", "x.csv", "--", "2"}, {"4", "2"}},
    };
    for (const GroupOrder& c : cases) {
        const Parsed p = parse(c.args);
        ASSERT_TRUE(p.ok) << c.name << ": " << p.error.toStdString();
        EXPECT_EQ(p.options.exportGroups, c.groups) << c.name << ": " << p.options.exportGroups.join(' ').toStdString();
    }
}

struct ModeCase {
    const char* name;
    QStringList args;
    RunMode mode;
    const char* named = "";       // a UsageError's line must mention it
    const char* databaseFile = "";   // the database file the run works on, when it matters
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class RunModeTest : public testing::TestWithParam<ModeCase> {};

// The run mode is decided from the arguments alone; a wrong use is one line
// and exit status 2, whatever else the line asks for.
TEST_P(RunModeTest, argumentsDecideTheRun)
{
    const ModeCase& c = GetParam();
    QStringList args = c.args;
    args.prepend(QStringLiteral("quorvel"));
    const CommandLine line = quorvel::parseCommandLine(args);
    ASSERT_EQ(line.mode, c.mode) << line.usageError.toStdString();
    if (c.mode == RunMode::UsageError) {
        EXPECT_TRUE(line.usageError.contains(QString::fromUtf8(c.named))) << line.usageError.toStdString();
        EXPECT_FALSE(line.usageError.contains(QLatin1Char('\n')));
        return;
    }
    EXPECT_TRUE(line.usageError.isEmpty());
    EXPECT_EQ(line.database.has_value(), c.mode != RunMode::HelpOrVersion);
    if (*c.databaseFile != 0) {
        ASSERT_TRUE(line.database);
        EXPECT_EQ(line.database->file, QString::fromUtf8(c.databaseFile));
    }
    EXPECT_EQ(quorvel::runsWithoutWindow(line.mode), c.mode != RunMode::Window);
}

const ModeCase kModeCases[] = {
    {"nothing", {}, RunMode::Window},
    {"ports", {"--port", "/dev/pts/3", "--port", "/dev/ttyUSB0"}, RunMode::Window},
    {"dataFolder", {"--data-folder", "--database", "sqlite:w.db"}, RunMode::Window, "", "w.db"},
    {"exportCsv", {"--export", "3", "5", "--to", "out.csv"}, RunMode::Export},
    {"exportSummary", {"--export", "3", "--to", "g.pdf", "--report", "summary", "--limits", "40,60"},
     RunMode::Export},
    {"exportFromDatabase", {"--database", "file:r.db", "--export", "3", "--to", "out.csv"}, RunMode::Export, "",
     "r.db"},
    {"importAccess", {"--import-access", "old.mdb"}, RunMode::ImportAccess},
    {"initDatabase", {"--init-database"}, RunMode::InitDatabase},
    {"initDatabaseFile", {"--init-database", "new.db"}, RunMode::InitDatabase, "", "new.db"},
    {"help", {"--help"}, RunMode::HelpOrVersion},
    {"helpShort", {"-h"}, RunMode::HelpOrVersion},
    {"helpAll", {"--help-all"}, RunMode::HelpOrVersion},
    {"helpWithExport", {"--export", "3", "--help"}, RunMode::HelpOrVersion},
    {"version", {"--version"}, RunMode::HelpOrVersion},
    {"versionShort", {"-v"}, RunMode::HelpOrVersion},
    {"checkWithoutGroups", {"--check"}, RunMode::UsageError, "check"},
    {"check", {"--check", "3", "--standard", "pspc", "--nominal", "250"}, RunMode::Check},
    {"checkFromRecords", {"--data-folder", "--check", "3", "4"}, RunMode::Check},
    {"checkAndExport", {"--check", "3", "--export", "3", "--to", "x.csv"}, RunMode::UsageError, "--check"},
    {"checkAndInit", {"--init-database", "--check", "3"}, RunMode::UsageError, "--init-database"},
    {"exportInspection", {"--export", "3", "--to", "g.pdf", "--report", "inspection"}, RunMode::Export},
    {"unknownOption", {"--bogus"}, RunMode::UsageError, "bogus"},
    {"helpWithUnknownOption", {"--help", "--bogus"}, RunMode::UsageError, "bogus"},
    {"missingValue", {"--import-access"}, RunMode::UsageError, "import-access"},
    {"strayArgument", {"stray"}, RunMode::UsageError, "stray"},
    {"exportWithoutTo", {"--export", "3"}, RunMode::UsageError, "--to"},
    {"toWithoutExport", {"--to", "x.csv"}, RunMode::UsageError, "--export"},
    {"reportOfAnotherKind", {"--export", "3", "--to", "g.pdf", "--report", "table"}, RunMode::UsageError, "table"},
    {"limitsWithoutSummary", {"--export", "3", "--to", "g.pdf", "--limits", "40,60"}, RunMode::UsageError,
     "--limits"},
    {"twoRuns", {"--init-database", "--export", "3", "--to", "x.csv"}, RunMode::UsageError, "--init-database"},
    {"serverOfAnotherKind", {"--database", "mysql://host/db"}, RunMode::UsageError, "mysql://host/db"},
    {"initDatabaseOnAnotherServer", {"--init-database", "mysql://host/db"}, RunMode::UsageError, "mysql"},
    {"exportFromAnotherServer", {"--export", "3", "--to", "x.csv", "--database", "mysql://h/d"},
     RunMode::UsageError, "mysql"},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, RunModeTest, testing::ValuesIn(kModeCases),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

} // namespace
