// Reading the database address from --database, QUORVEL_DATABASE or the default.

#include "records/DatabaseConfig.h"
#include "records/ui/StoreMessages.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

TEST(DatabaseConfigTest, shouldReadEveryFormOfAddress)
{
    // For each address: whether it is PostgreSQL, the file (or the database name for PostgreSQL),
    // host, port and user; 5432 is expected whenever no port is given.
    struct Case { const char* url; bool postgres; const char* fileOrName; const char* host; int port; const char* user; };
    const Case cases[] = {
        {"", false, "Qr.mdb", "", 5432, ""},
        {"shop/records.db", false, "shop/records.db", "", 5432, ""},
        {"sqlite:/data/q.db", false, "/data/q.db", "", 5432, ""},
        {"file:///data/my%20q.db", false, "/data/my q.db", "", 5432, ""},
        {"postgresql://inspector@db.example:6543/records", true, "records", "db.example", 6543, "inspector"},
        {"postgresql://inspector@/records?host=/run/pg", true, "records", "/run/pg", 5432, "inspector"},
    };
    for (const Case& c : cases) {
        QString why;
        const auto config = databaseFromUrl(QString::fromUtf8(c.url), &why);
        ASSERT_TRUE(config.has_value()) << c.url << ": " << why.toStdString();
        EXPECT_EQ(config->isPostgres(), c.postgres) << c.url;
        EXPECT_EQ(c.postgres ? config->name : config->file, QString::fromUtf8(c.fileOrName)) << c.url;
        EXPECT_EQ(config->host, QString::fromUtf8(c.host)) << c.url;
        EXPECT_EQ(config->port, c.port) << c.url;
        EXPECT_EQ(config->user, QString::fromUtf8(c.user)) << c.url;
    }
    QString why;
    // A PostgreSQL address with no database name is refused, and a reason is given.
    EXPECT_FALSE(databaseFromUrl(QStringLiteral("postgresql://u@host/"), &why).has_value());
    EXPECT_FALSE(why.isEmpty());
}

// Each address it cannot use is refused by its kind, and the sentence names
// the address as given, the environment's too.
TEST(DatabaseConfigTest, shouldSayWhyAnAddressCannotBeUsed)
{
    const struct {
        const char* url;
        AddressProblem problem;
        const char* says;
    } cases[] = {
        {"postgresql://u@host/", AddressProblem::NotPostgresAddress,
         "\"postgresql://u@host/\" is not a database address of the form postgresql://USER@HOST:PORT/NAME."},
        {"postgres://u@host/a/b", AddressProblem::NotPostgresAddress,
         "\"postgres://u@host/a/b\" is not a database address of the form postgresql://USER@HOST:PORT/NAME."},
        {"mysql://x/y", AddressProblem::OtherScheme,
         "\"mysql://x/y\" is not a database address this program can use: give a file, sqlite:PATH or "
         "postgresql://USER@HOST:PORT/NAME."},
        {"sqlite:", AddressProblem::NoFile, "\"sqlite:\" names no database file."},
        {"file:", AddressProblem::NoFile, "\"file:\" names no database file."},
    };
    // Each bad address is tried three ways: fromUrl must report the problem kind, databaseFromUrl
    // must give the exact sentence, and the same address read from the environment with no
    // command-line value must give that same sentence.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const QString url = QString::fromUtf8(c.url);
        AddressProblem problem = AddressProblem::None;
        EXPECT_FALSE(DatabaseConfig::fromUrl(url, &problem).has_value());
        EXPECT_EQ(problem, c.problem);
        QString why;
        EXPECT_FALSE(databaseFromUrl(url, &why).has_value());
        EXPECT_EQ(why, QString::fromUtf8(c.says));
        qputenv(DatabaseConfig::kEnvironmentVariable, c.url);
        why.clear();
        EXPECT_FALSE(databaseFromOptions(QString(), &why).has_value());
        EXPECT_EQ(why, QString::fromUtf8(c.says));
        // Unset on every pass so the variable does not leak into the next case or test.
        qunsetenv(DatabaseConfig::kEnvironmentVariable);
    }
}

TEST(DatabaseConfigTest, shouldRefuseAddressesOfServersItCannotUse)
{
    // Taken as file names these would quietly open a stray "mysql:/x/y".
    for (const char* url : {"mysql://x/y", "sqlserver://host/records", "odbc://dsn", "HTTP://db.example/q"}) {
        QString why;
        EXPECT_FALSE(databaseFromUrl(QString::fromUtf8(url), &why).has_value()) << url;
        // The reason must quote the address exactly as it was given.
        EXPECT_TRUE(why.contains(QString::fromUtf8(url))) << url << ": " << why.toStdString();
    }
}

TEST(DatabaseConfigTest, shouldPreferTheCommandLineToTheEnvironment)
{
    qputenv(DatabaseConfig::kEnvironmentVariable, "postgresql://u@h/envdb");
    QString why;
    // With no command-line value the environment address is used; a command-line file wins over
    // it; with neither, the default Qr.mdb applies.
    EXPECT_EQ(databaseFromOptions(QString(), &why)->name, QStringLiteral("envdb"));
    EXPECT_EQ(databaseFromOptions(QStringLiteral("cli.db"), &why)->file, QStringLiteral("cli.db"));
    qunsetenv(DatabaseConfig::kEnvironmentVariable);
    EXPECT_EQ(databaseFromOptions(QString(), &why)->file, QStringLiteral("Qr.mdb"));
}

TEST(DatabaseConfigTest, shouldResolveTheDefaultFileAgainstTheCurrentDirectoryEachTime)
{
    // A default config keeps a relative file name; resolvedFile() resolves it against the current
    // directory at each call, so changing directory between calls changes the result.
    const DatabaseConfig c;
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(c.resolvedFile(), QDir(QDir::tempPath()).absoluteFilePath(QStringLiteral("Qr.mdb")));
    // Puts the working directory back so later tests see the one they started with.
    QDir::setCurrent(before);
    EXPECT_EQ(c.resolvedFile(), QDir(before).absoluteFilePath(QStringLiteral("Qr.mdb")));
}

} // namespace
