#pragma once
// Opening the store's connection on either engine, with every wait bounded
// and every problem told in plain words.

#include "records/DatabaseConfig.h"

#include <QString>

class QSqlDatabase;

namespace quorvel {

// SQLite: refuses what is not a sound records file (SqliteFileCheck, then
// SQLite's quick check), never creates or changes a file it refuses, and
// holds the file for itself while open. inUse, when given, tells whether
// it failed because another connection holds the file.
bool openSqliteConnection(QSqlDatabase& db, const QString& path, QString* error, bool* inUse = nullptr);

// PostgreSQL: lock, statement and idle-in-save time-outs on the session and
// TCP keep-alive on both ends, so no wait on another station or on a lost
// server lasts for ever.
bool openPostgresConnection(QSqlDatabase& db, const DatabaseConfig& config, QString* error);

} // namespace quorvel
