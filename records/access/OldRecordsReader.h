#pragma once
// Reads the tables "group" and "data" of an Access (Jet 3 or Jet 4) file,
// opened for reading only. The file's first page must have been checked
// (jetFileProblem) before: the reader underneath trusts the file.

#include "records/access/OldRecords.h"

#include <QString>

namespace quorvel {

// False when this build cannot read Access files at all.
bool accessReadingAvailable();

// False, with a message naming the table and the column, when a table or a
// column is missing or a column is of a kind that cannot hold its values
// (text where a number or a date-time belongs, and the like).
bool readOldRecords(const QString& path, OldRecords* records, QString* error);

} // namespace quorvel
