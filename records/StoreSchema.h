#pragma once
// The tables of the records database (group, data and inspection):
// creating them, and checking that an opened database has them with columns
// of the right kinds (a database made before the inspection table may lack it).

#include "records/StoreError.h"

#include <QString>

class QSqlDatabase;

namespace quorvel {

namespace StoreSchema {

// False with the engine's words in error.
bool createTables(QSqlDatabase& db, bool postgres, QString* error);
// The first table that cannot be read or is missing, or the first column
// that is missing or of the wrong kind; none when the tables are as ours.
TablesProblem checkTables(QSqlDatabase& db, bool postgres);

} // namespace StoreSchema

} // namespace quorvel
