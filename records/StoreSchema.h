#pragma once
// The two tables of the records database: creating them, and checking that
// an opened database has them with columns of the right kinds.

#include <QString>

class QSqlDatabase;

namespace quorvel {

namespace StoreSchema {

bool createTables(QSqlDatabase& db, bool postgres, QString* error);
// False with a message naming the first missing table, missing column or
// column of the wrong kind (group's fields by their display labels).
bool checkTables(QSqlDatabase& db, bool postgres, QString* error);

} // namespace StoreSchema

} // namespace quorvel
