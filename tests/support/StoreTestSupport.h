#pragma once
// Helpers shared by the records tests: a fresh, empty records database on
// SQLite (a temporary file) or on the throw-away PostgreSQL server named by
// QUORVEL_TEST_PG_URL, and plain SQL beside the store.

#include "records/DatabaseConfig.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <optional>
#include <ostream>
#include <vector>

namespace quorvel {

// Test names and failure messages say "SQLite" or "PostgreSQL", not bytes.
inline void PrintTo(DatabaseConfig::Engine engine, std::ostream* os)
{
    *os << (engine == DatabaseConfig::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

} // namespace quorvel

namespace quorvel::test {

// On PostgreSQL each scratch database is a database of its own on the test
// server, dropped again at the end, so tests may run in parallel.
class ScratchDatabase {
public:
    ScratchDatabase() = default;
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;
    ~ScratchDatabase();

    // False (with why) when the engine is not available for this run.
    bool create(DatabaseConfig::Engine engine, QString* why);
    const DatabaseConfig& config() const { return m_config; }
    QString dir() const { return m_dir.path(); }

private:
    bool createOnServer(QString* why);

    QTemporaryDir m_dir;
    DatabaseConfig m_config;
    DatabaseConfig m_server;     // the database named by QUORVEL_TEST_PG_URL
    QString m_ownDatabase;       // made for this test, empty when none
};

// A group to put into a scratch database before a test.
struct SeedGroup {
    QDateTime time;
    int probeType = 1;
    QString comment;
    std::vector<float> readings;
};

// Saves the groups in order through a store of their own, closed again after:
// their numbers, or an empty list with why.
QList<int> seedGroups(const DatabaseConfig& config, const std::vector<SeedGroup>& groups, QString* why);

// Runs one statement on a connection of its own; the rows it returns.
// busyTimeoutMs applies to SQLite (0: fail at once on a lock).
std::optional<QList<QVariantList>> rawSql(const DatabaseConfig& config, const QString& sql, QString* error = nullptr,
                                          int busyTimeoutMs = 0);

QString pgTestUrl();

// The address a child process is given for config (no password).
QString urlOf(const DatabaseConfig& config);

// Writes random bytes (fixed seed) over `count` pages of an SQLite file,
// starting at page `first` (1 is the page with the header).
bool damagePages(const QString& path, int first, int count, QString* why);

// Another station in the middle of a save: a connection of its own that holds
// the group table's lock in an open transaction until it is destroyed. The
// server ends it after a minute idle, so a test that waits on it cannot hang.
class StationHoldingTheLock {
public:
    explicit StationHoldingTheLock(const DatabaseConfig& config);
    ~StationHoldingTheLock();
    StationHoldingTheLock(const StationHoldingTheLock&) = delete;
    StationHoldingTheLock& operator=(const StationHoldingTheLock&) = delete;
    bool holds() const { return m_holds; }
    QString error() const { return m_error; }

private:
    QString m_name;
    bool m_holds = false;
    QString m_error;
};

} // namespace quorvel::test
