#pragma once
// Checks around libmdb's reading of a table. libmdb ends a table early,
// without a word to its caller, at the first of its pages it cannot read,
// and passes over rows it cannot make sense of; a file read that way would
// be imported in part. These checks turn that into a message saying the
// file is damaged.

#include "records/access/OldRecordsReader.h"

#include <QString>
#include <mdbtools.h>

namespace quorvel {

// A problem of kind at the file at path, in the table named.
OldRecordsProblem oldRecordsProblem(OldRecordsProblem::Kind kind, const QString& path, const QString& table = QString());

// The table's definition with its columns; null when libmdb cannot read them.
MdbTableDef* readTableDefinition(MdbCatalogEntry* entry);

// False, with the problem, when a page the table's map names cannot be read,
// or when a table whose definition says it is empty holds live rows (libmdb
// would not look at them). Leaves the table rewound.
bool tablePagesReadable(MdbHandle* mdb, MdbTableDef* table, const QString& path, const QString& tableName,
                        OldRecordsProblem* problem);

// A table that gave other than the rows its definition counts.
OldRecordsProblem rowCountMismatch(const QString& path, const QString& tableName, unsigned stored, int read);

// False, with the problem, when the table of tables cannot be read whole: a
// table missing from it would be taken for a file that is not one of ours.
bool catalogReadsWhole(MdbHandle* mdb, const QString& path, OldRecordsProblem* problem);

} // namespace quorvel
