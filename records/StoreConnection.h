#pragma once
// Opening the store's connection on either engine, with every wait bounded
// and every problem reported as what it is.

#include "records/DatabaseConfig.h"
#include "records/HeldSqliteFiles.h"
#include "records/StoreError.h"

#include <QString>
#include <functional>
#include <memory>

class QSqlDatabase;

namespace quorvel {

// SQLite: refuses what is not a sound records file (SqliteFileCheck, then
// SQLite's quick check, once per run for a file that stays as it was), never
// creates or changes a file it refuses, and holds the file for itself while
// open. InUse when another connection holds the file. held marks the file as
// held by this process from before the connection opens it; the caller keeps
// it until the connection is closed and removed.
// mayCheck, when given, runs with the file locked just before the quick
// check is started (not when the file was checked earlier); false skips the
// check and fails the open (CannotOpen), as for a check that was stopped.
StoreError openSqliteConnection(QSqlDatabase& db, const QString& path, std::unique_ptr<HeldSqliteFile>* held,
                                const std::function<bool()>& mayCheck = {});

// How many quick checks this process has started, for the log and for tests
// that show a check was not run again.
int sqliteQuickChecksStarted();

// PostgreSQL: lock, statement and idle-in-save time-outs on the session and
// TCP keep-alive on both ends, so no wait on another station or on a lost
// server lasts for ever.
StoreError openPostgresConnection(QSqlDatabase& db, const DatabaseConfig& config);

} // namespace quorvel
