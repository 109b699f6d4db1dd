#pragma once
// The sentences about the records tables: what is wrong with the tables of
// an opened database, and what --init-database did.

#include "records/DatabaseConfig.h"
#include "records/DatabaseInit.h"
#include "records/StoreError.h"

#include <QString>

namespace quorvel {

// The first thing wrong with the tables, one sentence; the group table's
// fields are named by their display labels.
QString tablesProblemText(const TablesProblem& problem);

// What --init-database did, or why it did not.
QString initMessage(const InitOutcome& outcome, const DatabaseConfig& config);

// Makes the database (makeDatabase) and says what happened in message.
// Returns the process exit code: 0 done, 1 failed.
int initDatabase(const DatabaseConfig& config, QString* message);

} // namespace quorvel
