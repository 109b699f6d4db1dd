#include "app/AppOptions.h"

#include <QCommandLineParser>
#include <gtest/gtest.h>

using quorvel::AppOptions;

namespace {

struct Parsed {
    bool ok = false;
    AppOptions options;
    QString error;
};

Parsed parse(QStringList args)
{
    QCommandLineParser parser;
    quorvel::addAppOptions(parser);
    args.prepend(QStringLiteral("quorvel"));
    Parsed p;
    p.ok = quorvel::parseAppOptions(parser, args, &p.options, &p.error);
    return p;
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

} // namespace
